/*
 * Loads a scene by name directly through the engine, or reloads the active one.
 */
#include "game/journey/SceneLoadingFunctions.h"

#include "game/economy/MoneyWallet.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

void SceneLoadingFunctions::LoadScene(std::string_view sceneName) {
    engine::SceneManager::LoadScene(sceneName);
}

void SceneLoadingFunctions::ReloadScene() {
    // A missing wallet does not stop the reload; with no active scene, only the wallet is read
    // again.
    if (MoneyWallet* money = MoneyWallet::Instance()) money->ReLoad();
    if (engine::Scene* active = engine::SceneManager::GetActiveScene())
        engine::SceneManager::LoadScene(active->name());
}

} // namespace game
