/*
 * Starts, restarts and continues a run by calling the scene loader and the player, panel and
 * touch-button singletons. Each of those singletons may be absent from a scene, so each is tested
 * before use.
 */
#include "game/journey/GameController.h"

#include "game/journey/SceneLoader.h"
#include "game/player/Player.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/UIManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

void GameController::StartGame() {
    (void)SceneLoader::TryLoadSceneStatic("Game");
}

void GameController::RestartGame() {
    // Using the active scene's own index makes this restart whichever scene is running, not just
    // "Game".
    if (engine::Scene* active = engine::SceneManager::GetActiveScene())
        (void)SceneLoader::TryLoadSceneStatic(active->buildIndex());
}

void GameController::Start() {
    // The flag counts only in the editor; a build ignores it and goes on to the scene check.
    if (engine::Application::isEditor() && doNotShowAdInEditor) return;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (active && active->name() == "Game") engine::Log::Info("Try to show ad", this);
}

void GameController::Update() {
    // Debug keys, for every build: L restarts; J, in the same frame too, runs the player's death
    // (its health stays as it is).
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) RestartGame();
    if (engine::Input::GetKeyDown(engine::KeyCode::J))
        if (Player* p = Player::Instance()) p->HandleDeath();
}

void GameController::RespawnAndContinue() {
    // The three steps are independent: a missing player or panel does not keep the touch buttons
    // from being shown.
    if (Player* player = Player::Instance()) player->Respawn();
    if (UIManager* ui = UIManager::Instance())
        if (::game::GamePanel* panel = ui->GamePanel.Get()) panel->Show();
    if (MobileControl* buttons = MobileControl::Instane())
        buttons->Show();
    else
        engine::Log::Warning("Continue with no touch-button set in the scene", this);
}

} // namespace game
