#pragma once

#include "game/toolkit/PoolBase.h"

#include <deque>

namespace game {

// Hands out every instance in turn, in creation order, whether or not its last user is done.
template <class T> class QueuePool : public PoolBase<T> {
public:
    // None while the pool holds no instance.
    T* GetNextObject() {
        if (_pool.empty()) return nullptr;
        engine::Ref<T> next = _pool.front();
        _pool.pop_front();
        _pool.push_back(next);
        return next.Get();
    }

protected:
    void OnInitializeCollections() override { _pool.clear(); }
    void OnObjectAddedToPool(T* poolObject) override {
        PoolBase<T>::OnObjectAddedToPool(poolObject);
        _pool.emplace_back(poolObject);
    }

private:
    std::deque<engine::Ref<T>> _pool;
};

} // namespace game
