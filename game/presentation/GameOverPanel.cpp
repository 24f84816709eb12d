/*
 * Turns the panel's buttons into calls on the advertising wrapper and the game controller, logging
 * a warning when the one needed is absent. Continue only asks for the advertisement; the respawn
 * waits until OnShownCounted is called back.
 */
#include "game/presentation/GameOverPanel.h"

#include "game/journey/GameController.h"
#include "game/journey/Locomotive.h"
#include "game/services/AdsManager.h"
#include "engine/core/Log.h"

#include <cmath>
#include <string>

namespace game {

void GameOverPanel::OnEnable() {
    const Locomotive* train = Locomotive::Instance();
    // The distance is cut, not rounded: 12.9 becomes 12.0 and shows as "12m".
    const double metres = train ? std::trunc(static_cast<double>(train->GetCurrentDistance())) : 0.0;
    if (engine::Text* text = distanceText.Get())
        text->SetText(std::to_string(static_cast<long long>(metres)) + "m");
}

void GameOverPanel::Continue() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardedVideo(this);
    else
        engine::Log::Warning("Continue pressed with no advertising wrapper in the game", this);
}

void GameOverPanel::OnShownCounted() {
    if (GameController* controller = GameController::Instance())
        controller->RespawnAndContinue();
    else
        engine::Log::Warning("Continue counted with no game controller in the scene", this);
    // The panel hides whether or not a controller was found.
    Hide();
}

void GameOverPanel::RestartGame() {
    if (GameController* controller = GameController::Instance())
        controller->RestartGame();
    else
        engine::Log::Warning("Restart pressed with no game controller in the scene", this);
}

} // namespace game
