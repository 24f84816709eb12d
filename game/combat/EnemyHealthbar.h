#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

// The small bar above an enemy: hidden until the first hit, filled by the share of hit points
// left, turned each frame to the player camera's rotation so it always faces the camera.
class EnemyHealthbar : public engine::Behaviour {
public:
    EnemyHealthbar() { SetFramePhases(kLateUpdatePhase); }

    engine::Ref<engine::Image> bar;

    // Activate or deactivate the bar's own object.
    void Show();
    void Hide();
    void UpdateHealthBar(float currentHealth, float maxHealth);

    // After the camera has moved for the frame. No player or no camera: left as it is.
    void LateUpdate() override;
};

} // namespace game
