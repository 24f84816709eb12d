/*
 * SetState finishes the old state, makes the new one current, starts it and then announces it,
 * while Update ticks whichever state is current. During OnFinish the old state is therefore still
 * the current one.
 */
#include "game/toolkit/StateMachineContext.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {

void StateMachineContext::SetState(std::shared_ptr<State<>> state) {
    if (debugStateChanges) {
        if (state)
            engine::Log::Info(
                engine::Format("State change request: {0} | {1}", state->TypeName(), state->ToString()),
                this);
        else
            engine::Log::Info("NULL STATE", this);
    }
    // Objects are compared, not types: a second instance of the same state class counts as a
    // change.
    if (state == _currentState) return;

    _previousState = _currentState;
    if (_previousState) {
        // Kept alive by _previousState even if a hook swaps states again.
        std::shared_ptr<State<>> finished = _previousState;
        finished->OnFinish();
        DoOnStateFinished(finished.get());
    }
    _currentState = state;
    if (!state) {
        OnStateNull();
        return;
    }
    state->OnStart();
    DoOnStateChanged(state.get());
    OnStateChanged.Invoke(state.get());
}

void StateMachineContext::Update() {
    // The local copy keeps the state alive through its own OnTick, even if that calls SetState
    // twice and both members let go of it.
    if (std::shared_ptr<State<>> current = _currentState) current->OnTick();
    OnUpdate();
}

void StateMachineContext::OnStateNull() {
    engine::Log::Error("Tried Setting State to NULL!", this);
}

} // namespace game
