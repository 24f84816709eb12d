/*
 * Static requests go to the one live loader, whose two TryLoadScene overloads check the request
 * before asking the engine for an asynchronous load. Both pass the resulting operation to Begin,
 * which marks the loader busy and starts a routine. That routine waits for the operation and then
 * clears the mark, so the next request can be taken.
 */
#include "game/journey/SceneLoader.h"

#include "game/toolkit/AppLifetimeInstance.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace game {

void SceneLoader::Awake() {
    ClaimAppLifetimeInstance(instance_, this, LaterCopy::RemovesComponent);
}

bool SceneLoader::TryLoadSceneStatic(int sceneIndex) {
    SceneLoader* loader = Instance();
    return loader && loader->TryLoadScene(sceneIndex);
}

bool SceneLoader::TryLoadSceneStatic(std::string_view sceneName) {
    SceneLoader* loader = Instance();
    return loader && loader->TryLoadScene(sceneName);
}

bool SceneLoader::TryLoadScene(int sceneIndex) {
    if (sceneIndex < 0 || _isLoading || sceneIndex >= engine::SceneManager::sceneCountInBuildSettings()) return false;
    return Begin(engine::SceneManager::LoadSceneAsync(sceneIndex));
}

bool SceneLoader::TryLoadScene(std::string_view sceneName) {
    if (_isLoading || engine::SceneManager::GetBuildIndexByName(sceneName) < 0) return false;
    return Begin(engine::SceneManager::LoadSceneAsync(sceneName));
}

bool SceneLoader::Begin(std::shared_ptr<engine::AsyncOperation> operation) {
    // The engine refuses too (a load it already runs): then so does the loader, and stays idle.
    if (!operation) return false;
    // Set before the routine starts, because the routine clears it: in the other order, a routine
    // that finished at once would leave the loader busy.
    _isLoading = true;
    StartRoutine(LoadSceneRoutine(std::move(operation)));
    return true;
}

engine::Routine SceneLoader::LoadSceneRoutine(std::shared_ptr<engine::AsyncOperation> operation) {
    co_await engine::WaitFor(operation);
    _isLoading = false;
}

} // namespace game
