/*
 * Answers the base toggle's condition from the interstitial countdown; with no controller the
 * answer is false.
 */
#include "game/services/ToggleIfAdIsAboutToBeShown.h"

#include "game/services/AdsController.h"

namespace game {

bool ToggleIfAdIsAboutToBeShown::ParameterIsTrue() {
    const AdsController* ads = AdsController::Instance();
    return ads && ads->TimeUntilInterstitial() <= threshold;
}

} // namespace game
