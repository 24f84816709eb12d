#include "content/WeaponsContent.h"

#include "content/Build.h"
#include "content/ScriptCommands.h"
#include "content/SoundContent.h"

#include "game/combat/Bandage.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/ZombieAI.h"
#include "game/economy/PlayerStatsManager.h"
#include "game/items/RevolverItemInstance.h"
#include "game/items/inventory/InventoryModel.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/InventorySlotData.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/player/PlayerData.h"
#include "game/presentation/GamePanel.h"
#include "game/presentation/Toolbar.h"
#include "game/presentation/UIManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletPool.h"
#include "game/combat/PlayerControlledTurret.h"
#include "game/combat/PlayerTurretRotationController.h"
#include "game/combat/PlayerTurretShootingController.h"
#include "game/combat/PlayerTurretsControlManager.h"
#include "game/combat/Revolver.h"
#include "game/combat/Sack.h"
#include "game/combat/Shovel.h"
#include "game/combat/ToolData.h"
#include "game/combat/Turret.h"
#include "game/combat/TurretBulletsContainer.h"
#include "game/combat/TurretBulletsDetector.h"
#include "game/combat/TurretTargetsScanner.h"
#include "game/combat/Weapon.h"
#include "game/combat/WeaponSway.h"
#include "game/interaction/Interactive.h"
#include "game/journey/Locomotive.h"
#include "game/items/Item3DView.h"
#include "game/items/ItemConfig.h"
#include "game/items/RevolverItemConfig.h"
#include "game/items/WorldItemObject.h"
#include "game/player/PlayerAttackTrigger.h"
#include "game/player/PlayerHands.h"
#include "game/presentation/CustomViewSetup.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

#include <initializer_list>
#include <string_view>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;

const Color kGunMetal{0.18f, 0.18f, 0.2f};
const Color kBluedSteel{0.28f, 0.3f, 0.34f};
const Color kWalnut{0.38f, 0.22f, 0.12f};
const Color kFlash{1.0f, 0.85f, 0.35f};
const Color kOliveDrab{0.3f, 0.34f, 0.2f};
const Color kShovelSteel{0.5f, 0.5f, 0.52f};
const Color kAshHandle{0.62f, 0.48f, 0.3f};
const Color kBurlap{0.66f, 0.55f, 0.36f};
const Color kLinen{0.93f, 0.9f, 0.82f};
const Color kCrateGreen{0.25f, 0.32f, 0.2f};
const Color kBrassRound{0.8f, 0.62f, 0.25f};

// The rounds: the revolver's puts three in a walker's body (one in the head); the automatic
// turret's ten pellets of a shot fly together and strike together, 50 a shot; the manned
// turret's heavy rounds, five a second, four to a walker.
// They weigh next to nothing, so a round that strikes loot (the coal in the bunker behind the
// turret) never knocks it about.
struct BulletKind {
    const char* name;
    float damage;
    float size;
    float mass;
};
constexpr BulletKind kRevolverBullet{"Bullet", 40.0f, 0.03f, 0.001f};
constexpr BulletKind kTurretPellet{"TurretBullet", 5.0f, 0.025f, 0.0005f};
constexpr BulletKind kHeavyBullet{"HeavyBullet", 25.0f, 0.04f, 0.002f};

// The revolver: a shot every 0.6 s, a reload as long as its rattle (1.2 s).
constexpr float kRevolverFireRate = 0.6f;
constexpr float kRevolverBulletSpeed = 120.0f;
// The shovel: a swing a second, 35 a blow.
constexpr float kShovelDamage = 35.0f;
constexpr float kShovelSwing = 0.6f;

engine::AudioClip* Effect(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("Sounds/Effects/") + name);
}

game::ToolData* ToolNamed(const char* name) {
    return engine::Resources::Load<game::ToolData>(std::string("ToolData/") + name);
}

engine::AudioSource* Source(GameObject& go, engine::AudioClip* clip, bool loop, float volume) {
    auto* source = go.AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->loop = loop;
    source->playOnAwake = false;
    source->volume = volume;
    source->spatialBlend = 1.0f;
    source->minDistance = 3.0f;
    source->maxDistance = 90.0f;
    source->outputAudioMixerGroup = EffectsGroup();
    return source;
}

// A melee hit box: a trigger riding on the player's body (a trigger is no part of the body's
// shape, so it neither weighs nor pushes), meeting the zombies' hitbox bodies.
engine::BoxCollider* HitBox(GameObject& go, glm::vec3 center, glm::vec3 size) {
    go.SetLayer(Layer("Ignore Raycast"));
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(center);
    box->SetSize(size);
    return box;
}

// ---- Bullets ----

