/*
 * Sells one configured item for money when its interactive is used. Buy first checks the item, the
 * wallet and earlier sales, then takes the price, creates the item and throws it out of the spawn
 * point. A failed creation returns the money, and a disposable store item destroys itself after
 * its sale.
 */
#include "game/economy/StoreItem.h"

#include "game/presentation/AudioManager.h"
#include "game/interaction/Interactive.h"
#include "game/economy/MoneyWallet.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/WorldItemObject.h"
#include "game/items/WorldItemsFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include <string>

namespace game {

void StoreItem::Awake() {
    if (Interactive* target = interactive.Get())
        target->OnInteractionNoData.AddListener(this, &StoreItem::Buy);
}

void StoreItem::OnDestroy() {
    if (Interactive* target = interactive.Get())
        target->OnInteractionNoData.RemoveListener(this, &StoreItem::Buy);
}

void StoreItem::OnEnable() {
    engine::TextMeshPro* text = priceText.Get();
    // The price is written only on enabling, so a later change of BasePrice shows once the
    // component is enabled again.
    if (text && itemConfig) text->SetText("$" + std::to_string(itemConfig->PriceConfig.BasePrice));
}

void StoreItem::Buy() {
    if (!itemConfig || !itemConfig->PriceConfig.CanBeSold) return;
    // Read once, so that a refund returns exactly the sum that was charged.
    const int price = itemConfig->PriceConfig.BasePrice;
    MoneyWallet* wallet = MoneyWallet::Instance();
    if (!wallet || !wallet->CanWithdraw(price) || _hasSold) return;
    const std::uint64_t frame = engine::Time::frameCount();
    // Allows one sale per frame; the separate flag keeps a frame number that no sale has set from
    // counting as one.
    if (_hasSoldOnce && _soldInFrame == frame) return;

    wallet->TryWithdraw(price);
    engine::Transform* at = spawnpoint.Get();
    if (!at) at = transform();
    std::shared_ptr<ItemInstance> instance = itemConfig->CreateInstance();
    WorldItemObject* item =
        instance ? WorldItemsFactory::CreateFor(instance, at->position(), at->rotation()) : nullptr;
    if (!item) {
        // Nothing to hand over: the purchase did not happen.
        wallet->Deposite(price);
        engine::Log::Warning(
            "Store item " + itemConfig->PublicName + " could not be made; the money was given back", this);
        return;
    }
    // Recorded only after the item exists, so a refunded attempt does not block another one in the
    // same frame.
    _hasSoldOnce = true;
    _soldInFrame = frame;
    // VelocityChange ignores mass, so light and heavy items leave at the same speed.
    if (engine::Rigidbody* body = item->GetPhysicsBody())
        body->AddForce(at->up() * kThrowUp + at->forward() * kThrowForward, engine::ForceMode::VelocityChange);
    if (isDisposable) {
        // The object outlives the Destroy request for a while, and this flag refuses further
        // purchases until it is gone.
        _hasSold = true;
        engine::Object::Destroy(gameObject());
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("buy_item");
}

} // namespace game
