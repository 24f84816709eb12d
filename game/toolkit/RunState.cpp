/*
 * Drives the reset from one constant table of mutable statics, where a row carries either a
 * function that puts the static back or a reason for leaving it alone. ResetRunState walks the
 * table, calls each distinct function once, then resets the physics settings and the analytics and
 * advertisement SDKs. Class templates register their reset functions in a separate list through
 * ResetWithRunState, and the table reaches that list through RunTemplateResets. RunStatics exposes
 * the same table, so what is reported and what is run come from one source.
 */
#include "game/toolkit/RunState.h"

#include "engine/physics/Physics.h"
#include "game/economy/BondsWallet.h"
#include "game/economy/MoneyWallet.h"
#include "game/economy/SellTrigger.h"
#include "game/items/ItemConfigLocator.h"
#include "game/journey/Locomotive.h"
#include "game/combat/DamageHandler.h"
#include "game/player/HealingManager.h"
#include "game/player/PlayerArmorInventory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/presentation/SettingsManager.h"
#include "game/services/AdsManager.h"
#include "engine/services/AdsSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/toolkit/CheatingManger.h"
#include "game/toolkit/GameInputManager.h"
#include "game/world/SpawnersActivator.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

// The resets that class templates add for their own statics, one per instantiation in use.
std::vector<void (*)()>& TemplateResets() {
    // A function-local static is built on first use, so a registration made while other files'
    // statics are still being initialised finds a constructed vector. At namespace scope the
    // vector could be reached before its own constructor had run. The reset must not clear this
    // list: a hook is registered once per instantiation and would not come back.
    static std::vector<void (*)()> resets;
    return resets;
}

// Runs the hooks in the order they were registered. The language does not fix that order across
// source files, so a hook must not rely on another having run first. Two table rows name this
// function, yet one ResetRunState calls it once. With no hook registered it does nothing.
void RunTemplateResets() {
    // A hook must not register another one: push_back could reallocate the vector and invalidate
    // the iterators of this loop.
    for (auto reset : TemplateResets())
        reset();
}

// A wrapper is needed because the table stores functions without parameters, while the setter
// takes the value to restore.
void ForgetCheating() {
    CheatingManger::SetCheatingEnabled(false);
}

// Both events are emptied together, so this one function serves two table rows. An object that
// still wants either event afterwards has to subscribe again.
void ForgetLocomotiveListeners() {
    Locomotive::OnStartControlEvent.RemoveAllListeners();
    Locomotive::OnStopControlEvent.RemoveAllListeners();
}

// Money and bonds each own a set of the wallet template's statics, so both need a call. A wallet
// type added later needs its own line here, since the table names the template's statics once and
// not per type.
void ForgetWallets() {
    MoneyWallet::ResetForTests();
    BondsWallet::ResetForTests();
}

// A value kept from a run that reached frame 5000 would otherwise lie thousands of frames ahead of
// a count that starts again near 0.
void ForgetActivatorTurns() {
    SpawnersActivator::nextFreeFrame_ = 0; // the frame count starts again with the run
}

// Serves two rows that belong to different classes. Both calls run when the first of those rows is
// met, and the second row is then skipped.
void ForgetPlayerBonuses() {
    PlayerController::ResetMoveSpeedMultiplierConfig();
    PlayerHealth::ResetRunState();
}

// Builds a row with an empty reason and a function to call. The function has to work with no scene
// loaded. Statics that are put back together should pass the same pointer, because ResetRunState
// recognises shared work by comparing pointers; two different wrappers around one call would run
// it twice.
constexpr RunStatic Reset(std::string_view file, std::string_view name, void (*reset)()) {
    return {file, name, {}, reset};
}
// Builds the opposite kind of row: the null function makes ResetRunState pass over it. The string
// views refer to the caller's characters without copying them, so the arguments need static
// storage, as string literals and kWeakHandle have.
constexpr RunStatic Kept(std::string_view file, std::string_view name, std::string_view because) {
    return {file, name, because, nullptr};
}

