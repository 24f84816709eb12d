/*
 * Tracks one component through trigger callbacks, looked up on the entering collider's own object,
 * and raises two notifications per change.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

// Remembers the last entered component of type T; only the exit of that one clears it.
template <class T> class TypeTrigger : public engine::Behaviour {
public:
    engine::Event<> OnEntered;
    engine::Event<> OnExit;
    engine::Action onEntered;
    engine::Action onExit;

    T* GetInside() const { return _inside.Get(); }

    void OnTriggerEnter(engine::Collider* other) override {
        T* t = other ? other->gameObject()->template GetComponent<T>() : nullptr;
        if (!t) return;
        // Stored before the events, so listeners calling GetInside already see the newcomer.
        _inside.Reset(t);
        OnEntered.Invoke();
        onEntered.Invoke();
    }

    void OnTriggerExit(engine::Collider* other) override {
        T* t = other ? other->gameObject()->template GetComponent<T>() : nullptr;
        // If A enters and then B, A's exit is ignored and B's exit leaves none, even if A is still
        // inside.
        if (!t || t != _inside.Get()) return;
        _inside.Reset();
        OnExit.Invoke();
        onExit.Invoke();
    }

private:
    engine::Ref<T> _inside;
};

} // namespace game
