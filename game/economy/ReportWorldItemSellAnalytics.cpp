/*
 * Reports the sale of one chosen item. Start remembers the item instance and listens to the sell
 * zone, and each sale is then compared with that instance before the event is sent and logged.
 */
#include "game/economy/ReportWorldItemSellAnalytics.h"

#include "game/items/WorldItemObject.h"
#include "game/economy/SellTrigger.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void ReportWorldItemSellAnalytics::Start() {
    // Sharing ownership keeps the instance alive, so its address cannot be reused by another item
    // and the pointer comparison stays valid.
    if (WorldItemObject* item = worldItemObject.Get()) _trackedInstance = item->GetStoredInstance();
    if (SellTrigger* zone = sellTrigger.Get()) {
        zone->OnSoldObjectEvent.AddListener(this, &ReportWorldItemSellAnalytics::OnSoldObject);
        // OnDestroy can run without Start having run, and this flag then keeps it from removing a
        // listener that was never added.
        subscribed_ = true;
    }
}

void ReportWorldItemSellAnalytics::OnDestroy() {
    if (SellTrigger* zone = sellTrigger.Get(); zone && subscribed_)
        zone->OnSoldObjectEvent.RemoveListener(this, &ReportWorldItemSellAnalytics::OnSoldObject);
}

void ReportWorldItemSellAnalytics::OnSoldObject(engine::GameObject* soldObject) {
    if (!soldObject || !_trackedInstance) return;
    WorldItemObject* item = soldObject->GetComponent<WorldItemObject>();
    if (item && item->GetStoredInstance() == _trackedInstance) Report();
}

void ReportWorldItemSellAnalytics::Report() {
    engine::AnalyticsSdk::LogEvent(eventName);
    engine::Log::Info("Reported WO Sell |" + eventName + "|", this);
}

} // namespace game
