#pragma once

#include "game/interaction/GrabbableObject.h"
#include "game/items/IValuable.h"

namespace game {

// A gold bar: loot to carry by train and sell.
class GoldBar : public GrabbableObject, public IValuable {
public:
    int price = 50;

    int Value() const override { return price; }
    // Lets go of the object if it is held, then removes it. Value stays readable afterwards.
    void Sell() override;
};

} // namespace game
