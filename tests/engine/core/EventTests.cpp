/*
 * Checks what an Event does while it is being raised: the order of listeners, changes made to the
 * list from inside a listener, listeners whose object is gone, and listeners that throw. Calls are
 * recorded in a vector or a counter. Three of the four tests raise the event again after the list
 * has changed, to show what carried over.
 */
#include "tests/support/SceneFixture.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

using namespace engine;
using testing_support::SceneFixture;

namespace {
class Listener : public Behaviour {
public:
    std::vector<int>* out = nullptr;
    int id = 0;
    // Packs listener and value into one number: id 2 receiving 5 records 205.
    void OnValue(int v) { out->push_back(id * 100 + v); }
};
} // namespace

class EventTest : public SceneFixture {};

TEST_F(EventTest, ListenersRunInOrderOverASnapshot) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference; the token is filled in
    // before the raise.
    ListenerToken second = 0;
    e.AddListener([&](int) {
        calls.push_back("first");
        e.RemoveListener(second);                            // not run this time
        e.AddListener([&](int) { calls.push_back("late"); }); // joins from the next raise
    });
    second = e.AddListener([&](int) { calls.push_back("second"); });
    e.Invoke(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    e.Invoke(2);
    // The second raise adds another "late", which again has to wait, so just one appears here.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventTest, AListenerMayRemoveItselfAndReraise) {
    Event<> e;
    int depth = 0, calls = 0;
    ListenerToken self = 0;
    self = e.AddListener([&] {
        ++calls;
        // The postfix increment lets only the outermost call raise again. The nested call removes
        // the listener, and the outer removal then finds it already gone.
        if (depth++ == 0) e.Invoke(); // re-entrant raise
        e.RemoveListener(self);
    });
    e.Invoke();
    EXPECT_EQ(calls, 2);
    e.Invoke();
    EXPECT_EQ(calls, 2);
}

TEST_F(EventTest, MemberListenersAreSkippedOnceTheirObjectIsGone) {
    Event<int> e;
    std::vector<int> out;
    auto* a = Make("a")->AddComponent<Listener>();
    auto* b = Make("b")->AddComponent<Listener>();
    a->out = b->out = &out;
    a->id = 1;
    b->id = 2;
    e.AddListener(a, &Listener::OnValue);
    e.AddListener(b, &Listener::OnValue);
    e.AddListener(b, &Listener::OnValue); // added twice: runs twice
    e.Invoke(5);
    EXPECT_EQ(out, (std::vector<int>{105, 205, 205}));

    out.clear();
    e.RemoveListener(b, &Listener::OnValue); // removes one of the two
    Object::Destroy(a->gameObject());
    // Destroy is deferred; a is gone only after this frame.
    Frame();
    e.Invoke(6);
    EXPECT_EQ(out, (std::vector<int>{206}));
}

TEST_F(EventTest, AThrowingListenerIsLoggedAndTheRestStillRun) {
    Event<> e;
    int after = 0;
    e.AddListener([] { throw std::runtime_error("boom"); });
    e.AddListener([&] { ++after; });
    e.Invoke();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "boom"));
}
