#pragma once

#include "game/items/IValuable.h"
#include "engine/core/Component.h"

namespace game {

// A plain valuable (no grabbing of its own): sold, it removes customDestroyTarget when set,
// otherwise its own object.
class Valuable : public engine::Behaviour, public IValuable {
public:
    Valuable() { SetFramePhases(0); }

    int sellValue = 20;
    engine::Ref<engine::GameObject> customDestroyTarget;

    int Value() const override { return sellValue; }
    void Sell() override;
};

} // namespace game
