#include "game/journey/FuelTank.h"

#include "game/journey/Fuelmeter.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

namespace game {

void FuelTank::SetFuel(float value) {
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