void BuildBullet(GameObject& root, const BulletKind& kind) {
    root.name = kind.name;
    root.SetLayer(Layer("Bullet"));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(kind.mass);
    // They fly straight, so a turret's aim point is where they land.
    body->SetUseGravity(false);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    root.AddComponent<engine::SphereCollider>()->SetRadius(kind.size * 0.5f);
    Part(root, "Tracer", PrimitiveType::Sphere, glm::vec3(0.0f), {kind.size, kind.size, kind.size * 4.0f}, kFlash,
         false);
    auto* bullet = root.AddComponent<game::Bullet>();
    bullet->lifeTime = 3.0f;
    bullet->damage = kind.damage;
}

// ---- Hand views ----

// A revolver held out in front: barrel along +z, the cylinder behind it, the grip below. The
// animator kicks it up at each shot (the flash, hidden in the barrel, comes out of the muzzle for
// the instant of the shot) and tips it aside to turn the cylinder during a reload.
engine::AnimatorController* RevolverAnimator() {
    static engine::AnimatorController* revolverStates = [] {
        auto* c = engine::AnimatorController::Create("Animators/Revolver");
        for (const char* trigger : {"idle", "shot", "reload"})
            c->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        // The flash waits inside the frame and comes out past the muzzle for the instant of a shot.
        const glm::vec3 rest{0.0f}, flashIn{0.0f, 0.03f, -0.03f}, flashOut{0.0f, 0.035f, 0.19f};
        auto& idle = c->AddState("idle", 2.0f, true);
        // A breath of a bob that never tips the barrel off the aim.
        idle.AddTrack("Gun").Key(0.0f, rest, {0, 0, 0}).Key(1.0f, {0.0f, -0.003f, 0.0f}, {0, 0, 0}).Key(2.0f, rest, {0, 0, 0});
        idle.AddTrack("Gun/Flash").Key(0.0f, flashIn, {}).Key(2.0f, flashIn, {});
        auto& shot = c->AddState("shot", 0.3f);
        shot.AddTrack("Gun")
            .Key(0.0f, rest, {0, 0, 0})
            .Key(0.05f, {0.0f, 0.01f, -0.04f}, {-28, 0, 0})
            .Key(0.3f, rest, {0, 0, 0});
        shot.AddTrack("Gun/Flash").Key(0.0f, flashOut, {}).Key(0.06f, flashOut, {}).Key(0.07f, flashIn, {}).Key(
            0.3f, flashIn, {});
        auto& reload = c->AddState("reload", 1.2f);
        reload.AddTrack("Gun")
            .Key(0.0f, rest, {0, 0, 0})
            .Key(0.25f, {-0.04f, -0.03f, 0.0f}, {-20, 0, 60})
            .Key(0.95f, {-0.04f, -0.03f, 0.0f}, {-20, 0, 60})
            .Key(1.2f, rest, {0, 0, 0});
        reload.AddTrack("Gun/Cylinder").Key(0.0f, {0.0f, 0.035f, -0.01f}, {0, 0, 0}).Key(
            0.95f, {0.0f, 0.035f, -0.01f}, {0, 0, 720});
        reload.AddTrack("Gun/Flash").Key(0.0f, flashIn, {}).Key(1.2f, flashIn, {});
        c->AddTransition("Any", "shot").When("shot");
        c->AddTransition("Any", "reload").When("reload").BlendOver(0.1f);
        auto& toIdle = c->AddTransition("Any", "idle").When("idle").BlendOver(0.1f);
        toIdle.CanTransitionToSelf = true;
        c->AddTransition("shot", "idle").AfterExitTime();
        c->AddTransition("reload", "idle").AfterExitTime().BlendOver(0.1f);
        c->Build();
        return c;
    }();
    return revolverStates;
}

