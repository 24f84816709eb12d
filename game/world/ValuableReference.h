#pragma once

#include "game/items/IValuable.h"
#include "game/world/Valuable.h"
#include "engine/core/Component.h"

namespace game {

// Put on a child collider's object so the sell zone finds the valuable of the whole thing.
// Forwards to `valuable`; without one it is worth 0 and selling it does nothing.
class ValuableReference : public engine::Behaviour, public IValuable {
public:
    ValuableReference() { SetFramePhases(0); }

    engine::Ref<Valuable> valuable;

    int Value() const override;
    void Sell() override;
};

} // namespace game
