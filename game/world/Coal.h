#pragma once

#include "game/interaction/GrabbableObject.h"
#include "game/items/IFuel.h"

namespace game {

// A lump of coal lying by the track: carried to the locomotive's firebox, it burns as fuel.
class Coal : public GrabbableObject, public IFuel {
public:
    float fuelValue = 20.0f;

    float FuelValue() const override { return fuelValue; }
    // Lets go of the object if it is held, then removes it.
    void Burn() override;
};

} // namespace game
