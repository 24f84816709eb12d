#pragma once

#include "game/economy/AmmoType.h"
#include "engine/core/Component.h"

namespace game {

class Interactive;

// A box of rounds: every completed interaction with it adds ammoOnPickUp rounds of ammoType to
// the reserve and removes the box.
class RevolverAmmo : public engine::Behaviour {
public:
    RevolverAmmo() { SetFramePhases(0); }

    engine::Ref<Interactive> interactive;
    int ammoOnPickUp = 6;
    AmmoType ammoType = AmmoType::Revolver;

    // A box already taken this frame (removed at its end) gives nothing more.
    void Take();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
