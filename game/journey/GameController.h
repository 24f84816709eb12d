#pragma once

#include "engine/core/Component.h"

namespace game {

class MenuCamera;
class Player;

// The run's flow in a scene: start the game from the menu, restart the scene, continue after
// death, and two debug keys (L restarts, J runs the player's death). One per scene; the newest
// wins and the slot is never cleared.
class GameController : public engine::Behaviour {
public:
    static GameController* Instance() { return instance_.Get(); }

    bool IsMobileDebug = false;               // read by nothing
    engine::Ref<game::MenuCamera> menuCamera; // read by nothing
    engine::Ref<game::Player> player;         // read by nothing
    // In the editor: no "Try to show ad" line at the first frame.
    bool doNotShowAdInEditor = false;

    // Loads the scene "Game" through the scene loader (the menu panel's start button).
    void StartGame();
    // Loads the active scene again by its build index (the game-over panel's restart button,
    // the key L); ignored while a load runs.
    void RestartGame();
    // Respawns the player where they fell, then shows the game panel and the whole touch set
    // (the game-over panel's continue, once its advertisement counted).
    void RespawnAndContinue();

    void Awake() override { instance_.Reset(this); }
    void Start() override;
    void Update() override;

private:
    static inline engine::Ref<GameController> instance_;
};

} // namespace game
