#pragma once

#include "game/interaction/GrabbableObject.h"
#include "game/items/IFuel.h"
#include "game/items/IValuable.h"

namespace game {

// A wooden chair: worth a little when sold, and it burns.
class Chair : public GrabbableObject, public IFuel, public IValuable {
public:
    float fuelValue = 20.0f;
    int price = 5;

    float FuelValue() const override { return fuelValue; }
    // Lets go of the object if it is held, then removes it.
    void Burn() override;
    int Value() const override { return price; }
    // Lets go of the object if it is held, then removes it. Value stays readable afterwards.
    void Sell() override;
};

} // namespace game
