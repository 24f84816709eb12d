#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

// Shows "AD in N sec" on its panel while the interstitial countdown is at most `threshhold`
// seconds and the controller's switch is on; hides it otherwise (also with no controller).
class TimeUntilInterstitialPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> timePanel;
    engine::Ref<engine::Text> timeText;
    float threshhold = 4.0f;

    void Update() override;
};

} // namespace game
