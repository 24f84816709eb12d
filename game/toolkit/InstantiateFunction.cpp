/*
 * Builds the named template at this component's position and hands back what the template system
 * returns.
 */
#include "game/toolkit/InstantiateFunction.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Templates.h"

namespace game {

engine::GameObject* InstantiateFunction::InstantiateObject(std::string_view templateName) {
    return engine::Templates::Instantiate(templateName, transform()->position(), engine::Quat::Identity());
}

} // namespace game