void BuildRevolverView(GameObject& root, game::Item3DView& view) {
    GameObject* toolObject = Empty(root, "Revolver");
    auto* animator = toolObject->AddComponent<engine::Animator>();
    animator->SetController(RevolverAnimator());
    GameObject* gun = Empty(*toolObject, "Gun");
    Part(*gun, "Barrel", PrimitiveType::Cylinder, {0.0f, 0.035f, 0.07f}, {0.022f, 0.07f, 0.022f}, kBluedSteel, false,
         {90.0f, 0.0f, 0.0f});
    Part(*gun, "Frame", PrimitiveType::Cube, {0.0f, 0.03f, -0.03f}, {0.03f, 0.05f, 0.08f}, kGunMetal, false);
    Part(*gun, "Cylinder", PrimitiveType::Cylinder, {0.0f, 0.035f, -0.01f}, {0.045f, 0.025f, 0.045f}, kBluedSteel,
         false, {90.0f, 0.0f, 0.0f});
    Part(*gun, "Grip", PrimitiveType::Cube, {0.0f, -0.02f, -0.07f}, {0.026f, 0.08f, 0.035f}, kWalnut, false,
         {-18.0f, 0.0f, 0.0f});
    Part(*gun, "Hammer", PrimitiveType::Cube, {0.0f, 0.065f, -0.065f}, {0.01f, 0.02f, 0.015f}, kGunMetal, false);
    // Inside the frame until a shot brings it out.
    Part(*gun, "Flash", PrimitiveType::Sphere, {0.0f, 0.03f, -0.03f}, {0.026f, 0.026f, 0.06f}, kFlash, false);
    GameObject* muzzle = Empty(*gun, "Muzzle", {0.0f, 0.035f, 0.16f});

    auto* revolver = toolObject->AddComponent<game::Revolver>();
    revolver->Data = ToolNamed("Revolver");
    revolver->item3DView = &view;
    revolver->fireRate = kRevolverFireRate;
    revolver->shotAudioSource = Source(*toolObject, nullptr, false, 0.9f);
    revolver->reloadAudioSource = Source(*toolObject, nullptr, false, 0.6f);
    revolver->fireClips = {Effect("RevolverShot")};
    revolver->reloadAudioClip = Effect("RevolverReload");
    revolver->bulletPrefab = {kRevolverBullet.name};
    revolver->muzzle = muzzle->transform();
    revolver->bulletSpeed = kRevolverBulletSpeed;
    revolver->ammoType = game::AmmoType::Revolver;
    revolver->animator = animator;
    revolver->projectilesInOneShot = 1;
    revolver->useSpread = true;
    revolver->spreadAngle = 0.4f;
    // The gun lags a little behind the view as it turns.
    auto* sway = toolObject->AddComponent<game::WeaponSway>();
    sway->weaponTransform = gun->transform();
    sway->swayAmount = 0.004f;
    sway->maxSwayAmount = 0.2f;
    sway->swaySmooth = 20.0f;
    sway->swaySmoothCounteraction = 1.5f;
    // Straight, so the gun settles back on the aim rather than creeping the last bit.
    sway->swayCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    toolObject->SetActive(false);
}

// The shovel held at the right, blade down and forward; a swing chops it down across the view.
// Its hit box opens with the swing and the swing's end closes it (HideAttackTrigger).
engine::AnimatorController* ShovelAnimator() {
    static engine::AnimatorController* shovelStates = [] {
        auto* c = engine::AnimatorController::Create("Animators/Shovel");
        c->AddParameter("swing", engine::AnimatorParameterType::Trigger);
        c->AddParameter("swing body", engine::AnimatorParameterType::Trigger);
        c->AddState("idle", 1.0f, true).AddTrack("Spade").Key(0.0f, glm::vec3(0.0f), {0, 0, 0});
        for (const char* name : {"swing", "swing body"}) {
            auto& swing = c->AddState(name, kShovelSwing);
            swing.AddTrack("Spade")
                .Key(0.0f, glm::vec3(0.0f), {0, 0, 0})
                .Key(0.15f, {0.02f, 0.08f, -0.05f}, {-55, 10, 0})
                .Key(0.3f, {-0.06f, -0.04f, 0.12f}, {50, -25, 0})
                .Key(kShovelSwing, glm::vec3(0.0f), {0, 0, 0});
            swing.AddEvent(0.45f, "HideAttackTrigger");
            c->AddTransition("Any", name).When(name);
            c->AddTransition(name, "idle").AfterExitTime().BlendOver(0.1f);
        }
        c->Build();
        return c;
    }();
    return shovelStates;
}

void BuildShovelView(GameObject& root, game::Item3DView& view) {
    GameObject* toolObject = Empty(root, "Shovel");
    auto* animator = toolObject->AddComponent<engine::Animator>();
    animator->SetController(ShovelAnimator());
    GameObject* spade = Empty(*toolObject, "Spade");
    Part(*spade, "Handle", PrimitiveType::Cylinder, {0.0f, 0.05f, 0.0f}, {0.025f, 0.2f, 0.025f}, kAshHandle, false,
         {35.0f, 0.0f, 0.0f});
    Part(*spade, "Grip", PrimitiveType::Cube, {0.0f, 0.22f, -0.12f}, {0.09f, 0.02f, 0.02f}, kAshHandle, false);
    Part(*spade, "Blade", PrimitiveType::Cube, {0.0f, -0.13f, 0.14f}, {0.13f, 0.16f, 0.012f}, kShovelSteel, false,
         {35.0f, 0.0f, 0.0f});
    // Reaches a little over a metre ahead of the eyes.
    GameObject* reach = Empty(*toolObject, "Hit Box");
    engine::BoxCollider* box = HitBox(*reach, {0.0f, 0.0f, 0.6f}, {0.7f, 0.9f, 1.2f});
    auto* hit = reach->AddComponent<game::PlayerAttackTrigger>();
    hit->triggerCollider = box;
    hit->audioSource = Source(*reach, Effect("ShovelHit"), false, 0.9f);

    auto* shovel = toolObject->AddComponent<game::Shovel>();
    shovel->Data = ToolNamed("Shovel");
    shovel->item3DView = &view;
    shovel->animator = animator;
    shovel->attackRate = 1.0f;
    shovel->audioSource = Source(*toolObject, nullptr, false, 0.8f);
    shovel->wooshClip = Effect("ShovelWoosh");
    shovel->attackTrigger = hit;
    shovel->damage = kShovelDamage;
    shovel->attackDuration = 0.3f;
    shovel->firstPersonAnimationTrigger = "swing";
    shovel->thirdPersonAnimationTrigger = "swing body";
    toolObject->SetActive(false);
}

