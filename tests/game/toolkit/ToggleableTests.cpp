#include "game/toolkit/AToggleableDisabled.h"
#include "game/toolkit/AToggleableEnabled.h"
#include "game/toolkit/ToggleableGameObject.h"
#include "tests/game/toolkit/GameFixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace game;
using testing_support::CallLog;

namespace {

// Writes every announcement into a shared log: "T1" / "T0" for OnToggledEvent, "A" for
// OnIsActiveUpdatedEvent, "H1" / "H0" for the hook.
template <class Policy> class Recorded : public Policy {
public:
    CallLog* log = nullptr;
    void Awake() override {
        this->OnToggledEvent.AddListener([this](bool on) { Add(on ? "T1" : "T0"); });
        this->OnIsActiveUpdatedEvent.AddListener([this] { Add("A"); });
    }

protected:
    void OnStateChanged(bool on) override { Add(on ? "H1" : "H0"); }

private:
    void Add(const char* s) {
        if (log) log->Add(s);
    }
};

using RecordedEnabled = Recorded<AToggleableEnabled>;
using RecordedDisabled = Recorded<AToggleableDisabled>;

class ToggleableTest : public game_tests::GameFixture {
protected:
    template <class T> T* MakeSwitch(bool startVote = false) {
        return AddConfigured<T>(Make("Switch"), [&](T& s) {
            s.log = &log;
            if constexpr (std::is_same_v<T, RecordedEnabled>)
                s.disableOnStart = startVote;
            else
                s.enableOnStart = startVote;
        });
    }
    // Two plain objects that act as voting clients.
    engine::Object* ClientA() { return a_ ? a_ : (a_ = Make("Client A")); }
    engine::Object* ClientB() { return b_ ? b_ : (b_ = Make("Client B")); }

