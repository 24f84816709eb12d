#pragma once

#include "game/toolkit/TemplateInstances.h"
#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"

#include <vector>

namespace game {

// A fixed set of template instances made once, when the pool is created (all at once, or one
// per frame with optimizeInitialization, the first one at once), and reused for the pool's
// life. A pool never grows and never destroys what it made. T is a component type of the
// template's root, or engine::GameObject.
template <class T> class PoolBase : public engine::Behaviour {
public:
    engine::TemplateRef instancePrefab;
    TransformRef poolParent;
    // Instances start at the parent's position when set, at the world origin otherwise.
    bool spawnInLocalPosition = false;
    int poolSize = 0;
    bool optimizeInitialization = false;

    // Every instance created, in creation order.
    std::vector<engine::Ref<T>> PoolObjects;

    const std::vector<engine::Ref<T>>& GetAllPoolObjects() const { return PoolObjects; }
    engine::Transform* GetPoolParent() const { return poolParent.Get(); }

    void Awake() override {
        if (!optimizeInitialization) {
            PoolObjects.clear();
            OnInitializeCollections();
            for (int i = 0; i < poolSize; ++i)
                AddInstance();
            return;
        }
        StartRoutine(InitializeOverFrames());
    }

protected:
    virtual void OnInitializeCollections() {}
    virtual void OnObjectAddedToPool(T* poolObject) { (void)poolObject; }

    // One more instance of the template, placed as the pool places its own, but not yet in
    // any list. None when the template cannot be built.
    T* MakeInstance() {
        engine::Transform* parent = poolParent.Get();
        glm::vec3 position = spawnInLocalPosition && parent ? parent->position() : glm::vec3(0.0f);
        return template_instances::Instantiate<T>(instancePrefab.name, position, engine::Quat::Identity(),
                                                  parent);
    }

private:
    engine::Routine InitializeOverFrames() {
        PoolObjects.clear();
        OnInitializeCollections();
        // Counted by attempts, so a template that fails to build cannot keep the loop going.
        for (int made = 0; made < poolSize; ++made) {
            AddInstance();
            co_await engine::WaitForNextFrame();
        }
    }

    void AddInstance() {
        T* instance = MakeInstance();
        if (!instance) return;
        PoolObjects.emplace_back(instance);
        OnObjectAddedToPool(instance);
    }
};

} // namespace game
