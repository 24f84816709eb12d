#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace game {

// Plays a random state of its list at random intervals (scaled seconds drawn from
// frequencyRange, both ends included).
class RepeatingAnimationPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<std::string> animationsList;
    glm::vec2 frequencyRange{1.0f, 1.0f};

    void Start() override;
    void Update() override;

private:
    float _timeUntilNext = 0.0f;
};

} // namespace game
