#pragma once

namespace game {

// A buyable world object. The player's buy prompt is offered while AvailableToBuy holds, and
// the buy input calls Buy, at most once a frame.
class IStoreObject {
public:
    virtual ~IStoreObject() = default;
    // Carries out the purchase: takes the price, hands over the goods.
    virtual void Buy() = 0;
    virtual bool AvailableToBuy() = 0;
};

} // namespace game
