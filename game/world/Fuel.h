#pragma once

#include "game/items/IFuel.h"
#include "engine/core/Component.h"

namespace game {

// Plain fuel (no grabbing of its own), such as a bundle of firewood: burnt, it removes
// customDestroyTarget when set, otherwise its own object; a held one is let go first.
class Fuel : public engine::Behaviour, public IFuel {
public:
    Fuel() { SetFramePhases(0); }

    float fuelValue = 20.0f;
    engine::Ref<engine::GameObject> customDestroyTarget;

    float FuelValue() const override { return fuelValue; }
    void Burn() override;
};

} // namespace game
