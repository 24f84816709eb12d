#pragma once

#include "game/toolkit/State.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>

namespace game {

// Holds the current state, switches states and ticks the current one every frame (its
// OnTick, then this component's OnUpdate). Starts without a state. A state's hooks may call
// SetState again; the nested change runs to completion inside the outer call.
class StateMachineContext : public engine::Behaviour {
public:
    // After a new state has started (its OnStart and DoOnStateChanged have run).
    engine::Event<State<>*> OnStateChanged;
    // Log every change request, repeated ones included.
    bool debugStateChanges = false;

    State<>* GetCurrentState() const { return _currentState.get(); }

    // Setting the current state again does nothing (but the optional log line). Setting none
    // finishes the current state and leaves the machine without one.
    void SetState(std::shared_ptr<State<>> state);

    void Update() override;

protected:
    virtual void OnUpdate() {}
    // Logs the error "Tried Setting State to NULL!".
    virtual void OnStateNull();
    virtual void DoOnStateChanged(State<>* changedToState) { (void)changedToState; }
    virtual void DoOnStateFinished(State<>* finishedState) { (void)finishedState; }

    std::shared_ptr<State<>> _previousState;
    std::shared_ptr<State<>> _currentState;
};

} // namespace game
