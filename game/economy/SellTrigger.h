#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
} // namespace engine

namespace game {

class IValuable;
class TradingTable;

// The sell zone of a trading table: a trigger volume that buys every valuable entering it. Only
// a collider whose own object carries an IValuable counts (child colliders use a
// ValuableReference). The table is paid the value times the global sale multiplier, truncated
// toward zero.
//
// A valuable is bought once: however many of its colliders or references enter, in one step or
// in several zones, before its removal at the end of the frame. An object already being removed
// (burnt in the firebox, say) is not bought.
class SellTrigger : public engine::Behaviour {
public:
    SellTrigger() { SetFramePhases(0); }

    // The sale-price bonus sets and resets it; it starts at 1 and survives scene loads.
    static void SetCostMultiplier(float multiplier) { _costMultiplier = multiplier; }
    static void ResetCostMultiplier() { _costMultiplier = 1.0f; }
    static float CostMultiplier() { return _costMultiplier; }
    // value x multiplier in single precision, truncated toward zero, kept inside 32 bits.
    static int PriceFor(int value);

    // Raised for each sale, synchronously, before the valuable's Sell: first with the valuable,
    // then with the entering collider's object. Listeners must not destroy the zone's table.
    engine::Event<IValuable*> OnSoldValuableEvent;
    engine::Event<engine::GameObject*> OnSoldObjectEvent;

    engine::Ref<TradingTable> tradingTable;

    void OnTriggerEnter(engine::Collider* other) override;

    // Tests: multiplier back to 1, no valuables remembered.
    static void ResetForTests();

private:
    static inline float _costMultiplier = 1.0f;
    // Valuables already bought whose objects have not gone yet, shared by every zone.
    static inline std::vector<engine::Ref<engine::Object>> sold_;
};

} // namespace game
