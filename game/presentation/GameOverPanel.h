#pragma once

#include "game/presentation/Panel.h"
#include "engine/ui/Text.h"

namespace game {

// Shown one second after the player dies. The travelled-distance text and the continue and
// restart buttons are wired with the game controller, the locomotive and the advertising.
class GameOverPanel : public Panel {
public:
    engine::Ref<engine::Text> distanceText;
};

} // namespace game
