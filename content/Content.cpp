#include "Content.h"

#include "Dravik/GameInputManager.h"
#include "GameAssets.h"
// Inventory
#include "InventoryContent.h"
#include "PlayerTemplate.h"
// Train
#include "TrainContent.h"
// Economy
#include "EconomyContent.h"
// Level generator
#include "LevelContent.h"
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
    // Inventory
    RegisterInventoryTemplates();
    RegisterInventoryScriptCommands();
    // Train
    RegisterTrainTemplates();
    // Economy
    RegisterEconomyTemplates();
    // Level generator
    RegisterLevelTemplates();
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuild("Boot", [](engine::Scene&) { BuildBootScene(); });
    engine::SceneManager::AddToBuild("Menu", [](engine::Scene&) { BuildMenuScene(); });
    engine::SceneManager::AddToBuild("Game", [](engine::Scene&) { BuildGameScene(); });
}

} // namespace content
