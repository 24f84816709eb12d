#include "content/Content.h"

#include "game/toolkit/GameInputManager.h"
#include "game/toolkit/GameAssets.h"
// Inventory
#include "content/InventoryContent.h"
#include "content/PlayerTemplate.h"
// Train
#include "content/TrainContent.h"
// Day and night
#include "content/ClockContent.h"
// Combat
#include "content/CombatContent.h"
// Economy
#include "content/EconomyContent.h"
// Level generator
#include "content/LevelContent.h"
// Banks
#include "content/BankContent.h"
// Sounds
#include "content/SoundContent.h"
// Screens
#include "content/ScreensContent.h"
// World objects
#include "content/WorldObjectsContent.h"
#include "content/WeaponsContent.h"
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
    RegisterPlayerScriptCommands();
    // Inventory
    RegisterInventoryTemplates();
    RegisterInventoryScriptCommands();
    // Train
    RegisterTrainTemplates();
    RegisterTrainScriptCommands();
    // Day and night
    RegisterClockScriptCommands();
    // Combat
    RegisterCombatTemplates();
    RegisterWeaponTemplates();
    RegisterWeaponScriptCommands();
    // Economy
    RegisterEconomyTemplates();
    RegisterEconomyScriptCommands();
    // Level generator
    RegisterLevelTemplates();
    // Banks (after the inventory, combat and land templates they build on)
    RegisterBankTemplates();
    RegisterBankScriptCommands();
    // Sounds
    RegisterSoundTemplates();
    // Screens
    RegisterScreensTemplates();
    RegisterScreensScriptCommands();
    // World objects
    RegisterWorldObjectTemplates();
    RegisterWorldObjectScriptCommands();
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuild("Boot", [](engine::Scene&) { BuildBootScene(); });
    engine::SceneManager::AddToBuild("Menu", [](engine::Scene&) { BuildMenuScene(); });
    engine::SceneManager::AddToBuild("Game", [](engine::Scene&) { BuildGameScene(); });
}

} // namespace content