    CallLog log;

private:
    engine::GameObject* a_ = nullptr;
    engine::GameObject* b_ = nullptr;
};

TEST_F(ToggleableTest, FirstFrameAnnouncesListenersBeforeHookForBothPolicies) {
    auto* on = MakeSwitch<RecordedEnabled>();
    Frame();
    EXPECT_EQ(log.Joined(), "T1 A H1");
    EXPECT_TRUE(on->IsEnabled());

    log.Clear();
    auto* off = MakeSwitch<RecordedDisabled>();
    Frame();
    // Off is announced too: every switch announces its state exactly once at start.
    EXPECT_EQ(log.Joined(), "T0 A H0");
    EXPECT_TRUE(off->IsDisabled());
}

TEST_F(ToggleableTest, StartVoteAnnouncesAfterTheForcedAnnouncement) {
    auto* s = MakeSwitch<RecordedEnabled>(/*disableOnStart*/ true);
    Frame();
    EXPECT_EQ(log.Joined(), "T1 A H1 T0 A H0");
    EXPECT_TRUE(s->IsDisabled());
    // The start vote is the switch's own: its own Enable() withdraws it.
    s->Enable();
    EXPECT_TRUE(s->IsEnabled());
}

TEST_F(ToggleableTest, SwitchStaysOffUntilEveryOffVoterHasWithdrawn) {
    auto* s = MakeSwitch<RecordedEnabled>();
    Frame();
    log.Clear();

    s->Disable(ClientA());
    s->Disable(ClientB());
    EXPECT_EQ(log.Joined(), "T0 A H0");
    log.Clear();

    s->Enable(ClientA());
    EXPECT_TRUE(s->IsDisabled());
    EXPECT_EQ(log.Joined(), "") << "a withdrawal that changes nothing announces nothing";

    s->DiscardClientRequests(ClientB());
    EXPECT_TRUE(s->IsEnabled());
    EXPECT_EQ(log.Joined(), "T1 A H1");
}

TEST_F(ToggleableTest, EachClientCountsOnceWhateverItsNumberOfVotes) {
    auto* s = MakeSwitch<RecordedEnabled>();
    Frame();
    log.Clear();
    s->Disable(ClientA());
    s->Disable(ClientA());
    s->Enable(ClientA());
    EXPECT_TRUE(s->IsEnabled());
    EXPECT_EQ(log.Joined(), "T0 A H0 T1 A H1");

    auto* d = MakeSwitch<RecordedDisabled>();
    Frame();
    log.Clear();
    d->Enable(ClientA());
    d->Enable(ClientA());
    d->Disable(ClientA());
    EXPECT_TRUE(d->IsDisabled());
    EXPECT_EQ(log.Joined(), "T1 A H1 T0 A H0");
}

TEST_F(ToggleableTest, WithdrawingAVoteNeverCastChangesNothing) {
    auto* s = MakeSwitch<RecordedEnabled>();
    Frame();
    log.Clear();
    s->Enable(ClientA());
    s->DiscardClientRequests(ClientB());
    EXPECT_TRUE(s->IsEnabled());
    EXPECT_EQ(log.Joined(), "");
}

TEST_F(ToggleableTest, ToggleFollowsStateWhileClientToggleFollowsVotes) {
    auto* s = MakeSwitch<RecordedEnabled>();
    Frame();
    s->Disable(ClientA());
    // Off only because of A: Toggle() votes on for the switch itself, which withdraws nothing.
    s->Toggle();
    EXPECT_TRUE(s->IsDisabled());

    s->Enable(ClientA());
    s->Toggle(ClientB());
    EXPECT_TRUE(s->IsDisabled());
    s->Toggle(ClientB());
    EXPECT_TRUE(s->IsEnabled()) << "two toggles by one client return the votes to their start";
}

TEST_F(ToggleableTest, SetEnabledRoutesToThePolicyVotes) {
    auto* d = MakeSwitch<RecordedDisabled>();
    Frame();
    d->SetEnabled(true, ClientA());
    d->SetEnabled(true);
    d->SetEnabled(false, ClientA());
    EXPECT_TRUE(d->IsEnabled()) << "the switch's own on-vote remains";
    d->SetEnabled(false);
    EXPECT_TRUE(d->IsDisabled());
}

TEST_F(ToggleableTest, VotesBeforeTheFirstFrameAnnounceOnlyAChangeOfTheStoredValue) {
    auto* on = MakeSwitch<RecordedEnabled>();
    // Stored false at creation, so an off-vote changes nothing yet.
    on->Disable(ClientA());
    EXPECT_EQ(log.Joined(), "");
    auto* off = MakeSwitch<RecordedDisabled>();
    off->Enable(ClientA());
    EXPECT_EQ(log.Joined(), "T1 A H1");
    EXPECT_TRUE(off->IsEnabled());

    log.Clear();
    Frame();
    EXPECT_EQ(log.Joined(), "T0 A H0 T1 A H1") << "both announce once, forced, at their first frame";
}

TEST_F(ToggleableTest, ClientVotingOnASwitchOnAnInactiveObject) {
    auto* s = MakeSwitch<RecordedDisabled>();
    Frame();
    log.Clear();
    s->gameObject()->SetActive(false);
    s->Enable(ClientA());
    EXPECT_TRUE(s->IsEnabled());
    EXPECT_EQ(log.Joined(), "T1 A H1");

    // A switch authored inactive never gets its first frame, yet records votes.
    log.Clear();
    auto* go = Make("Inactive");
    go->SetActive(false);
    auto* never = AddConfigured<RecordedEnabled>(go, [&](RecordedEnabled& r) { r.log = &log; });
    Frames(2);
    EXPECT_EQ(log.Joined(), "");
    EXPECT_TRUE(never->IsDisabled()) << "reads off until its first frame";
    never->Disable(ClientA());
    never->Enable(ClientA());
    EXPECT_TRUE(never->IsEnabled());
}

TEST_F(ToggleableTest, HookReceivesTheLatestStateWhenAListenerVotes) {
    auto* s = MakeSwitch<RecordedEnabled>();
    Frame();
    log.Clear();
    engine::Object* a = ClientA();
    // A listener that vetoes every switch-off by withdrawing the vote that caused it.
    s->OnToggledEvent.AddListener([s, a](bool on) {
        if (!on) s->Enable(a);
    });
    s->Disable(a);
    EXPECT_TRUE(s->IsEnabled());
    // Outer: T0; nested change runs fully (T1 A H1); outer then goes on and its hook reads on.
    EXPECT_EQ(log.Joined(), "T0 T1 A H1 A H1");
}

TEST_F(ToggleableTest, VotesOfADestroyedClientStayCounted) {
    auto* s = MakeSwitch<RecordedEnabled>();
    Frame();
    auto* client = Make("Short-lived");
    s->Disable(client);
    engine::Object::Destroy(client);
    Frame();
    // Objects made later get new ids, so none of them can withdraw the dead client's vote.
    for (int i = 0; i < 4; ++i)
        s->Enable(Make("Newer"));
    EXPECT_TRUE(s->IsDisabled());
}

TEST_F(ToggleableTest, ToggleableGameObjectFlipsItsOwnObject) {
    auto* go = Make("Panel");
    auto* t = go->AddComponent<ToggleableGameObject>();
    t->Toggle();
    EXPECT_FALSE(go->activeSelf());
    t->Toggle(); // called from elsewhere: the object is inactive now
    EXPECT_TRUE(go->activeSelf());
}

} // namespace
