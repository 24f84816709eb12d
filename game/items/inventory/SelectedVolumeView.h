#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class SelectedVolumeController;

// The held item's name: shown whenever the held stack changes, at full opacity within a tenth of
// a second, then faded out after objectNameOnScreenTime. The panel shows only while a stack
// with units is held.
class SelectedVolumeView : public engine::Behaviour {
public:
    engine::Ref<SelectedVolumeController> selectedVolumeController;
    engine::Ref<engine::Text> objectNameText;
    engine::Ref<engine::GameObject> objectNamePanel;
    float objectNameOnScreenTime = 1.5f;
    float nameTextFadeOutTime = 0.5f;

    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
