/*
 * Keeps each scene's list of root objects and, in World, decides when components wake and when
 * objects die. Destroy requests wait in queues until FlushDestroys runs them through DestroyNow or
 * DestroyComponentNow. Registered components sit in lists sorted by instance ID, where leaving
 * only nulls a slot and Compact removes it later. An open BuildScope holds back the Awake of the
 * components collected in it until the outermost scope closes.
 */
#include "engine/core/Scene.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Normally empty by now (Teardown ran); free whatever is left without callbacks.
    auto roots = std::move(roots_);
    // The list was moved out first, so nothing a destructor does to roots_ can disturb this loop.
    for (auto* r : roots) delete r;
}

GameObject* Scene::CreateGameObject(std::string name) {
    auto* go = GameObject::Create(std::move(name));
    if (go->scene_ != this) {
        // Create has already placed the object in a scene. It must leave that one before AddRoot,
        // because RemoveRoot clears scene_ and would wipe the new value.
        go->scene_->RemoveRoot(go);
        AddRoot(go);
    }
    return go;
}

void Scene::AddRoot(GameObject* go) {
    go->scene_ = this;
    roots_.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it != roots_.end()) roots_.erase(it);
    // Cleared even when the object was not found among the roots.
    go->scene_ = nullptr;
}

void Scene::Teardown() {
    // Repeats because destroy callbacks may create new roots. Each round works on a copy, as
    // DestroyNow takes objects out of roots_ while it runs.
    while (!roots_.empty()) {
        auto roots = roots_;
        World::Get().DestroyNow(roots);
    }
}

void Scene::ScheduleDestroy(Object* object, float delaySeconds) {
    // Slot and generation are stored beside the pointer so that RunDelayedDestroys can tell
    // whether the object still exists before using it. The deadline is in scaled time.
    World::Get().delayedDestroys.push_back(
        {object->HandleSlot(), object->HandleGeneration(), object, Time::timeAsDouble() + delaySeconds});
}

BuildScope::BuildScope() { ++World::Get().buildDepth; }

BuildScope::~BuildScope() {
    auto& w = World::Get();
    // Only the outermost scope goes on: with two nested, the inner one lowers the depth from 2 to
    // 1 and returns, the outer one reaches 0 and wakes the batch.
    if (--w.buildDepth > 0) return;
    // Taken out of the world first, since an Awake may open a scope of its own and fill the list
    // again.
    auto built = std::move(w.builtComponents);
    w.builtComponents.clear();
    // Every flag drops before the first Awake, because that Awake can reach other components of
    // the same batch.
    for (auto* c : built) c->inBuild_ = false;
    for (auto* c : built) {
        if (c->destroyRan_ || !c->gameObject_->activeInHierarchy()) continue;
        c->RunAwake();
        c->SyncEnabledState();
    }
}

// ---- World ----

World& World::Get() {
    static World w;
    return w;
}

Scene* World::ActiveScene() {
    // Made on first use, so callers do not get null. After Reset the next call makes a fresh
    // scene.
    if (!activeScene) activeScene = std::make_unique<Scene>("Untitled", -1);
    return activeScene.get();
}

Scene* World::AppScene() {
    if (!appScene) appScene = std::make_unique<Scene>("DontDestroyOnLoad", Scene::kAppLifetimeIndex);
    return appScene.get();
}

void World::Register(Component* c) {
    auto id = c->GetInstanceID();
    // Its steps are set by its constructor, so they are known by now and never change.
    if (const std::uint8_t phases = c->framePhases()) {
        // An ID above the last one is simply appended. Otherwise a binary search finds the place:
        // 7 goes between 5 and 9. Unregister's own binary search depends on this order.
        if (stepped.empty() || stepped.back().id < id)
            stepped.push_back({id, c, phases});
        else
            stepped.insert(std::lower_bound(stepped.begin(), stepped.end(), id,
                                            [](auto& e, std::uint64_t v) { return e.id < v; }),
                           {id, c, phases});
    }
    if (components.empty() || components.back().first < id) {
        components.emplace_back(id, c);
        return;
    }
    auto it = std::lower_bound(components.begin(), components.end(), id,
                               [](auto& e, std::uint64_t v) { return e.first < v; });
    components.insert(it, {id, c});
}

void World::Unregister(Component* c) {
    auto id = c->GetInstanceID();
    auto it = std::lower_bound(components.begin(), components.end(), id,
                               [](auto& e, std::uint64_t v) { return e.first < v; });
    if (it != components.end() && it->first == id) {
        // Nulled rather than erased, so positions in the list do not shift under a loop that is
        // walking it. Such loops must skip null entries.
        it->second = nullptr;
        // This one flag stands for both lists; Compact looks at nothing else before cleaning
        // components and stepped.
        componentsDirty = true;
    }
    if (c->framePhases()) {
        auto s = std::lower_bound(stepped.begin(), stepped.end(), id,
                                  [](auto& e, std::uint64_t v) { return e.id < v; });
        if (s != stepped.end() && s->id == id) s->component = nullptr;
    }
    // The flag avoids a linear search for components that are not waiting to start.
    if (c->pendingStart_) {
        auto p = std::find(pendingStart.begin(), pendingStart.end(), c);
        if (p != pendingStart.end()) pendingStart.erase(p);
    }
    auto b = std::find(builtComponents.begin(), builtComponents.end(), c);
    if (b != builtComponents.end()) builtComponents.erase(b);
    Routines::StopAll(c);
    Routines::CancelScheduled(c);
}

// Shifts the entries of both lists, so it must not be called while either is being walked.
void World::Compact() {
    if (!componentsDirty) return;
    std::erase_if(components, [](auto& e) { return e.second == nullptr; });
    std::erase_if(stepped, [](auto& e) { return e.component == nullptr; });
    componentsDirty = false;
}

