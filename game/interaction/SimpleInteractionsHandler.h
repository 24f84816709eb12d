#pragma once

#include "game/interaction/PlayerCrosshair.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Tracks the T on the object the crosshair points at within reach, once a frame, and says when
// it changes. The current object is held by handle: one destroyed meanwhile reads as none, so
// the change hook is never handed a dead object.
template <class T> class SimpleInteractionsHandler : public engine::Behaviour {
public:
    // After every change of the current object, once the change hook has run.
    engine::Event<> OnCurrentObjectUpdatedEvent;
    engine::Ref<PlayerCrosshair> crosshair;

    T* GetCurrentInteractionObject() const { return _currentInteractionObject.Get(); }

    // Nothing when `next` is the current object (or both are none); otherwise stores it, runs the
    // change hook with the previous and the new one, then raises OnCurrentObjectUpdatedEvent.
    void SetCurrentInteractionObject(T* next) {
        T* previous = _currentInteractionObject.Get();
        if (previous == next) return;
        _currentInteractionObject.Reset(next);
        OnCurrentInteractionObjectChanged(previous, next);
        OnCurrentObjectUpdatedEvent.Invoke();
    }

    void Update() override {
        PlayerCrosshair* ray = crosshair.Get();
        engine::GameObject* pointed = ray ? ray->GetReachablePointedAtObject() : nullptr;
        SetCurrentInteractionObject(pointed ? pointed->GetComponent<T>() : nullptr);
    }

protected:
    // Nothing in the base. Either side may be none; neither is ever a destroyed object.
    virtual void OnCurrentInteractionObjectChanged(T* previous, T* next) {
        (void)previous;
        (void)next;
    }

    engine::Ref<T> _currentInteractionObject;
};

} // namespace game
