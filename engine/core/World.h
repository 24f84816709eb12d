#pragma once

// Engine-internal bookkeeping shared by the core's source files. Not for game code.

#include "engine/core/Object.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

struct World {
    // Every component that has been attached and not yet freed, in creation (= id) order.
    std::vector<std::pair<std::uint64_t, Component*>> components;
    // The same, kept to those that take part in a per-frame step (most components, renderers and
    // colliders among them, take part in none), with the steps they take: what the frame walks.
    struct Stepped {
        std::uint64_t id;
        Component* component;
        std::uint8_t phases;
    };
    std::vector<Stepped> stepped;
    bool componentsDirty = false; // some entries were freed and are null

    std::vector<Component*> pendingStart;

    // Objects marked for destruction this frame, freed at the end of the frame.
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    void QueueDestroy(GameObject* go);
    void QueueDestroy(Component* c);

    struct DelayedDestroy {
        std::uint32_t slot, generation;
        Object* object;
        double atTime;
    };
    std::vector<DelayedDestroy> delayedDestroys;

    int buildDepth = 0;
    std::vector<Component*> builtComponents;

    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> appScene;

    static World& Get();

    Scene* ActiveScene();
    Scene* AppScene();

    void Register(Component* c);
    void Unregister(Component* c);
    // Runs the end-of-frame destroys until none are left (destroy callbacks may destroy more).
    void FlushDestroys();
    void RunDelayedDestroys(double now);
    // Disable, destroy callbacks, then free: the shared path of Destroy and scene teardown.
    void DestroyNow(const std::vector<GameObject*>& roots);
    void DestroyComponentNow(Component* c);
    void Compact();
    // Tears down both scenes and clears every list (tests and shutdown).
    void Reset();
};

} // namespace engine
