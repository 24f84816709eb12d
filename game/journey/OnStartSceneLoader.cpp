/*
 * Starts one routine that keeps asking the scene loader until it accepts.
 */
#include "game/journey/OnStartSceneLoader.h"

#include "game/journey/SceneLoader.h"
#include "engine/core/Routine.h"

namespace game {

void OnStartSceneLoader::Start() {
    StartRoutine(HandOver());
}

engine::Routine OnStartSceneLoader::HandOver() {
    // The index must lie within the build's scenes, otherwise the loop below never ends.
    co_await engine::WaitForSeconds(initialDelay);
    while (!SceneLoader::TryLoadSceneStatic(sceneIndex)) co_await engine::WaitForSeconds(retryFrequency);
}

} // namespace game
