#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class EnemyHealth;

// Switches listed objects off when its enemy dies (the bar's frame, a weapon, a light).
class DisableOnEnemyDeath : public engine::Behaviour {
public:
    DisableOnEnemyDeath() { SetFramePhases(0); }

    engine::Ref<EnemyHealth> health;
    std::vector<engine::Ref<engine::GameObject>> disableTargets;

    void Awake() override;
    void OnDestroy() override;

private:
    void HandleDied();
};

} // namespace game
