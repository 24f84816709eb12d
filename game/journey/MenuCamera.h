#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace game {

// The menu's backdrop camera, turning slowly: `rotVector` degrees per second about its own axes.
class MenuCamera : public engine::Behaviour {
public:
    glm::vec3 rotVector{0.0f, 3.0f, 0.0f};

    void Show();
    void Hide();

    void Update() override;
};

} // namespace game
