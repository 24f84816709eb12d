#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Scene;

// A scene object: a name, an active flag, a layer, a tag, a transform, components and
// children. It owns its components and its children; its scene owns it when it is a root.
class GameObject : public Object {
public:
    // A new root object in the active scene (or under `parent`).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs Awake/OnEnable or OnDisable of the affected components synchronously, parents first.
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) {
        layer_ = layer;
        transform_.NoteChange();
    }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    // Creates the component; its Awake (and OnEnable) run before this returns when the object
    // is active, unless a template or scene is being built, in which case they run when the
    // build completes. Arguments go to the component's constructor.
    template <class T, class... A> T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    // First match in component order, disabled components included.
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then up the parents. Inactive objects are skipped unless asked.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parentObject()) {
            if (!includeInactive && !g->activeInHierarchy_) continue;
            if (auto* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // This object first, then its descendants depth-first in sibling order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : transform_.children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    GameObject* parentObject() const;

protected:
    void RequestDestroy() override;

private:
    friend class Transform;
    friend struct World;
    friend class BuildScope;
    friend class Scene;
    friend class Component;
    explicit GameObject(std::string name);

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : transform_.children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);
    // Recomputes activeInHierarchy for this subtree and runs the callbacks for what changed.
    void RefreshActive();
    void MarkSubtreeDestroyed();

    Transform transform_;
    Scene* scene_ = nullptr; // meaningful for roots; children ask their root
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

} // namespace engine
