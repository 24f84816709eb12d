#pragma once

#include "game/presentation/Panel.h"
#include "game/services/IAdCompletionListener.h"
#include "engine/ui/Text.h"

namespace game {

// Shown one second after the player dies: the distance reached, continue (after a rewarded
// advertisement) and restart.
class GameOverPanel : public Panel, public IAdCompletionListener {
public:
    engine::Ref<engine::Text> distanceText;

    // Button targets.
    // Asks for a rewarded advertisement on the panel's behalf; the wrapper decides whether and
    // when it counts.
    void Continue();
    void RestartGame();

    void OnAdStarted() override {}
    // Respawns the player and shows the game panel and touch set, then hides this panel.
    void OnShownCounted() override;

    // Each time it is shown: the locomotive's distance in whole metres ("12m"; "0m" without one).
    void OnEnable() override;
};

} // namespace game
