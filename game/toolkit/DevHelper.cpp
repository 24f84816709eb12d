/*
 * Reloads the active scene or loads a chosen one on a key press, from a single instance kept
 * across loads.
 */
#include "game/toolkit/DevHelper.h"

#include "game/toolkit/AppLifetimeInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace game {

void DevHelper::Awake() {
    // Tested before the claim, so a component about to be removed never takes the slot.
    if (settings.destroyOutOfEditor) {
        engine::Object::Destroy(this);
        return;
    }
    if (!ClaimAppLifetimeInstance(instance_, this)) return;
}

void DevHelper::Update() {
    if (instance_.Get() != this) return;
    // Reload wins when both keys go down in the same frame.
    if (engine::Input::GetKeyDown(sceneReloadKey)) {
        if (engine::Scene* active = engine::SceneManager::GetActiveScene())
            engine::SceneManager::LoadScene(active->buildIndex());
    } else if (engine::Input::GetKeyDown(sceneLoadKey)) {
        engine::SceneManager::LoadScene(sceneToLoadIndex);
    }
}

} // namespace game
