#pragma once

#include "game/toolkit/PoolBase.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace game {

// Lends free instances from a stack (the one returned last is lent first; before any return,
// the one created last) and takes them back. Callers return what they took.
template <class T> class TakeReturnPool : public PoolBase<T> {
public:
    bool logNoFreeObjects = false;

    // False when nothing is free (with a warning when logNoFreeObjects is set).
    bool TakeObject(T*& takenObject) {
        takenObject = nullptr;
        while (!_freePoolObjects.empty()) {
            engine::Ref<T> top = _freePoolObjects.back();
            _freePoolObjects.pop_back();
            // An instance destroyed by someone else cannot be lent.
            if ((takenObject = top.Get())) return true;
        }
        if (logNoFreeObjects) engine::Log::Warning("No free objects available!", this);
        return false;
    }

    // Ignored for anything the pool did not make, and for an instance already free, so one
    // instance is never lent to two users.
    void ReturnObject(T* returnedObject) {
        if (!returnedObject) return;
        auto same = [returnedObject](const engine::Ref<T>& r) { return r.Get() == returnedObject; };
        if (std::none_of(this->PoolObjects.begin(), this->PoolObjects.end(), same)) return;
        if (std::any_of(_freePoolObjects.begin(), _freePoolObjects.end(), same)) return;
        _freePoolObjects.emplace_back(returnedObject);
    }

protected:
    void OnInitializeCollections() override { _freePoolObjects.clear(); }
    void OnObjectAddedToPool(T* poolObject) override {
        PoolBase<T>::OnObjectAddedToPool(poolObject);
        _freePoolObjects.emplace_back(poolObject);
    }

private:
    std::vector<engine::Ref<T>> _freePoolObjects;
};

} // namespace game