// The loot sack held up in front, its fill written on it. It hangs on the player's own hand:
// the sack is carried from the start, with no item of its own to hold.
void BuildSackInHand(GameObject& hand, game::PlayerHands& hands) {
    GameObject* toolObject = Empty(hand, "Sack", {-0.05f, -0.02f, 0.18f});
    Part(*toolObject, "Body", PrimitiveType::Sphere, {0.0f, -0.02f, 0.0f}, {0.18f, 0.2f, 0.16f}, kBurlap, false);
    Part(*toolObject, "Neck", PrimitiveType::Cylinder, {0.0f, 0.1f, 0.0f}, {0.06f, 0.03f, 0.06f}, kBurlap, false);
    Part(*toolObject, "Tie", PrimitiveType::Cylinder, {0.0f, 0.1f, 0.0f}, {0.065f, 0.008f, 0.065f}, kWalnut, false);
    auto* sack = toolObject->AddComponent<game::Sack>();
    sack->Data = ToolNamed("Sack");
    sack->maxAmount = 10;
    sack->amountText = WorldText(*toolObject, "Amount", {0.0f, 0.17f, 0.0f}, 0.3f, "0/10");
    hands.tools.emplace_back(sack);
    toolObject->SetActive(false);
}

void BuildBandageView(GameObject& root) {
    GameObject* toolObject = Empty(root, "Bandage");
    Part(*toolObject, "Roll", PrimitiveType::Cylinder, glm::vec3(0.0f), {0.07f, 0.035f, 0.07f}, kLinen, false,
         {0.0f, 0.0f, 90.0f});
    Part(*toolObject, "Tail", PrimitiveType::Cube, {0.0f, -0.05f, 0.03f}, {0.06f, 0.08f, 0.004f}, kLinen, false,
         {20.0f, 0.0f, 0.0f});
    toolObject->AddComponent<game::Bandage>()->Data = ToolNamed("Bandage");
    toolObject->SetActive(false);
}

// Low and to the right of the view, as every hand view sits.
void PlaceToolInHand(game::Item3DView& view) {
    view.FirstPersonOrientation.LocalPosition = {0.0f, -0.03f, 0.2f};
    view.FirstPersonOrientation.LocalRotation = {0.0f, -8.0f, 0.0f};
}

// ---- Turrets ----

// A volume's own layer, named on a spare layer, that meets only the layers named: the turrets'
// volumes lie over the whole rear of the train, and pairing with everything on it (the player,
// the coal, the loot) would only be work for the physics and never a target or a box.
int VolumeLayer(const char* name, std::initializer_list<const char*> meets) {
    int layer = engine::LayerMask::NameToLayer(name);
    for (int spare = 14; layer < 0 && spare < 32; ++spare)
        if (engine::LayerMask::LayerToName(spare).empty() && engine::LayerMask::SetLayerName(spare, name)) layer = spare;
    if (layer < 0) return Layer("Ignore Raycast");
    for (int other = 0; other < 32; ++other) {
        bool meet = false;
        for (const char* m : meets) meet = meet || engine::LayerMask::NameToLayer(m) == other;
        if (engine::Physics::GetIgnoreLayerCollision(layer, other) == meet)
            engine::Physics::IgnoreLayerCollision(layer, other, !meet);
    }
    return layer;
}

struct TurretParts {
    GameObject* root = nullptr;
    GameObject* yaw = nullptr;
    GameObject* pitch = nullptr;
    GameObject* barrels = nullptr;
    game::Weapon* weapon = nullptr;
};

