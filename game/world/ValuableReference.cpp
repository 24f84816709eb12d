/*
 * Forwards value and sale to the referenced valuable, resolving the reference afresh on each call.
 */
#include "game/world/ValuableReference.h"

namespace game {

int ValuableReference::Value() const {
    const Valuable* target = valuable.Get();
    return target ? target->Value() : 0;
}

void ValuableReference::Sell() {
    if (Valuable* target = valuable.Get()) target->Sell();
}

} // namespace game
