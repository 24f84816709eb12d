#pragma once

#include "game/items/IFuel.h"
#include "game/world/Fuel.h"
#include "engine/core/Component.h"

namespace game {

// Put on a child collider's object so the firebox finds the fuel of the whole thing. Forwards to
// `fuel`; without one it is worth 0 and burning it does nothing.
class FuelReference : public engine::Behaviour, public IFuel {
public:
    FuelReference() { SetFramePhases(0); }

    engine::Ref<Fuel> fuel;

    float FuelValue() const override;
    void Burn() override;
};

} // namespace game
