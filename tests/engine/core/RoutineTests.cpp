/*
 * Steps frames by hand and checks when a component's coroutines and delayed calls resume, end or
 * are cancelled. The routines of Runner append marks, some with the frame number, and the tests
 * compare those marks. Starting a routine runs it to its first wait, and later steps happen inside
 * frames. Stopping it, or deactivating or destroying its object, ends it; disabling the component
 * cancels delayed calls but leaves routines running. Routines::Count covers all components, not
 * just one.
 */
#include "tests/support/SceneFixture.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;
using testing_support::SceneFixture;

namespace {
class Runner : public Behaviour {
public:
    std::vector<std::string> marks;
    bool flag = false;
    // Must be set before Operation is started, since the routine passes it to its wait; the test
    // keeps access in order to complete it.
    std::shared_ptr<AsyncOperation> op;

    Routine Seconds(float s) {
        marks.push_back("begin");
        co_await WaitForSeconds(s);
        marks.push_back("after " + std::to_string(Time::frameCount()));
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        marks.push_back("real " + std::to_string(Time::frameCount()));
    }
    Routine NextFrames(int n) {
        for (int i = 0; i < n; ++i) {
            // Marked before the wait, so the first step belongs to the frame in which the routine
            // was started.
            marks.push_back("step " + std::to_string(Time::frameCount()));
            co_await WaitForNextFrame();
        }
        marks.push_back("done");
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        marks.push_back("flag seen");
    }
    Routine Operation() {
        co_await WaitFor(op);
        marks.push_back("op done");
    }
    Routine StopsAllFromInside() {
        marks.push_back("a");
        // The routine is among those being stopped while it is still executing. It runs on to its
        // next co_await and is not resumed from there.
        StopAllRoutines();
        marks.push_back("b"); // the current step finishes
        co_await WaitForNextFrame();
        marks.push_back("never");
    }
};
} // namespace

class RoutineTest : public SceneFixture {
protected:
    Runner* r = nullptr;
    void SetUp() override {
        SceneFixture::SetUp();
        r = Make()->AddComponent<Runner>();
    }
};

TEST_F(RoutineTest, StartRunsSynchronouslyToTheFirstWait) {
    r->StartRoutine(r->Seconds(1.0f));
    EXPECT_EQ(r->marks, std::vector<std::string>{"begin"});
}

TEST_F(RoutineTest, ScaledSecondsResumeAtTheFirstFrameWithEnoughTime) {
    Frame(0.1f); // frame 1
    r->StartRoutine(r->Seconds(0.3f));
    Frames(2, 0.1f); // frames 2, 3: 0.2 s waited
    EXPECT_EQ(r->marks.size(), 1u);
    Frame(0.1f); // frame 4: 0.3 s waited
    ASSERT_EQ(r->marks.size(), 2u);
    EXPECT_EQ(r->marks[1], "after 4");
}

TEST_F(RoutineTest, ScaledWaitFollowsTimeScaleAndRealtimeDoesNot) {
    Time::SetTimeScale(0.0f);
    r->StartRoutine(r->Seconds(0.1f));
    r->StartRoutine(r->Realtime(0.1f));
    // With a time scale of 0 the scaled wait makes no progress in ten frames. The real-time wait
    // of 0.1 s is over after two frames of 0.05 s, hence "real 2".
    Frames(10, 0.05f);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"begin", "real 2"}));
    // The time scale is static; left at 0 it would hold up every scaled wait that follows.
    Time::SetTimeScale(1.0f);
}

TEST_F(RoutineTest, ZeroSecondsAndNextFrameWaitOneFrame) {
    r->StartRoutine(r->Seconds(0.0f));
    // Even a wait of zero seconds suspends the routine, so the second mark is not made inside
    // StartRoutine.
    EXPECT_EQ(r->marks.size(), 1u);
    Frame();
    EXPECT_EQ(r->marks.back(), "after 1");

    r->marks.clear();
    r->StartRoutine(r->NextFrames(2)); // starts in frame 1's aftermath
    Frames(2);
    // The start marks step 1 while the frame count is still 1, frame 2 marks step 2, and frame 3
    // finds the loop finished and marks done.
    EXPECT_EQ(r->marks, (std::vector<std::string>{"step 1", "step 2", "done"}));
}

TEST_F(RoutineTest, ConditionAndOperationWaits) {
    r->op = std::make_shared<AsyncOperation>();
    r->StartRoutine(r->Until());
    r->StartRoutine(r->Operation());
    Frames(3);
    EXPECT_TRUE(r->marks.empty());
    r->flag = true;
    r->op->Complete();
    Frame();
    // Both conditions became true before the same frame, and the routines resume in the order they
    // were started.
    EXPECT_EQ(r->marks, (std::vector<std::string>{"flag seen", "op done"}));
}

TEST_F(RoutineTest, StopByHandleAndStaleHandleIsIgnored) {
    auto h = r->StartRoutine(r->Seconds(0.1f));
    auto other = r->StartRoutine(r->NextFrames(100));
    r->StopRoutine(h);
    r->StopRoutine(h); // stale
    // This handle was never handed out; like the stale one it must not stop some other routine,
    // which the last check confirms.
    r->StopRoutine(RoutineHandle{987654});
    // Well past the 0.1 s wait, so a missing "after" mark means the routine was stopped, not that
    // it is still waiting.
    Step(0.5f);
    EXPECT_EQ(std::count(r->marks.begin(), r->marks.end(), "begin"), 1);
    EXPECT_EQ(std::find_if(r->marks.begin(), r->marks.end(), [](auto& m) { return m.starts_with("after"); }),
              r->marks.end());
    EXPECT_TRUE(Routines::IsRunning(other));
}

