#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

#include <string_view>
#include <type_traits>

namespace game::template_instances {

// Pools and slot lists are typed by a component of the template's root, or by the game
// object itself. These helpers cover both.

template <class T> engine::GameObject* ObjectOf(T* instance) {
    if (!instance) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return instance;
    else
        return instance->gameObject();
}

template <class T> engine::Transform* TransformOf(T* instance) {
    engine::GameObject* go = ObjectOf(instance);
    return go ? go->transform() : nullptr;
}

template <class T>
T* Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
               engine::Transform* parent) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return engine::Templates::Instantiate(name, position, rotation, parent);
    else
        return engine::Templates::Instantiate<T>(name, position, rotation, parent);
}

// Under `parent`, keeping the template's local placement, as its last child.
template <class T> T* Instantiate(std::string_view name, engine::Transform* parent) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return engine::Templates::Instantiate(name, parent);
    else
        return engine::Templates::Instantiate<T>(name, parent);
}

} // namespace game::template_instances
