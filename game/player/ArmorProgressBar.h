#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

// Fills by the worn armour over the inventory's maximum, redrawn at every armour change.
class ArmorProgressBar : public engine::Behaviour {
public:
    ArmorProgressBar() { SetFramePhases(0); }

    engine::Ref<engine::Image> fillImage;

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateBar();
};

} // namespace game
