#pragma once

#include "game/interaction/GrabbableObject.h"
#include "game/items/IFuel.h"
#include "game/items/IValuable.h"

namespace game {

// Loose loot that is worth a little when sold and also burns in the firebox. Each kind (the
// chair, the wheel) is its own component type with its own defaults.
class BurnableLoot : public GrabbableObject, public IFuel, public IValuable {
public:
    float fuelValue;
    int price;

    float FuelValue() const override { return fuelValue; }
    // Lets go of the object if it is held, then removes it.
    void Burn() override;
    int Value() const override { return price; }
    // Lets go of the object if it is held, then removes it. Value stays readable afterwards.
    void Sell() override;

protected:
    BurnableLoot(float defaultFuelValue, int defaultPrice)
        : fuelValue(defaultFuelValue), price(defaultPrice) {}
};

} // namespace game
