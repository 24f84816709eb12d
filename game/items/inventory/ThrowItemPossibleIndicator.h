#pragma once

#include "engine/core/Component.h"

namespace game {

class SelectedVolumeController;

// Shows its indicator while the held item can be thrown: units held, a kind that may be
// dropped, and the player's inventory holding that kind.
class ThrowItemPossibleIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> indicator;
    engine::Ref<SelectedVolumeController> selectedVolumeController;

    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