TEST_F(RoutineTest, StopAllFromInsideLetsTheCurrentStepFinish) {
    r->StartRoutine(r->StopsAllFromInside());
    Frames(3);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"a", "b"}));
    // The stopped routine is also removed from the count, not just left suspended.
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, EndsOnDeactivationButNotWhenOnlyTheComponentIsDisabled) {
    r->StartRoutine(r->NextFrames(100));
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Routines::Count(), 1u);
    // One step at the start plus one in each of the two frames: disabling the component did not
    // pause the routine.
    EXPECT_EQ(r->marks.size(), 3u);
    r->gameObject()->SetActive(false);
    EXPECT_EQ(Routines::Count(), 0u);
    r->gameObject()->SetActive(true);
    // Activating the object again does not bring back a routine that deactivation ended.
    Frames(2);
    EXPECT_EQ(r->marks.size(), 3u);
}

TEST_F(RoutineTest, EndsWhenTheObjectIsDestroyed) {
    r->StartRoutine(r->NextFrames(100));
    Object::Destroy(r->gameObject());
    Frame();
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, RefusedOnAnInactiveObject) {
    r->gameObject()->SetActive(false);
    // Calling Seconds only creates the coroutine; its body waits for StartRoutine. A refusal
    // therefore leaves no "begin" mark, and the returned handle is invalid.
    auto h = r->StartRoutine(r->Seconds(1));
    EXPECT_FALSE(h.valid());
    EXPECT_TRUE(r->marks.empty());
    EXPECT_TRUE(Log::Contains("inactive"));
}

TEST_F(RoutineTest, ScheduledCallsRunAfterTheirDelayAndAreCancelledOnDisable) {
    int calls = 0;
    r->Invoke([&] { ++calls; }, 0.25f);
    // 0.2 s falls short of the 0.25 s delay; the next step brings the total to 0.3 s.
    Step(0.2f);
    EXPECT_EQ(calls, 0);
    Step(0.1f);
    EXPECT_EQ(calls, 1);

    r->Invoke([&] { ++calls; }, 0.25f);
    // Disabling cancels the call at once, and enabling again without a frame in between does not
    // restore it.
    r->SetEnabled(false);
    r->SetEnabled(true);
    Step(0.5f);
    EXPECT_EQ(calls, 1);
}

// Stopping and cancelling skip components that own nothing, so what a component owns must stay
// known through routines and calls that end, are stopped or run, and through new ones after that.
TEST_F(RoutineTest, StopAllAndCancelReachWhatIsLeftAfterOthersEnded) {
    auto* bystander = Make("Bystander")->AddComponent<Runner>();
    // Belongs to another component and must survive everything r stops; it is the one routine
    // counted later.
    bystander->StartRoutine(bystander->NextFrames(100));
    r->StartRoutine(r->NextFrames(1)); // ends by itself
    auto stopped = r->StartRoutine(r->NextFrames(100));
    Frames(2);
    r->StopRoutine(stopped);
    r->StopAllRoutines(); // owns nothing now
    // Started after r's routines had ended, been stopped and been cleared while empty; the next
    // StopAllRoutines must still find it.
    auto kept = r->StartRoutine(r->NextFrames(100));
    EXPECT_TRUE(Routines::IsRunning(kept));
    r->StopAllRoutines();
    EXPECT_FALSE(Routines::IsRunning(kept));
    EXPECT_EQ(Routines::Count(), 1u) << "the bystander's routine is not touched";

    int calls = 0;
    // Each call adds a different power of ten, so the total tells which ones ran: 1001 at the end
    // means the first and the last, without the cancelled 10 and 100.
    r->Invoke([&] { ++calls; }, 0.1f);
    r->Invoke([&] { calls += 10; }, 0.5f);
    Step(0.2f);
    ASSERT_EQ(calls, 1);
    r->CancelInvoke();
    // The first cancel drops the pending 0.5 s call; the second has nothing left and must change
    // nothing.
    r->CancelInvoke();
    Step(0.5f);
    EXPECT_EQ(calls, 1);
    r->Invoke([&] { calls += 100; }, 0.1f);
    r->SetEnabled(false);
    Step(0.5f);
    EXPECT_EQ(calls, 1) << "cancelled on disable";
    r->SetEnabled(true);
    r->Invoke([&] { calls += 1000; }, 0.1f);
    Step(0.2f);
    EXPECT_EQ(calls, 1001);
}

TEST_F(RoutineTest, DelayedDestroyUsesScaledSeconds) {
    auto* go = Make("timed");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.1f);
    // Five frames of 0.016 s make 0.08 s, short of the 0.1 s delay. Three more make 0.128 s, which
    // is past it.
    Frames(5, 0.016f);
    EXPECT_TRUE(ref);
    Frames(3, 0.016f);
    EXPECT_FALSE(ref);
}
