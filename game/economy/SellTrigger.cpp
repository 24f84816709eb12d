#include "game/economy/SellTrigger.h"

#include "game/items/IValuable.h"
#include "game/world/ValuableReference.h"
#include "game/economy/TradingTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// What one sale is of: a reference stands for the valuable it forwards to, so two child
// colliders of one thing are one sale.
const engine::Object* SaleKey(IValuable* valuable) {
    if (auto* reference = dynamic_cast<ValuableReference*>(valuable))
        if (Valuable* target = reference->valuable.Get()) return target;
    return engine::detail::AsObject(valuable);
}

} // namespace

int SellTrigger::PriceFor(int value) {
    const float price = static_cast<float>(value) * _costMultiplier;
    if (std::isnan(price)) return 0;
    // 2^31 is exact in single precision; anything at or beyond it would not convert.
    if (price >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (price <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(price);
}

void SellTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    IValuable* valuable = object->GetComponent<IValuable>();
    if (!valuable || object->IsDestroyRequested()) return;

    const engine::Object* key = SaleKey(valuable);
    std::erase_if(sold_, [](const engine::Ref<engine::Object>& r) { return !r; });
    if (std::any_of(sold_.begin(), sold_.end(), [key](const auto& r) { return r.Get() == key; })) return;
    sold_.emplace_back(const_cast<engine::Object*>(key));

    OnSoldValuableEvent.Invoke(valuable);
    OnSoldObjectEvent.Invoke(object);
    valuable->Sell();
    const int price = PriceFor(valuable->Value());
    if (TradingTable* table = tradingTable.Get()) table->Sell(price);
}

void SellTrigger::ResetForTests() {
    ResetCostMultiplier();
    sold_.clear();
}

} // namespace game
