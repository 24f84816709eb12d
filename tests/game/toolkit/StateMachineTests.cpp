/*
 * Drives a state machine component through its state changes and ticks, and checks the exact order
 * of the callbacks. The machine double, the two Named states and one listener write words into a
 * single CallLog, whose joined text is compared with the expected sequence. SetUp builds the
 * machine, gives it the log and subscribes the listener before a test sets a state. Because the
 * log is shared, tests clear it after preparatory calls so that the comparison covers just the
 * step under test.
 */
#include "game/toolkit/StateMachineContext.h"
#include "tests/game/toolkit/GameFixture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace game;
using testing_support::CallLog;

namespace {

class Machine;

class Named : public State<Machine*> {
public:
    // The state keeps a reference to the log, not a copy, so the CallLog passed in must outlive
    // the state.
    Named(Machine* m, std::string n, CallLog& log) : State<Machine*>(m), name(std::move(n)), log_(log) {}
    void OnStart() override { log_.Add(name + ".Start"); }
    void OnTick() override { log_.Add(name + ".Tick"); }
    void OnFinish() override { log_.Add(name + ".Finish"); }
    std::string ToString() const override { return name; }
    std::string name;

private:
    CallLog& log_;
};

class Machine : public StateMachineContext {
public:
    CallLog* log = nullptr;

protected:
    void OnUpdate() override { log->Add("Update"); }
    // The cast is unchecked: a state that is not a Named must not be given to this machine.
    void DoOnStateChanged(State<>* s) override { log->Add("Changed " + static_cast<Named*>(s)->name); }
    void DoOnStateFinished(State<>* s) override { log->Add("Finished " + static_cast<Named*>(s)->name); }
};

class StateMachineTest : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        machine = Make("Machine")->AddComponent<Machine>();
        // OnUpdate dereferences log without a null test, so it has to be set before the first
        // frame runs.
        machine->log = &log;
        machine->OnStateChanged.AddListener(
            [this](State<>* s) { log.Add("Listener " + static_cast<Named*>(s)->name); });
        a = std::make_shared<Named>(machine, "A", log);
        b = std::make_shared<Named>(machine, "B", log);
    }
    Machine* machine = nullptr;
    CallLog log;
    std::shared_ptr<Named> a, b;
};

TEST_F(StateMachineTest, ChangeSequenceFinishesThenStartsThenTellsListeners) {
    machine->SetState(a);
    EXPECT_EQ(log.Joined(), "A.Start Changed A Listener A");
    log.Clear();
    machine->SetState(b);
    EXPECT_EQ(log.Joined(), "A.Finish Finished A B.Start Changed B Listener B");
    EXPECT_EQ(machine->GetCurrentState(), b.get());
    EXPECT_EQ(a->Context, machine);
}

TEST_F(StateMachineTest, SettingTheCurrentStateAgainOnlyLogsTheRequest) {
    machine->debugStateChanges = true;
    machine->SetState(a);
    log.Clear();
    engine::Log::Clear();
    machine->SetState(a);
    EXPECT_EQ(log.Joined(), "");
    EXPECT_TRUE(engine::Log::Contains("State change request: Named | A"));
}

TEST_F(StateMachineTest, NullStateFinishesTheCurrentAndLogsAnError) {
    machine->SetState(a);
    log.Clear();
    machine->SetState(nullptr);
    // Setting null ends A in the usual way, but there is no Changed and no Listener entry, so
    // listeners do not hear that the machine is now without a state.
    EXPECT_EQ(log.Joined(), "A.Finish Finished A");
    EXPECT_EQ(machine->GetCurrentState(), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Tried Setting State to NULL!"));

    log.Clear();
    machine->SetState(a);
    EXPECT_EQ(log.Joined(), "A.Start Changed A Listener A") << "re-entered, nothing to finish";
}

TEST_F(StateMachineTest, TicksTheCurrentStateThenItsOwnUpdate) {
    Frame();
    EXPECT_EQ(log.Joined(), "Update") << "no state: nothing ticks";
    machine->SetState(a);
    log.Clear();
    Frame();
    EXPECT_EQ(log.Joined(), "A.Tick Update");
}

TEST_F(StateMachineTest, NestedChangeFromAHookRunsToCompletionInside) {
    class Bouncing : public Named {
    public:
        using Named::Named;
        std::shared_ptr<State<>> next;
        void OnStart() override {
            Named::OnStart();
            // This runs inside the outer SetState(bounce), after Bounce.Start was logged but
            // before Bounce was announced. B's whole sequence therefore lands in the middle of
            // Bounce's.
            Context->SetState(next);
        }
    };
    auto bounce = std::make_shared<Bouncing>(machine, "Bounce", log);
    bounce->next = b;
    machine->SetState(bounce);
    EXPECT_EQ(log.Joined(),
              "Bounce.Start Bounce.Finish Finished Bounce B.Start Changed B Listener B Changed Bounce "
              "Listener Bounce");
    // Bounce is announced last, yet B is current: the last announcement does not tell which state
    // the machine ended up in.
    EXPECT_EQ(machine->GetCurrentState(), b.get());
}

} // namespace
