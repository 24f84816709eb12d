#pragma once

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

#include <vector>

namespace engine {
class Button;
}

namespace game {

class InventoryPresenter;
class PlayerController;
class SelectedVolumeController;

// The held item's input, once per frame: the throw key throws one unit, else the player's drop
// flag drops one, else the use key uses the item; and the mouse wheel walks the held stack
// through the slots of the first scroll inventory that holds it, wrapping at both ends.
class SelectedVolumeActionsInput : public engine::Behaviour {
public:
    engine::Ref<SelectedVolumeController> selectedVolumeController;
    // Its drop flag drops one held unit.
    engine::Ref<PlayerController> playerController;
    std::vector<engine::Ref<InventoryPresenter>> scrollInventories;
    // Its click throws one held unit (attached at the first frame).
    engine::Ref<engine::Button> throwButton;
    engine::KeyCode throwKey = engine::KeyCode::None;
    engine::KeyCode useKey = engine::KeyCode::None;
    bool invertScrollDirection = false;

    void OnThrowButtonClicked();
    void OnDropButtonClicked();
    void OnUseButtonClicked();
    // Holds the slot `d` steps on from the held one (d is +1 or -1).
    void Scroll(int d);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
