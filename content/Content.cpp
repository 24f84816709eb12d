#include "Content.h"

#include "GameAssets.h"
#include "PlayerTemplate.h"
#include "engine/EngineAssets.h"
#include "engine/core/SceneManager.h"

namespace content {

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