// A turret a player recognises: a round base bolted to the deck, a housing that turns on it,
// and the guns on a tilting cradle. `flipPitch` hangs the cradle upside down inside a rolled
// mount, so that its positive tilt raises the guns (the manned turret's look input) while
// the guns themselves stay upright.
TurretParts BuildTurretBody(GameObject& parent, const char* name, glm::vec3 at, float yaw, int barrels,
                            const char* bullet, bool flipPitch) {
    TurretParts t;
    t.root = Empty(parent, name, at, {0.0f, yaw, 0.0f});
    t.root->SetLayer(parent.layer());
    Part(*t.root, "Base", PrimitiveType::Cylinder, {0.0f, 0.12f, 0.0f}, {0.6f, 0.12f, 0.6f}, kGunMetal, false);
    Part(*t.root, "Column", PrimitiveType::Cylinder, {0.0f, 0.4f, 0.0f}, {0.22f, 0.2f, 0.22f}, kBluedSteel, false);
    t.yaw = Empty(*t.root, "Yaw Pivot", {0.0f, 0.65f, 0.0f});
    Part(*t.yaw, "Housing", PrimitiveType::Cube, {0.0f, 0.1f, -0.05f}, {0.5f, 0.3f, 0.55f}, kOliveDrab, false);
    // A low shield the guns poke through and the gunner looks over.
    Part(*t.yaw, "Shield", PrimitiveType::Cube, {0.0f, 0.05f, 0.25f}, {0.75f, 0.24f, 0.04f}, kOliveDrab, false,
         {-10.0f, 0.0f, 0.0f});
    GameObject* cradleParent = t.yaw;
    if (flipPitch) cradleParent = Empty(*t.yaw, "Pitch Mount", {0.0f, 0.2f, 0.0f}, {0.0f, 0.0f, 180.0f});
    t.pitch = Empty(*cradleParent, "Pitch Pivot", flipPitch ? glm::vec3(0.0f) : glm::vec3(0.0f, 0.2f, 0.0f));
    t.barrels = flipPitch ? Empty(*t.pitch, "Guns", glm::vec3(0.0f), {0.0f, 0.0f, 180.0f}) : t.pitch;
    Part(*t.barrels, "Breech", PrimitiveType::Cube, {0.0f, 0.0f, -0.1f}, {0.3f, 0.18f, 0.35f}, kGunMetal, false);
    const float spacing = 0.12f;
    for (int i = 0; i < barrels; ++i) {
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(barrels - 1)) * spacing;
        Part(*t.barrels, "Barrel", PrimitiveType::Cylinder, {x, 0.0f, 0.45f}, {0.05f, 0.4f, 0.05f}, kBluedSteel,
             false, {90.0f, 0.0f, 0.0f});
    }
    GameObject* muzzle = Empty(*t.barrels, "Muzzle", {0.0f, 0.0f, 0.9f});
    GameObject* flash = Part(*t.barrels, "Muzzle Flash", PrimitiveType::Sphere, {0.0f, 0.0f, 0.95f},
                             {0.12f * static_cast<float>(barrels), 0.16f, 0.22f}, kFlash, false);
    flash->SetActive(false);

    t.weapon = t.root->AddComponent<game::Weapon>();
    t.weapon->audioSource = Source(*muzzle, nullptr, false, 0.9f);
    t.weapon->fireClips = {Effect("TurretShot")};
    t.weapon->bulletPrefab = {bullet};
    t.weapon->muzzle = muzzle->transform();
    t.weapon->muzzleFlash = flash;
    return t;
}

void BuildAutoTurret(GameObject& locomotive, float deckTop) {
    TurretParts t = BuildTurretBody(locomotive, "Automatic Turret", {1.1f, deckTop, -3.75f}, 90.0f, 2,
                                    kTurretPellet.name, false);
    // A shot a second of ten pellets, at 150 m/s.
    t.weapon->fireRate = 1.0f;
    t.weapon->bulletSpeed = 150.0f;
    t.weapon->projectilesInOneShot = 10;
    // It guards the train itself: what comes within about 4 m of either side of the cab and
    // the platform, and onto them.
    GameObject* scan = Empty(*t.root, "Targets Scanner", {-0.25f, 1.0f, -1.1f});
    Volume(*scan, {11.0f, 6.0f, 8.0f});
    // Zombies' hitboxes are on "Enemy".
    scan->SetLayer(VolumeLayer("Turret Scanner", {"Enemy"}));
    auto* scanner = scan->AddComponent<game::TurretTargetsScanner>();
    auto* turret = t.root->AddComponent<game::Turret>();
    turret->turretWeapon = t.weapon;
    turret->targetsScanner = scanner;
    turret->shootingSoundSource = Source(*t.yaw, Effect("TurretLoop"), true, 0.35f);
    turret->rotationOrigin = t.pitch->transform();
    turret->horizontalRotationObject = t.yaw->transform();
    turret->verticalRotationObject = t.pitch->transform();
}

game::ViewSetupID* SetupID(const char* name) {
    return engine::Resources::Load<game::ViewSetupID>(std::string("ViewSetups/") + name);
}

