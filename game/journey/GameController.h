#pragma once

#include "engine/core/Component.h"

namespace game {

// The run's flow in a scene: start the game from the menu, restart the scene, continue after
// death. One per scene; the newest wins and the slot is never cleared.
class GameController : public engine::Behaviour {
public:
    static GameController* Instance() { return instance_.Get(); }

    // Loads the scene "Game" (the menu panel's start button).
    void StartGame();
    // Loads the active scene again by its build index (the game-over panel's restart button).
    void RestartGame();
    // Respawns the player where they fell, then shows the game panel and the whole touch set
    // (the game-over panel's continue, once its advertisement counted).
    void RespawnAndContinue();

    void Awake() override { instance_.Reset(this); }

private:
    static inline engine::Ref<GameController> instance_;
};

} // namespace game
