#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <vector>

namespace game {

// A trigger volume that lists the components of type T inside it, found on the entering
// collider's own object. The list changes only through contacts and through being disabled:
// an object deactivated or destroyed inside raises no exit and stays listed (reading as none
// once destroyed) until the container is disabled. One T with two colliders is listed once,
// and the first of them to leave removes it.
template <class T> class BaseInAreaContainer : public engine::Behaviour {
public:
    // After every add or remove, and when disabling empties the list (even an empty one).
    engine::Event<> OnUpdated;

    bool GetContainsAnything() const { return _containsAnything; }
    bool Contains(const T* target) const { return target && IndexOf(target) >= 0; }
    const std::vector<engine::Ref<T>>& GetContainedObjects() const { return _containedObjects; }

    void OnTriggerEnter(engine::Collider* other) override {
        T* t = other ? other->gameObject()->template GetComponent<T>() : nullptr;
        if (!t || IndexOf(t) >= 0) return;
        _containedObjects.emplace_back(t);
        UpdateContents();
    }

    void OnTriggerExit(engine::Collider* other) override {
        T* t = other ? other->gameObject()->template GetComponent<T>() : nullptr;
        if (!t) return;
        int index = IndexOf(t);
        if (index < 0) return;
        _containedObjects.erase(_containedObjects.begin() + index);
        UpdateContents();
    }

    void OnDisable() override {
        _containedObjects.clear();
        _containsAnything = false;
        OnUpdated.Invoke();
    }

protected:
    std::vector<engine::Ref<T>> _containedObjects;
    bool _containsAnything = false;

private:
    int IndexOf(const T* target) const {
        auto it = std::find_if(_containedObjects.begin(), _containedObjects.end(),
                               [target](const engine::Ref<T>& r) { return r.Get() == target; });
        return it == _containedObjects.end() ? -1 : static_cast<int>(it - _containedObjects.begin());
    }

    void UpdateContents() {
        _containsAnything = !_containedObjects.empty();
        OnUpdated.Invoke();
    }
};

} // namespace game