void BuildMannedTurret(GameObject& locomotive, float deckTop) {
    // In the platform's front left corner, facing the left side of the line; the aisle to the
    // bunker stays clear.
    TurretParts t = BuildTurretBody(locomotive, "Manned Turret", {-1.1f, deckTop, -3.75f}, -90.0f, 1,
                                    kHeavyBullet.name, true);
    // A heavy gun: five rounds a second, one at a time, each paid from a box.
    t.weapon->fireRate = 0.2f;
    t.weapon->bulletSpeed = 160.0f;
    t.weapon->projectilesInOneShot = 1;
    Part(*t.yaw, "Handle Left", PrimitiveType::Cube, {-0.2f, 0.1f, -0.42f}, {0.04f, 0.04f, 0.2f}, kWalnut, false);
    Part(*t.yaw, "Handle Right", PrimitiveType::Cube, {0.2f, 0.1f, -0.42f}, {0.04f, 0.04f, 0.2f}, kWalnut, false);
    // The gunner looks along the gun from just behind and above its breech.
    GameObject* eye = Empty(*t.barrels, "Gunner View", {0.0f, 0.32f, -0.75f});
    GameObject* stand = Empty(*t.root, "Gunner Stand", {0.0f, 0.05f, -0.95f});

    auto* aim = t.root->AddComponent<game::PlayerTurretRotationController>();
    aim->horizontalRotationObject = t.yaw->transform();
    aim->verticalRotationObject = t.pitch->transform();
    aim->maxHorizontalRotation = 75.0f;
    aim->maxVerticalRotation = 25.0f;
    aim->sensitivity = 2.0f;

    // Its boxes stand on the deck behind it, between the bunker and the side board.
    GameObject* boxes = Empty(*t.root, "Ammunition Volume", {-1.05f, 0.4f, 0.0f});
    Volume(*boxes, {3.0f, 0.8f, 0.9f});
    // World items lie on "Items".
    boxes->SetLayer(VolumeLayer("Ammunition Volume", {"Items"}));
    auto* detector = boxes->AddComponent<game::TurretBulletsDetector>();
    auto* fire = t.root->AddComponent<game::PlayerTurretShootingController>();
    fire->bulletsDetector = detector;
    fire->turretWeapon = t.weapon;
    fire->shootingAudio = Source(*t.yaw, Effect("TurretLoop"), true, 0.3f);
    fire->noAmmoAudio = Source(*t.yaw, Effect("TurretNoAmmo"), false, 0.8f);

    auto* view = t.root->AddComponent<game::CustomViewSetup>();
    game::ViewSetup& setup = view->setup;
    setup.viewSetupID = SetupID("Turret");
    setup.viewSetupEditorData.name = "Manned turret";
    setup.allowPlayerMovement = false;
    setup.disableInteractions = true;
    setup.changePlayerPosition = true;
    setup.targetPlayerPosition = stand->transform();
    setup.freezePlayerModelRotation = true;
    setup.modelLookDirection = t.root->transform();
    setup.changeParent = true;
    setup.parent = eye->transform();
    setup.changeRotation = true;
    setup.cameraLocked = true;

    auto* manned = t.root->AddComponent<game::PlayerControlledTurret>();
    manned->rotationController = aim;
    manned->shootingController = fire;
    manned->turretViewSetup = view;

    // The gun is taken by using its housing. A trigger, so the view ray finds it and nobody
    // bumps into it; no bigger than the housing, so the rays that feel ahead of someone walking
    // the aisle to the bunker never meet it.
    GameObject* grips = Empty(*t.yaw, "Turret Controls", {0.0f, 0.1f, -0.05f});
    grips->SetLayer(Layer("Interactable"));
    auto* gripsBox = grips->AddComponent<engine::BoxCollider>();
    gripsBox->SetSize({0.5f, 0.3f, 0.55f});
    gripsBox->SetIsTrigger(true);
    auto* use = grips->AddComponent<game::Interactive>();
    use->interactionType = game::InteractionType::SingleClick;
    use->onInteraction.AddListener(manned, [manned] { manned->TryTakeControl(); });
}

} // namespace

void RegisterWeaponTemplates() {
    for (const BulletKind* kind : {&kRevolverBullet, &kTurretPellet, &kHeavyBullet})
        engine::Templates::Register(kind->name, [kind](GameObject& root) { BuildBullet(root, *kind); });
}

void SetUpBulletCollisions() {
    const int bullet = Layer("Bullet");
    for (const char* other : {"Bullet", "Player", "Train", "Ignore Raycast"})
        engine::Physics::IgnoreLayerCollision(bullet, Layer(other), true);
}

bool BuildToolHandView(GameObject& root, const game::ItemConfig& kind) {
    const std::string& path = kind.assetPath();
    auto is = [&path](std::string_view end) { return path.ends_with(end); };
    game::Item3DView* view = nullptr;
    if (dynamic_cast<const game::RevolverItemConfig*>(&kind)) {
        view = root.AddComponent<game::Item3DView>();
        BuildRevolverView(root, *view);
    } else if (is("Tools/Shovel")) {
        view = root.AddComponent<game::Item3DView>();
        BuildShovelView(root, *view);
    } else if (is("Healing/Bandage")) {
        view = root.AddComponent<game::Item3DView>();
        BuildBandageView(root);
    }
    if (!view) return false;
    PlaceToolInHand(*view);
    // The revolver's barrel points a little in and up, so its shots cross the crosshair 15 m
    // out and stay within a hand's breadth of it from 5 m to 30 m.
    if (dynamic_cast<const game::RevolverItemConfig*>(&kind)) view->FirstPersonOrientation.LocalRotation = {-1.2f, -1.2f, 0.0f};
    return true;
}

