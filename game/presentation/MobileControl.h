#pragma once

#include "game/presentation/UIElement.h"
#include "engine/core/Component.h"

namespace game {

// The set of on-screen buttons of touch play. Buttons only show and hide here; presses are
// read through the touch-controls layer by button name.
class MobileControl : public engine::Behaviour {
public:
    // The newest set; never cleared (reads none once destroyed).
    static MobileControl* Instane() { return instance_.Get(); }

    engine::Ref<UIElement> GrabBtn;
    engine::Ref<UIElement> ReleaseBtn;
    engine::Ref<UIElement> LeaveTrainBtn;
    engine::Ref<UIElement> SprintBtn;
    engine::Ref<UIElement> JumpBtn;
    engine::Ref<UIElement> TakeBtn;
    engine::Ref<UIElement> BuyBtn;
    engine::Ref<UIElement> ReloadAmmoBtn;
    engine::Ref<UIElement> WeldBtn;
    engine::Ref<UIElement> StoreBtn;
    engine::Ref<UIElement> WithdrawBtn;
    engine::Ref<UIElement> ShovelBtn;
    engine::Ref<UIElement> RevolverBtn;
    engine::Ref<UIElement> BandageBtn;
    // Groups of controls that belong to walking and to manning a turret.
    engine::Ref<UIElement> PlayerViewOnlyUi;
    engine::Ref<UIElement> TurretViewOnlyUi;

    // The whole set's scene object.
    void Show();
    void Hide();
    void ShowPlayerControl();
    void HidePlayerControl();
    // The shovel, store and withdraw buttons (not the revolver or bandage ones).
    void HideAllToolButtons();

    MobileControl() { SetFramePhases(0); }

    void Awake() override { instance_.Reset(this); }

private:
    static inline engine::Ref<MobileControl> instance_;
};

} // namespace game
