#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Shows its target only while the locomotive is driven. Enabling hides the target first;
// disabling leaves it as it is.
class ShowWhenLocomotiveIsControlled : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;

    ShowWhenLocomotiveIsControlled() { SetFramePhases(0); }

    void ShowTarget();
    void HideTarget();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