void AddWorldItemParts(GameObject& root, const std::string& worldTemplate) {
    if (worldTemplate != "TurretAmmoBoxWorldItem") return;
    // Its count is painted on the lid, read from above or from the gunner's place.
    auto* box = root.AddComponent<game::TurretBulletsContainer>();
    box->worldItemObject = root.GetComponent<game::WorldItemObject>();
    box->bulletsLeftText = WorldText(root, "Bullets Left", {0.0f, 0.3f, 0.0f}, 0.5f, "");
    Part(root, "Round", PrimitiveType::Cylinder, {0.12f, 0.17f, 0.0f}, {0.03f, 0.03f, 0.03f}, kBrassRound, false);
}

void AddPlayerWeapons(GameObject& root, GameObject& model, GameObject& hand) {
    auto* hands = root.AddComponent<game::PlayerHands>();
    BuildSackInHand(hand, *hands);
    GameObject* reach = Empty(model, "Melee Reach", {0.0f, 1.1f, 0.0f});
    engine::BoxCollider* box = HitBox(*reach, {0.0f, 0.0f, 0.75f}, {0.8f, 1.2f, 1.1f});
    auto* hit = reach->AddComponent<game::PlayerAttackTrigger>();
    hit->triggerCollider = box;
    hit->audioSource = Source(*reach, Effect("ShovelHit"), false, 0.9f);
    root.AddComponent<game::GlobalPlayerMeleeAttackTrigger>()->PlayerAttackTrigger = hit;
}

void AddTrainTurrets(GameObject& locomotive, float deckTop) {
    BuildAutoTurret(locomotive, deckTop);
    BuildMannedTurret(locomotive, deckTop);
}

void BuildWeapons(game::Locomotive* locomotive) {
    engine::BuildScope scope;
    SetUpBulletCollisions();
    auto* manager = GameObject::Create("Turrets Control")->AddComponent<game::PlayerTurretsControlManager>();
    manager->exitKeyCode = engine::KeyCode::C;
    auto* pool = GameObject::Create("Bullet Pool")->AddComponent<game::BulletPool>();
    pool->bulletPrefab = {kRevolverBullet.name};
    pool->poolSize = 20;

    // Two boxes on the deck by the manned turret, held to the train (kinematic) so they ride
    // along; laid again at every start rather than stored.
    engine::Transform* turret = locomotive ? locomotive->transform()->Find("Manned Turret") : nullptr;
    auto* kind = engine::Resources::Load<game::ItemConfig>("ItemConfigs/Special/TurretAmmoBox");
    if (!turret || !kind) return;
    for (glm::vec3 at : {glm::vec3(-1.55f, 0.16f, 0.1f), glm::vec3(-2.1f, 0.16f, 0.1f)}) {
        GameObject* go = engine::Templates::Instantiate(kind->WorldItemPrefab.name, turret->TransformPoint(at),
                                                        turret->rotation(), turret);
        auto* item = go ? go->GetComponent<game::WorldItemObject>() : nullptr;
        if (!item) continue;
        if (auto* body = go->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
        item->initializeOnAwake = true;
        item->configOnAwake = kind;
    }
}

} // namespace content

// ---- Scripted play ----

namespace content {

namespace {

using engine::GameObject;

std::string JoinWords(const std::vector<std::string>& words, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i) out += (out.empty() ? "" : " ") + words[i];
    return out;
}

// The revolver item the player holds, if any.
game::RevolverItemInstance* HeldRevolver() {
    game::SelectedVolumeController* holder = game::PlayerData::SelectedVolumeController();
    const game::ItemsVolumePtr& held = holder ? holder->GetCurrentVolume() : nullptr;
    return held ? dynamic_cast<game::RevolverItemInstance*>(held->ItemInstance().get()) : nullptr;
}

game::PlayerControlledTurret* MannedNow() {
    game::PlayerTurretsControlManager* manager = game::PlayerTurretsControlManager::Instance();
    return manager ? manager->CurrentTurret() : nullptr;
}

} // namespace

