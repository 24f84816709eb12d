#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Fills a template's root object: components, designer values and children. Runs inside a
// BuildScope, so Awake sees the values set here.
using TemplateBuilder = std::function<void(GameObject& root)>;

// Templates are C++ builders registered by name; data assets name them by that name.
class Templates {
public:
    static void Register(std::string name, TemplateBuilder builder);
    static bool Exists(std::string_view name);
    static void Clear();

    // Builds a copy at the scene root (or under `parent`) at a world position and rotation.
    // Creation runs before this returns. Unknown names log an error and give none.
    static GameObject* Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent = nullptr);
    // Under `parent` (or at the root), keeping the template's own local placement; the copy is
    // the parent's last child.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);

    // Typed by the root component: none (with an error) when the root lacks it.
    template <class T>
    static T* Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr);
    template <class T> static T* Instantiate(std::string_view name, Transform* parent = nullptr);
};

// A data-asset field naming a template.
struct TemplateRef {
    std::string name;
    bool empty() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

} // namespace engine

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
template <class T>
T* Templates::Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent) {
    GameObject* go = Instantiate(name, position, rotation, parent);
    if (!go) return nullptr;
    T* t = go->GetComponent<T>();
    if (!t) Log::Error("Template '" + std::string(name) + "' has no component of the asked type at its root");
    return t;
}
template <class T> T* Templates::Instantiate(std::string_view name, Transform* parent) {
    GameObject* go = Instantiate(name, parent);
    if (!go) return nullptr;
    T* t = go->GetComponent<T>();
    if (!t) Log::Error("Template '" + std::string(name) + "' has no component of the asked type at its root");
    return t;
}
} // namespace engine
