#pragma once

#include "engine/core/Component.h"

namespace game {

class Fuelmeter;

// The locomotive's fuel. Every write clamps the fuel to [fuelMin, fuelMax], and one whose
// amount or result is not a finite number is refused with a log line; each frame the fuel
// meter shows the share between the two.
class FuelTank : public engine::Behaviour {
public:
    engine::Ref<::game::Fuelmeter> fuelmeter;
    float fuelMin = 0.0f;
    float fuelMax = 100.0f;
    float fuel = 50.0f;
    // Only ConsumeFuel reads it; the locomotive burns fuel by distance instead.
    float fuelConsumptionPerMinute = 10.0f;

    void AddFuel(float amount);
    void ConsumeFuelAmount(float amount);
    bool IsEnoughFuel() const { return fuel > 0.0f; }
    // One frame of burning by time.
    void ConsumeFuel();
    // (fuel - fuelMin) / (fuelMax - fuelMin), clamped; 0 when the bounds are equal.
    float FuelRatio() const;

    void Update() override;

private:
    void SetFuel(float value);
};

} // namespace game
