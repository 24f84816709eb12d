#include "content/Content.h"
#include "content/PlayerTemplate.h"
// Interaction
#include "content/InteractionContent.h"
// Inventory
#include "content/InventoryContent.h"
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
// Sounds
#include "content/SoundContent.h"
// Screens
#include "content/ScreensContent.h"
// World objects
#include "content/WorldObjectsContent.h"
#include "content/WeaponsContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace content {

void BuildGameScene() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetLocalScale({200.0f, 1.0f, 600.0f});

    // Look: grass under a summer sky, a low sun and a light haze that hides the far end of the land.
    auto* groundRenderer = ground->AddComponent<engine::MeshRenderer>();
    groundRenderer->mesh = engine::PrimitiveType::Cube;
    groundRenderer->material()->color = {0.36f, 0.52f, 0.24f, 1.0f};
    // The look is the day's, which the clock blends from at nightfall.
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    ApplyDayLook(sun);
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogDensity(0.004f);

    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.0f, 1.8f, -6.0f});
    camera->transform()->SetRotation(engine::Quat::Euler(10.0f, 0.0f, 0.0f));

    // Player: solid ground to stand on, and the player on it, driving the main camera.
    ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    ground->AddComponent<engine::BoxCollider>();
    game::Player* player = PlacePlayer(camera, {0.0f, 0.55f, 0.0f}, 0.0f);

    // Interaction: the interact input, the router and its handlers, and usable objects.
    BuildInteraction(player);

    // Inventory: the hot bar, the stored world items and some loot by the start point.
    BuildInventory(player);

    // Level generator: the first section around the start and the generator that lays the land
    // ahead of it (before the journey, which then leaves its own straight rail off).
    game::LevelGenerator* level = BuildLevel(ground);
    KeepWorldItemsOnLand(*level);

    // Train: the track, the locomotive and loot by the track.
    game::Locomotive* locomotive = BuildJourney();
    // Day and night: the clock, its four looks and skies, the moons and the train's lit lamps.
    BuildClock(sun, locomotive);
    // Level generator: the town milestones, read from the locomotive.
    BuildTownDistanceDisplay(level);

    // Economy: the wallets, reserve ammunition, balance texts, and a trading table, bonds and a
    // shelf to use before the towns carry them.
    BuildEconomy();
    // World objects: a chest, the revolver and a bandage to pick up, and firewood.
    BuildWorldObjectsByTheStart();

    // Sounds: the named effects and the music, the sounds player, and birds beside the track.
    BuildSounds(locomotive);
    // Combat: the explosion resolver, the armour bar, a training dummy, dynamite, a campfire and
    // a zombie by the start.
    BuildCombat();
    // Combat: zombie groups, the zombie tables of the sections and the night spawner.
    BuildZombiePopulation(player);
    // Combat: the bullets' collisions, the turrets' manager and the manned turret's boxes.
    BuildWeapons(locomotive);
    // Screens: the heads-up display with the balances, the game-over panel and the touch set.
    BuildGameScreens();
}

} // namespace content
