#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace game {

// Lets designer-bound lists create a template instance here: at this component's world
// position, identity rotation, at the scene root.
class InstantiateFunction : public engine::Behaviour {
public:
    engine::GameObject* InstantiateObject(std::string_view templateName);
};

} // namespace game
