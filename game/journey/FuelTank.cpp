#include "game/journey/FuelTank.h"

#include "game/journey/Fuelmeter.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

#include <cmath>

namespace game {

void FuelTank::SetFuel(float value) {
    // An amount that is not finite makes a value that is not either. A NaN would pass the clamp
    // and stay for good: no comparison with it ever holds again, so the throttle would be dead
    // and no coal could revive it.
    if (!std::isfinite(value)) {
        engine::Log::Error("FuelTank: a fuel value that is not a finite number is refused", this);
        return;
    }
    fuel = engine::Mathf::Clamp(value, fuelMin, fuelMax);
}

void FuelTank::AddFuel(float amount) {
    SetFuel(fuel + amount);
}

void FuelTank::ConsumeFuelAmount(float amount) {
    SetFuel(fuel - amount);
}

void FuelTank::ConsumeFuel() {
    SetFuel(fuel - fuelConsumptionPerMinute / 60.0f * engine::Time::deltaTime());
}

float FuelTank::FuelRatio() const {
    if (fuelMax == fuelMin) return 0.0f;
    return engine::Mathf::Clamp01((fuel - fuelMin) / (fuelMax - fuelMin));
}

void FuelTank::Update() {
    if (::game::Fuelmeter* meter = fuelmeter.Get()) meter->UpdateIndicator(FuelRatio());
}

} // namespace game
