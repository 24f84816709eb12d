/*
 * Passes a build index to the shared loader; a refusal changes nothing.
 */
#include "game/journey/SceneLoaderMediator.h"

#include "game/journey/SceneLoader.h"

namespace game {

void SceneLoaderMediator::LoadScene(int sceneIndex) {
    (void)SceneLoader::TryLoadSceneStatic(sceneIndex);
}

} // namespace game
