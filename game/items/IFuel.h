#pragma once

namespace game {

// A world object the firebox can burn: it reads FuelValue, adds it to the locomotive's fuel,
// then calls Burn, which removes the object.
class IFuel {
public:
    virtual ~IFuel() = default;
    virtual float FuelValue() const = 0;
    virtual void Burn() = 0;
};

} // namespace game