// Queued as a Ref, so something already destroyed by the time of the flush is skipped.
void World::QueueDestroy(GameObject* go) { destroyObjects.emplace_back(go); }
void World::QueueDestroy(Component* c) { destroyComponents.emplace_back(c); }

// Lists a parent before its children. DestroyNow relies on this when it walks the list backwards.
static void CollectSubtree(GameObject* go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(go);
    for (auto* child : go->transform()->children()) CollectSubtree(child->gameObject(), out);
}

// Destroys whole subtrees at once in three passes: disable everything, run the destroy callbacks,
// then unlink and delete the roots. Callbacks can destroy other objects, so each pass resolves its
// Refs again. No root may lie below another; FlushDestroys filters for that.
void World::DestroyNow(const std::vector<GameObject*>& roots) {
    std::vector<Ref<GameObject>> all;
    for (auto* r : roots) CollectSubtree(r, all);
    std::vector<Ref<GameObject>> rootRefs(roots.begin(), roots.end());

    // A snapshot per object (callbacks may add or remove components), in one buffer for all.
    std::vector<Ref<Component>> comps;
    auto forEachComponent = [&comps](GameObject* go, auto&& fn) {
        comps.clear();
        for (auto& c : go->components()) comps.emplace_back(c.get());
        for (auto& r : comps)
            if (auto* c = r.Get()) fn(c);
    };

    // Everything is disabled before anything is destroyed.
    for (auto& r : all)
        if (auto* go = r.Get()) {
            go->MarkSubtreeDestroyed();
            forEachComponent(go, [](Component* c) {
                c->RunDisable();
                Routines::StopAll(c);
            });
        }
    // Backwards, so children come before parents: A with child B and grandchild C was listed A, B,
    // C and is destroyed C, B, A.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (auto* go = it->Get()) forEachComponent(go, [](Component* c) { c->RunDestroy(); });

    for (auto& r : rootRefs) {
        GameObject* go = r.Get();
        if (!go) continue;
        if (auto* parent = go->transform()->parent()) {
            auto& sib = parent->children_;
            // The transform must be among its parent's children, as the result of find is erased
            // without a check.
            sib.erase(std::find(sib.begin(), sib.end(), go->transform()));
            go->transform()->parent_ = nullptr;
        } else if (go->scene_) {
            go->scene_->RemoveRoot(go);
        }
        // Deleted only after the parent or scene has let go of it, so neither keeps a pointer to
        // freed memory.
        delete go;
    }
}

void World::DestroyComponentNow(Component* c) {
    c->RunDisable();
    c->RunDestroy();
    // Detached last, so both callbacks still run with the component on its object.
    c->gameObject_->RemoveComponent(c);
}

void World::FlushDestroys() {
    // Callbacks may queue more destroys. Each queue is moved out before it is worked through, so
    // new requests land in an empty one and are handled in the next round.
    while (!destroyComponents.empty() || !destroyObjects.empty()) {
        auto comps = std::move(destroyComponents);
        destroyComponents.clear();
        for (auto& r : comps)
            if (auto* c = r.Get()) DestroyComponentNow(c);

        auto objs = std::move(destroyObjects);
        destroyObjects.clear();
        std::vector<GameObject*> roots;
        for (auto& r : objs)
            if (auto* go = r.Get()) roots.push_back(go);
        // A child listed with its ancestor goes with the ancestor. Each one looks up its own
        // line of parents, so a frame that frees hundreds of parts stays linear in them.
        const std::unordered_set<const GameObject*> listed(roots.begin(), roots.end());
        std::unordered_set<const GameObject*> taken;
        std::vector<GameObject*> top;
        // If the queue holds A, its grandchild C and A again, C is covered by A and the second A
        // fails to insert, which leaves just A. Without this an object would be handed to
        // DestroyNow twice.
        for (auto* go : roots) {
            bool covered = false;
            for (const Transform* up = go->transform()->parent(); up && !covered; up = up->parent())
                covered = listed.count(up->gameObject()) > 0;
            if (!covered && taken.insert(go).second) top.push_back(go);
        }
        if (!top.empty()) DestroyNow(top);
    }
}

void World::RunDelayedDestroys(double now) {
    if (delayedDestroys.empty()) return;
    // Entries still to come move to the front and due ones to the back: at time 5, deadlines 7, 4,
    // 9 and 5 keep 7 and 9 and fire 4 and 5. Partition does not preserve order, so neither group
    // is sorted by time.
    auto due = std::partition(delayedDestroys.begin(), delayedDestroys.end(),
                              [now](const DelayedDestroy& d) { return d.atTime > now; });
    // Copied out and erased before anything fires, so the loop does not depend on delayedDestroys
    // staying unchanged.
    std::vector<DelayedDestroy> fire(due, delayedDestroys.end());
    delayedDestroys.erase(due, delayedDestroys.end());
    for (auto& d : fire)
        if (ObjectTable::Alive(d.slot, d.generation)) Object::Destroy(d.object);
}

void World::Reset() {
    FlushDestroys();
    // Both scenes are emptied before either is freed, so callbacks still run while the two scenes
    // exist.
    if (activeScene) activeScene->Teardown();
    if (appScene) appScene->Teardown();
    activeScene.reset();
    appScene.reset();
    // The lists are dropped only after the teardown, because components leaving through Unregister
    // still look themselves up in them.
    components.clear();
    stepped.clear();
    componentsDirty = false;
    pendingStart.clear();
    destroyObjects.clear();
    destroyComponents.clear();
    delayedDestroys.clear();
    builtComponents.clear();
    buildDepth = 0;
    Routines::Clear();
}

} // namespace engine
