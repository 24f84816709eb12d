#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

// The heal-in-hand panel: shown while a heal runs, its image filled with the heal's progress.
class HealingUi : public engine::Behaviour {
public:
    HealingUi() { SetFramePhases(0); }

    engine::Ref<engine::GameObject> healingInfoPanel;
    engine::Ref<engine::Image> healingProgressImage;

    void UpdateAllUI();
    // Shown exactly while a healing manager exists and its heal is active.
    void UpdateHealingInfoPanelVisibility();
    void UpdateHealingProgress();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