void RegisterWeaponScriptCommands() {
    // `give KIND [COUNT]`: items of the kind at "ItemConfigs/KIND" into the player's inventory.
    RegisterScriptCommand("give", [](const std::vector<std::string>& args, std::string& report) {
        std::optional<double> count = args.size() == 2 ? ParseScriptNumber(args[1]) : std::optional<double>(1.0);
        auto* kind = args.empty() ? nullptr : engine::Resources::Load<game::ItemConfig>("ItemConfigs/" + args[0]);
        game::InventoryPresenter* inventory = game::PlayerData::InventoryPresenter();
        if (!kind || !count || *count < 1 || !inventory) {
            report = !kind ? "needs a kind under ItemConfigs/ and a count" : "there is no player inventory";
            return false;
        }
        engine::PlayerPrefs::FrameScope frame;
        inventory->AddItem({kind, static_cast<int>(*count)});
        report = "gave " + FormatScriptNumber(*count) + " " + kind->PublicName;
        return true;
    });
    // `toolbar.add TOOL`: what picking the tool up gives the tool bar (ToolData/TOOL).
    RegisterScriptCommand("toolbar.add", [](const std::vector<std::string>& args, std::string& report) {
        game::ToolData* tool = args.size() == 1 ? ToolNamed(args[0].c_str()) : nullptr;
        game::Toolbar* bar = game::Toolbar::OfGamePanel();
        if (!tool || !bar) {
            report = !tool ? "needs a tool under ToolData/" : "there is no tool bar";
            return false;
        }
        bar->AddTool(tool);
        report = "tool bar has " + std::to_string(bar->Buttons.size()) + " buttons";
        return true;
    });
    // `zombie X Y Z NAME`: a walker standing there, named NAME, on the hunt at once.
    RegisterScriptCommand("zombie", [](const std::vector<std::string>& args, std::string& report) {
        std::optional<glm::vec3> at;
        if (args.size() >= 4) {
            auto x = ParseScriptNumber(args[0]), y = ParseScriptNumber(args[1]), z = ParseScriptNumber(args[2]);
            if (x && y && z) at = glm::vec3(*x, *y, *z);
        }
        if (!at) {
            report = "needs a point X Y Z and a name";
            return false;
        }
        GameObject* zombie = Place("Zombie", *at, 0.0f);
        auto* ai = zombie ? zombie->GetComponent<game::ZombieAI>() : nullptr;
        if (!ai) {
            report = "no zombie template";
            return false;
        }
        zombie->name = JoinWords(args, 3);
        // A mark on its hips to aim at: "NAME Hips".
        if (engine::Transform* hips = zombie->transform()->Find("Hips"))
            Empty(*hips->gameObject(), (zombie->name + " Hips").c_str());
        ai->initOnStart = true;
        ai->moveInGroups = false;
        ai->detectionRange = 40.0f;
        report = "zombie " + zombie->name;
        return true;
    });
    RegisterScriptState("dead", [](const std::string& name, std::string& why) -> std::optional<bool> {
        GameObject* go = FindScriptObject(name);
        auto* health = go ? go->GetComponent<game::EnemyHealth>() : nullptr;
        if (!health) {
            why = "no zombie named '" + name + "'";
            return std::nullopt;
        }
        return health->IsDead();
    });
    RegisterScriptState("manning", [](const std::string&, std::string&) -> std::optional<bool> {
        return MannedNow() != nullptr;
    });
    // `tool NAME`: the hand tool of that data (ToolData/NAME) is in the player's hands.
    RegisterScriptState("tool", [](const std::string& name, std::string& why) -> std::optional<bool> {
        game::ToolData* data = ToolNamed(name.c_str());
        game::PlayerHands* hands = game::PlayerHands::Instance();
        if (!data || !hands) {
            why = !data ? "no tool '" + name + "'" : "no hands";
            return std::nullopt;
        }
        for (const engine::Ref<game::Tool>& t : hands->tools)
            if (game::Tool* tool = t.Get(); tool && tool->Data == data && tool->gameObject()->activeInHierarchy())
                return true;
        return false;
    });
    RegisterScriptValue("loaded", [](const std::string&, std::string& why) -> std::optional<double> {
        game::RevolverItemInstance* revolver = HeldRevolver();
        if (!revolver) why = "no revolver is held";
        return revolver ? std::optional<double>(revolver->BulletsLeft) : std::nullopt;
    });
    // The bullets in the boxes of the manned turret's volume ("Manned Turret" when none is manned).
    RegisterScriptValue("turret-ammo", [](const std::string&, std::string& why) -> std::optional<double> {
        game::PlayerControlledTurret* turret = MannedNow();
        GameObject* go = turret ? turret->gameObject() : FindScriptObject("Manned Turret");
        auto* fire = go ? go->GetComponent<game::PlayerTurretShootingController>() : nullptr;
        game::TurretBulletsDetector* detector = fire ? fire->bulletsDetector.Get() : nullptr;
        if (!detector) {
            why = "no manned turret";
            return std::nullopt;
        }
        int bullets = 0;
        for (game::TurretBulletsContainer* box : detector->BulletsContainers()) bullets += box->BulletsLeft();
        return bullets;
    });
    // The manned turret's aim: "yaw Y pitch P" in degrees from its rest.
    RegisterScriptReport("turret", [](const std::string&, std::string& why) -> std::optional<std::string> {
        game::PlayerControlledTurret* turret = MannedNow();
        game::PlayerTurretRotationController* aim = turret ? turret->rotationController.Get() : nullptr;
        if (!aim) {
            why = "no turret is manned";
            return std::nullopt;
        }
        return "yaw " + FormatScriptNumber(aim->_horizontalRotation) + " pitch " +
               FormatScriptNumber(aim->_verticalRotation);
    });
}

} // namespace content
