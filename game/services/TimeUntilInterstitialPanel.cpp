/*
 * Polls the interstitial countdown each frame and lets one flag drive both the label and the
 * panel's visibility.
 */
#include "game/services/TimeUntilInterstitialPanel.h"

#include "game/services/AdsController.h"

#include <cmath>
#include <string>

namespace game {

void TimeUntilInterstitialPanel::Update() {
    const AdsController* ads = AdsController::Instance();
    // The null test must stay first: it guards the calls after it, and a true result guards the
    // use of ads below.
    const bool due = ads && ads->TimeUntilInterstitial() <= threshhold && ads->IsEnabled();
    if (due) {
        // The fraction dropped: 3.7 s reads 3, 0.4 s reads 0.
        const long long seconds = static_cast<long long>(std::trunc(ads->TimeUntilInterstitial()));
        if (engine::Text* text = timeText.Get()) text->SetText("AD in " + std::to_string(seconds) + " sec");
    }
    if (engine::GameObject* panel = timePanel.Get()) panel->SetActive(due);
}

} // namespace game
