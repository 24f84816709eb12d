/*
 * Builds, activates and tears down the tree of scene objects. Create links an object under a
 * parent or into the active scene, and Attach then adds components and registers them with the
 * World. SetActive passes changes down through RefreshActive, while RequestDestroy only marks the
 * subtree and queues its top object. The destructor unregisters and frees what the object owns.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string n) : transform_(this) { name = std::move(n); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    if (parent) {
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        // Copied from the parent so that a component added under an inactive parent does not run
        // Awake in Attach.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        World::Get().ActiveScene()->AddRoot(go);
    }
    return go;
}

GameObject::~GameObject() {
    // Components first (they may look at their object), then the children.
    while (!components_.empty()) {
        World::Get().Unregister(components_.back().get());
        components_.pop_back();
    }
    // The list is copied and emptied, and each child's parent link cleared, before the deletes, so
    // no child is destroyed while still linked to this half-destroyed object.
    auto children = transform_.children_;
    transform_.children_.clear();
    for (auto* c : children) {
        c->parent_ = nullptr;
        delete c->gameObject_;
    }
}

// Only the root's scene_ is read, so the cost grows with depth.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->transform_.parent_) g = g->transform_.parent_->gameObject_;
    return g->scene_;
}

GameObject* GameObject::parentObject() const {
    return transform_.parent_ ? transform_.parent_->gameObject_ : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    auto& w = World::Get();
    w.Register(c);
    // During a build the component is only marked and queued; RefreshActive also skips it while
    // inBuild_ is set.
    if (w.buildDepth > 0) {
        c->inBuild_ = true;
        w.builtComponents.push_back(c);
        return;
    }
    if (activeInHierarchy_) {
        c->RunAwake();
        c->SyncEnabledState();
    }
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](auto& p) { return p.get() == component; });
    if (it == components_.end()) return;
    // Must come before the erase, which frees the component.
    World::Get().Unregister(component);
    components_.erase(it);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    bool parentActive = transform_.parent_ ? transform_.parent_->gameObject_->activeInHierarchy_ : true;
    bool now = activeSelf_ && parentActive;
    // Descendants depend on this flag alone, so an unchanged value ends the walk: activating a
    // parent does nothing below a child whose own activeSelf_ is false.
    if (now == activeInHierarchy_) return;
    // Stored before the callbacks and the recursion, since children read it from their parent.
    activeInHierarchy_ = now;

    // Snapshot: callbacks may add or remove components.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        // An earlier callback in this loop may have destroyed the component, which is why the
        // reference is resolved again here.
        if (!c || c->inBuild_ || c->destroyRan_) continue;
        if (now && !c->awoken_) c->RunAwake();
        c->SyncEnabledState();
        if (!now) {
            Routines::StopAll(c);
        }
    }
    auto children = transform_.children_;
    for (auto* child : children) child->gameObject_->RefreshActive();
}

void GameObject::RequestDestroy() {
    if (destroyRequested_) return;
    MarkSubtreeDestroyed();
    World::Get().QueueDestroy(this);
}

// Flags every descendant at once, so a later RequestDestroy on one of them returns early and is
// not queued a second time.
void GameObject::MarkSubtreeDestroyed() {
    destroyRequested_ = true;
    for (auto& c : components_) c->destroyRequested_ = true;
    for (auto* child : transform_.children_) child->gameObject_->MarkSubtreeDestroyed();
}

} // namespace engine
