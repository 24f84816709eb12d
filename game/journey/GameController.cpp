#include "game/journey/GameController.h"

#include "game/player/Player.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

// The scene loader, which refuses a request while a load runs, joins with the boot hand-over;
// until then the engine's asynchronous load serves, with the same refusal here.
void GameController::StartGame() {
    if (engine::SceneManager::isLoading()) return;
    engine::SceneManager::LoadSceneAsync("Game");
}

void GameController::RestartGame() {
    if (engine::SceneManager::isLoading()) return;
    if (engine::Scene* active = engine::SceneManager::GetActiveScene())
        engine::SceneManager::LoadSceneAsync(active->buildIndex());
}

void GameController::RespawnAndContinue() {
    if (Player* player = Player::Instance()) player->Respawn();
    if (UIManager* ui = UIManager::Instance())
        if (::game::GamePanel* panel = ui->GamePanel.Get()) panel->Show();
    if (MobileControl* buttons = MobileControl::Instane())
        buttons->Show();
    else
        engine::Log::Warning("Continue with no touch-button set in the scene", this);
}

} // namespace game
