#pragma once

#include "game/toolkit/BaseInAreaContainer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <utility>
#include <vector>

namespace game {

// One inside/outside state for one target over several area containers: inside while any of
// them holds the target. Changes only through the containers' notifications and the first
// frame. Announces with the hook first (OnEntered / OnExit), then the code listeners, then the
// designer list.
template <class T> class CompositeTrigger : public engine::Behaviour {
public:
    engine::Event<> OnEnteredEvent;
    engine::Event<> OnExitEvent;
    engine::Ref<T> target;
    std::vector<engine::Ref<BaseInAreaContainer<T>>> containers;
    bool dontUpdateOnStart = false;
    // Announce at the first frame even when the state equals the stored one (outside).
    bool updateIfStateTheSameAtStart = false;
    engine::Action onEntered;
    engine::Action onExit;

    bool IsInside() const { return _isInside; }

    void Awake() override {
        for (auto& ref : containers)
            if (BaseInAreaContainer<T>* container = ref.Get())
                subscriptions_.emplace_back(
                    ref, container->OnUpdated.AddListener(this, [this] { Reevaluate(false); }));
    }

    void Start() override {
        if (!dontUpdateOnStart) Reevaluate(updateIfStateTheSameAtStart);
    }

    void OnDestroy() override {
        for (auto& [ref, token] : subscriptions_)
            if (BaseInAreaContainer<T>* container = ref.Get()) container->OnUpdated.RemoveListener(token);
        subscriptions_.clear();
    }

protected:
    virtual void OnEntered() {}
    virtual void OnExit() {}
    void SetTarget(T* newTarget) { target.Reset(newTarget); }

    bool _isInside = false;

private:
    void Reevaluate(bool force) {
        bool inside = false;
        T* t = target.Get();
        for (auto& ref : containers) {
            BaseInAreaContainer<T>* container = ref.Get();
            if (container && container->Contains(t)) {
                inside = true;
                break;
            }
        }
        if (inside == _isInside && !force) return;
        _isInside = inside;
        if (inside) {
            OnEntered();
            OnEnteredEvent.Invoke();
            onEntered.Invoke();
        } else {
            OnExit();
            OnExitEvent.Invoke();
            onExit.Invoke();
        }
    }

    std::vector<std::pair<engine::Ref<BaseInAreaContainer<T>>, engine::ListenerToken>> subscriptions_;
};

} // namespace game
