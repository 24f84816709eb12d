#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace game {

class ItemInstance;
class SellTrigger;
class WorldItemObject;

// Sends one analytics event when one particular world item is sold in one sell zone: the
// item instance it held at the first frame, that very instance and not an equal one.
class ReportWorldItemSellAnalytics : public engine::Behaviour {
public:
    ReportWorldItemSellAnalytics() { SetFramePhases(0); }

    std::string eventName;
    engine::Ref<WorldItemObject> worldItemObject;
    engine::Ref<SellTrigger> sellTrigger;

    void OnSoldObject(engine::GameObject* soldObject);
    // The event with no parameters, and the log line "Reported WO Sell |<name>|".
    void Report();

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ItemInstance> _trackedInstance;
    bool subscribed_ = false;
};

} // namespace game
