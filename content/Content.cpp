#include "Content.h"

#include "Dravik/GameInputManager.h"
#include "GameAssets.h"
#include "PlayerTemplate.h"
#include "engine/EngineAssets.h"
#include "engine/core/SceneManager.h"

namespace content {

void ChooseInputMode(bool touch) {
    if (!touch) game::GameInputManager::StartInDesktopMode();
}

void RegisterAll() {
    engine::RegisterEngineAssetTypes();
    game::RegisterAssetTypes();
    // Player
    RegisterPlayerTemplate();
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuild("Boot", [](engine::Scene&) { BuildBootScene(); });
    engine::SceneManager::AddToBuild("Menu", [](engine::Scene&) { BuildMenuScene(); });
    engine::SceneManager::AddToBuild("Game", [](engine::Scene&) { BuildGameScene(); });
}

} // namespace content