// An Instance slot or a locator field: it reads none once its object is gone, and every object
// is gone whenever the reset runs (before the first scene, after the last, between tests).
constexpr std::string_view kWeakHandle = "a weak handle: reads none once its object is gone";

// Each static in the order of the game's subsystems, with the call that puts it back.
constexpr RunStatic kRunStatics[] = {
    // Foundation toolkit
    Reset("game/toolkit/GameInputManager.h", "OnInputUpdatedEvent", &GameInputManager::ResetForTests),
    Reset("game/toolkit/GameInputManager.h", "instance_", &GameInputManager::ResetForTests),
    Reset("game/toolkit/GameInputManager.h", "_pcInputDetected", &GameInputManager::ResetForTests),
    Reset("game/toolkit/CheatingManger.h", "_cheatingEnabled", &ForgetCheating),
    Reset("game/toolkit/StaticObjectsRegistry.h", "OnRegistryUpdatedEvent", &RunTemplateResets),
    Reset("game/toolkit/StaticObjectsRegistry.h", "_objectsList", &RunTemplateResets),
    Kept("game/toolkit/RunState.cpp", "resets", "names the templates' reset functions, not state of a run"),
    Kept("game/toolkit/InputModesGlobalBehaviour.h", "_instance", kWeakHandle),
    Kept("game/toolkit/CursorLocked.h", "instance_", kWeakHandle),
    Kept("game/toolkit/CursorVisible.h", "instance_", kWeakHandle),
    Kept("game/toolkit/DevHelper.h", "instance_", kWeakHandle),
    Kept("game/toolkit/NonStaticFunctions.h", "instance_", kWeakHandle),
    // Interaction
    Kept("game/interaction/PlayerCrosshair.h", "instance_", kWeakHandle),
    Kept("game/interaction/MouseData.h", "instance_", kWeakHandle),
    Kept("game/interaction/SingleClickInteractionHandler.h", "instance_", kWeakHandle),
    Kept("game/interaction/MultipleClicksInteractionHandler.h", "instance_", kWeakHandle),
    Kept("game/interaction/HoldToInteractionHandler.h", "instance_", kWeakHandle),
    Kept("game/interaction/HoldBeforeInteractionHandler.h", "instance_", kWeakHandle),
    // Items
    Reset("game/items/ItemConfigLocator.cpp", "t", &ItemConfigLocator::ResetForTests),
    Kept("game/items/ItemsContainerItemInstance.cpp", "loadDepth",
         "the nesting of the bag read under way, back to 0 when each read returns"),
    Kept("game/items/WorldItemsSaveLoad.h", "changes_",
         "a change counter that only grows; a saver compares it with the count it last wrote"),
    // Player
    Reset("game/player/PlayerController.h", "MoveSpeedMultiplierConfig", &ForgetPlayerBonuses),
    Reset("game/player/PlayerHealth.h", "AutoReviveConfig", &ForgetPlayerBonuses),
    Kept("game/player/Player.h", "instance_", kWeakHandle),
    Kept("game/player/PlayerHands.h", "instance_", kWeakHandle),
    Kept("game/player/PlayerAttackTrigger.h", "instance_", kWeakHandle),
    Kept("game/player/PlayerInteract.h", "instance_", kWeakHandle),
    Kept("game/player/HealingManager.h", "instance_", kWeakHandle),
    Reset("game/player/HealingManager.h", "OnHealingStartedEvent", &HealingManager::ResetStatics),
    Reset("game/player/HealingManager.h", "OnHealingFinishedEvent", &HealingManager::ResetStatics),
    Reset("game/player/HealingManager.h", "OnHealingStoppedEvent", &HealingManager::ResetStatics),
    Reset("game/player/HealingManager.h", "OnHealingProgressUpdatedEvent", &HealingManager::ResetStatics),
    Kept("game/player/PlayerData.h", "instance_", kWeakHandle),
    Kept("game/player/PlayerData.h", "playerTransform_", kWeakHandle),
    Kept("game/player/PlayerData.h", "handObject_", kWeakHandle),
    Kept("game/player/PlayerData.h", "playerCollider_", kWeakHandle),
    Kept("game/player/PlayerData.h", "playerCamera_", kWeakHandle),
    Kept("game/player/PlayerData.h", "playerVisualsRotator_", kWeakHandle),
    Kept("game/player/PlayerData.h", "inventoryPresenter_", kWeakHandle),
    Kept("game/player/PlayerData.h", "selectedVolumeController_", kWeakHandle),
    Kept("game/player/PlayerData.h", "containersManager_", kWeakHandle),
    Reset("game/player/PlayerArmorInventory.h", "OnUpdatedEvent", &PlayerArmorInventory::ResetRunState),
    Kept("game/player/PlayerArmorInventory.h", "Instance", kWeakHandle),
    // Combat
    Reset("game/combat/DamageHandler.h", "OnDamageAppliedEvent", &DamageHandler::ResetRunState),
    Kept("game/combat/ExplosionsCreator.h", "Instance", kWeakHandle),
    Kept("game/combat/AiGroupsOrganizer.h", "instance_", kWeakHandle),
    Kept("game/combat/BulletPool.h", "instance_", kWeakHandle),
    Kept("game/combat/PlayerTurretsControlManager.h", "instance_", kWeakHandle),
    // World generation
    Kept("game/world/LevelGenerator.h", "instance_", kWeakHandle),
    Reset("game/world/SpawnersActivator.h", "nextFreeFrame_", &ForgetActivatorTurns),
    Kept("game/world/ZombiesToSpawnRegistry.h", "instance_", kWeakHandle),
    // Journey
    Reset("game/journey/Locomotive.h", "OnStartControlEvent", &ForgetLocomotiveListeners),
    Reset("game/journey/Locomotive.h", "OnStopControlEvent", &ForgetLocomotiveListeners),
    Kept("game/journey/Locomotive.h", "instance_", kWeakHandle),
    Kept("game/journey/TimeManager.h", "instance_", kWeakHandle),
    Kept("game/journey/GameController.h", "instance_", kWeakHandle),
    Kept("game/journey/SceneLoader.h", "instance_", kWeakHandle),
    // Economy
    // One set per wallet type (money, bonds): the template's statics.
    Reset("game/economy/AppLifetimeWallet.h", "OnBalanceUpdatedEvent", &ForgetWallets),
    Reset("game/economy/AppLifetimeWallet.h", "instance_", &ForgetWallets),
    Reset("game/economy/SellTrigger.h", "_costMultiplier", &SellTrigger::ResetForTests),
    Reset("game/economy/SellTrigger.h", "sold_", &SellTrigger::ResetForTests),
    Kept("game/economy/PlayerStatsManager.h", "instance_", kWeakHandle),
    // Presentation
    Reset("game/presentation/SettingsManager.h", "OnSettingsChangedEvent", &SettingsManager::ResetForTests),
    Reset("game/presentation/SettingsManager.h", "OnSettingsLoadedEvent", &SettingsManager::ResetForTests),
    Reset("game/presentation/SettingsManager.h", "_initialized", &SettingsManager::ResetForTests),
    Reset("game/presentation/SettingsManager.h", "_sensitivity", &SettingsManager::ResetForTests),
    Reset("game/presentation/SettingsManager.h", "_volume", &SettingsManager::ResetForTests),
    Reset("game/presentation/SettingsManager.h", "_graphicsProfileID", &SettingsManager::ResetForTests),
    Kept("game/presentation/UIManager.h", "instance_", kWeakHandle),
    Kept("game/presentation/MobileControl.h", "instance_", kWeakHandle),
    Kept("game/presentation/ViewSetupController.h", "instance_", kWeakHandle),
    Kept("game/presentation/AudioManager.h", "instance_", kWeakHandle),
    Kept("game/presentation/SoundsPlayer.h", "instance_", kWeakHandle),
    Kept("game/presentation/CameraModeManager.h", "instance_", kWeakHandle),
    // Services
    Kept("game/services/AnalyticsManager.h", "instance_", kWeakHandle),
    Reset("game/services/AdsManager.h", "OnRewardedAdCompleted", &AdsManager::ResetForTests),
    Reset("game/services/AdsManager.h", "OnRewardedAdImpressionEvent", &AdsManager::ResetForTests),
    Reset("game/services/AdsManager.h", "OnInterstitialAdImpressionEvent", &AdsManager::ResetForTests),
    Reset("game/services/AdsManager.h", "OnBannerAdImpressionEvent", &AdsManager::ResetForTests),
    Kept("game/services/AdsManager.h", "instance_", kWeakHandle),
    Kept("game/services/AdsController.h", "instance_", kWeakHandle),
    // Content
    Kept("content/CombatContent.cpp", "controller",
         "the zombies' animator states and poses, built once and the same every run"),
    Kept("content/WeaponsContent.cpp", "revolverStates",
         "the revolver's animator states and poses, built once and the same every run"),
    Kept("content/WeaponsContent.cpp", "shovelStates",
         "the shovel's animator states and poses, built once and the same every run"),
    Kept("content/ScriptCommands.cpp", "entries",
         "the script commands, values, states and reports content registers; the same every run"),
    Kept("content/ScriptCommands.cpp", "done", "the built-in script commands, registered once"),
    Kept("content/ScriptCommands.cpp", "running",
         "the script runner of the command running now; set only while it runs"),
    Kept("content/PlayerTemplate.cpp", "frictionMat",
         "a weak handle to a physics material, made again once gone"),
    Kept("content/PlayerTemplate.cpp", "noFrictionMat",
         "a weak handle to a physics material, made again once gone"),
    Kept("content/TrainContent.cpp", "material",
         "a weak handle to the coal bunker's smooth physics material, made again once gone"),
};

} // namespace

