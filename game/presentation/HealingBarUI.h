#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

// The progress of a heal in hand, as a filled bar.
class HealingBarUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> healingBar;

    // A maximum of 0 empties the bar.
    void UpdateHealingBar(float currentProgress, float maxProgress);
};

} // namespace game
