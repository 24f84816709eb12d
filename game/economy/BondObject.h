#pragma once

#include "engine/core/Component.h"

namespace game {

class Interactive;

// Bonds lying in the world: using them puts bondOnPickUp into the bonds wallet and removes
// destroyParent.
class BondObject : public engine::Behaviour {
public:
    BondObject() { SetFramePhases(0); }

    engine::Ref<Interactive> interactive;
    int bondOnPickUp = 0;
    engine::Ref<engine::GameObject> destroyParent;

    // The pick-up (named as the money sack's): deposit, "coins", removal. Bonds already picked up
    // this frame pay nothing more.
    void OnSackInteraction();

    void Awake() override;
    void OnDestroy() override;

private:
    bool pickedUp_ = false;
};

} // namespace game
