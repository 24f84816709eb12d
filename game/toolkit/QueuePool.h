#pragma once

#include "game/toolkit/PoolBase.h"

#include <deque>

namespace game {

// Hands out every instance in turn, in creation order, whether or not its last user is done.
// An instance that went with something else (a user attached it to an object that was then
// destroyed) is made again from the template in its place, so the pool keeps its size.
template <class T> class QueuePool : public PoolBase<T> {
public:
    // None while the pool holds no instance.
    T* GetNextObject() {
        if (_pool.empty()) return nullptr;
        const std::size_t next = _pool.front();
        _pool.pop_front();
        _pool.push_back(next);
        if (next >= this->PoolObjects.size()) return nullptr;
        engine::Ref<T>& instance = this->PoolObjects[next];
        if (Lost(instance)) instance = this->MakeInstance();
        return instance.Get();
    }

protected:
    void OnInitializeCollections() override { _pool.clear(); }
    void OnObjectAddedToPool(T* poolObject) override {
        PoolBase<T>::OnObjectAddedToPool(poolObject);
        // The base has just appended it to PoolObjects.
        _pool.push_back(this->PoolObjects.size() - 1);
    }

private:
    // Gone, or going at the end of this frame.
    static bool Lost(const engine::Ref<T>& instance) {
        T* t = instance.Get();
        return !t || engine::detail::AsObject(t)->IsDestroyRequested();
    }

    // Indices into PoolObjects, next to hand out first.
    std::deque<std::size_t> _pool;
};

} // namespace game