// Weak handles are not cleared here, so a call made while a scene is still loaded would leave
// those slots pointing at live objects. The list of functions already run is local, so a second
// call does the full reset again.
void ResetRunState() {
    // Several statics share one reset; each runs once, in the order of the list.
    std::vector<void (*)()> ran;
    for (const RunStatic& s : kRunStatics) {
        // The null test comes first, so kept rows never reach the search. As an example, six rows
        // name SettingsManager::ResetForTests: the first calls it and records the pointer, and the
        // other five find it in the list and are skipped.
        if (!s.reset || std::find(ran.begin(), ran.end(), s.reset) != ran.end()) continue;
        s.reset();
        ran.push_back(s.reset);
    }
    // The engine's settings a run may change: gravity, trigger queries and the layer matrix.
    engine::Physics::ResetSettings();
    // The services stand-ins: the events sent, the advertisement on screen and its test hooks.
    engine::AnalyticsSdk::ResetForTests();
    // The rows cover statics of game/ and content/, so SDK state needs an explicit call.
    // AdsManager's own statics have already been put back by the loop at this point.
    engine::AdsSdk::ResetForTests();
}

// The span views the table itself, which has static storage, so it stays valid for the whole
// program and nothing is copied. Rows keep the table's order, and the same function may appear in
// several of them.
std::span<const RunStatic> RunStatics() {
    return kRunStatics;
}

// Duplicates are not checked: a function registered twice runs twice, because the once-only rule
// in ResetRunState applies to table rows and not to this list. The pointer must not be null, since
// RunTemplateResets calls it untested. A registration made after a reset takes effect from the
// next one.
bool ResetWithRunState(void (*reset)()) {
    TemplateResets().push_back(reset);
    return true;
}

} // namespace game
