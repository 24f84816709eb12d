/*
 * Passes both fuel calls on to the referenced Fuel, looking it up afresh each time.
 */
#include "game/world/FuelReference.h"

namespace game {

float FuelReference::FuelValue() const {
    const Fuel* target = fuel.Get();
    return target ? target->FuelValue() : 0.0f;
}

void FuelReference::Burn() {
    if (Fuel* target = fuel.Get()) target->Burn();
}

} // namespace game
