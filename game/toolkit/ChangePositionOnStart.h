#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace game {

// At the first frame, moves a transform to this component's position plus an offset; only
// when useOutsideEditor is set (in the editor too).
class ChangePositionOnStart : public engine::Behaviour {
public:
    TransformRef transformToMove;
    glm::vec3 offsetPosition{0.0f};
    bool useOutsideEditor = false;

    void Start() override;
};

} // namespace game
