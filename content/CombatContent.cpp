#include "content/CombatContent.h"

#include "content/Build.h"
#include "content/LevelContent.h"
#include "content/SoundContent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/combat/DamageDummy.h"
#include "game/combat/DisableOnEnemyDeath.h"
#include "game/combat/DynamiteObject.h"
#include "game/combat/EnemyAttackTrigger.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/EnemyHealthCollider.h"
#include "game/combat/EnemyHealthbar.h"
#include "game/combat/EnemyRagdollOnDeath.h"
#include "game/combat/ExplosionsCreator.h"
#include "game/combat/IgnitingTrigger.h"
#include "game/combat/PlayerRagdoll.h"
#include "game/combat/RagdollController.h"
#include "game/combat/AiGroupsOrganizer.h"
#include "game/combat/TurretTarget.h"
#include "game/combat/ZombieAI.h"
#include "game/player/Player.h"
#include "game/world/NightZombieSpawner.h"
#include "game/world/NightZombieSpawnerConfig.h"
#include "game/world/ZombiesToSpawnRegistry.h"
#include "game/interaction/Interactive.h"
#include "game/items/InventoryItemsDropper.h"
#include "game/items/ItemConfig.h"
#include "game/items/WorldItemObject.h"
#include "game/player/ArmorItemConfig.h"
#include "game/player/ArmorProgressBar.h"
#include "game/player/ArmorType.h"
#include "game/player/PlayerArmorInventory.h"
#include "game/player/PlayerHealth.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::LayerMask;
using engine::PrimitiveType;

const Color kZombieSkin{0.45f, 0.56f, 0.38f};
const Color kZombieTrousers{0.24f, 0.25f, 0.33f};
const Color kPlayerSkin{0.86f, 0.68f, 0.55f};
const Color kPlayerShirt{0.55f, 0.2f, 0.16f};
const Color kPlayerTrousers{0.3f, 0.26f, 0.2f};
const Color kDynamiteRed{0.8f, 0.1f, 0.08f};
const Color kFuse{0.2f, 0.18f, 0.15f};
const Color kSpark{1.0f, 0.8f, 0.25f};
const Color kFlame{1.0f, 0.5f, 0.1f};
const Color kLog{0.35f, 0.22f, 0.12f};
const Color kStraw{0.85f, 0.72f, 0.38f};

// Explosions: a flat 150 to everything damageable within 4 m (a zombie has 100), a fuse of 4 s,
// long enough to throw a lit stick away from oneself.
constexpr float kBlastRadius = 4.0f;
constexpr float kBlastDamage = 150.0f;
constexpr float kFuseSeconds = 4.0f;

// ---- Bodies: the bones a ragdoll is made of ----

struct BodyLook {
    Color skin, shirt, trousers;
    bool armsForward; // a zombie reaches out
    int layer;
};

// Hit multipliers of a zombie's hitboxes: the head takes most, limbs least.
struct Hitboxes {
    game::EnemyHealth* owner = nullptr;
    float torso = 1.0f, head = 2.5f, arm = 0.6f, leg = 0.7f;
};

// One bone: a kinematic body (the ragdoll switch makes it dynamic), a box or ball collider
// around `center`, its visual, and a joint to its parent bone at its own origin.
GameObject* Bone(GameObject& parent, const char* name, glm::vec3 local, glm::vec3 euler, glm::vec3 size,
                 glm::vec3 center, float mass, Color color, engine::Rigidbody* joinTo, glm::vec3 jointAxis,
                 const Hitboxes* hitboxes, float multiplier, int layer) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->SetLayer(layer);
    go->transform()->SetLocalPosition(local);
    go->transform()->SetLocalEulerAngles(euler);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetIsKinematic(true);
    body->SetAngularDrag(2.0f);
    const bool ball = size.x == size.y && size.y == size.z;
    if (ball) {
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(size.x * 0.5f);
        sphere->SetCenter(center);
    } else {
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetCenter(center);
    }
    Part(*go, "Visual", ball ? PrimitiveType::Sphere : PrimitiveType::Cube, center, size, color, false);
    if (joinTo) {
        auto* joint = go->AddComponent<engine::ConeTwistJoint>();
        joint->connectedBody = joinTo;
        joint->axis = jointAxis;
        joint->swingSpan1 = joint->swingSpan2 = 40.0f;
        joint->twistSpan = 15.0f;
    }
    if (hitboxes && hitboxes->owner) {
        auto* hitbox = go->AddComponent<game::EnemyHealthCollider>();
        hitbox->enemyHealth = hitboxes->owner;
        hitbox->damageMultiplier = multiplier;
    }
    return go;
}

// A body of seven bones standing on the parent's origin, about 1.8 m tall: hips (the root bone),
// chest, head, two arms, two legs. Returns the hips. The hips come first, so an explosion that
// finds several hitboxes of one zombie reaches it through the hips, at its own damage.
GameObject* Skeleton(GameObject& parent, const BodyLook& look, const Hitboxes* hitboxes) {
    const Hitboxes h = hitboxes ? *hitboxes : Hitboxes{};
    const glm::vec3 up{0, 1, 0}, down{0, -1, 0};
    const int l = look.layer;
    GameObject* hips = Bone(parent, "Hips", {0, 0.95f, 0}, {}, {0.34f, 0.22f, 0.22f}, {}, 8.0f, look.trousers,
                            nullptr, up, hitboxes, h.torso, l);
    auto* hipsBody = hips->GetComponent<engine::Rigidbody>();
    GameObject* chest = Bone(*hips, "Chest", {0, 0.36f, 0}, {}, {0.42f, 0.48f, 0.26f}, {}, 10.0f, look.shirt,
                             hipsBody, up, hitboxes, h.torso, l);
    chest->GetComponent<engine::ConeTwistJoint>()->anchor = {0, -0.24f, 0};
    auto* chestBody = chest->GetComponent<engine::Rigidbody>();
    GameObject* head = Bone(*chest, "Head", {0, 0.4f, 0}, {}, glm::vec3(0.28f), {}, 4.0f, look.skin,
                            chestBody, up, hitboxes, h.head, l);
    head->GetComponent<engine::ConeTwistJoint>()->anchor = {0, -0.16f, 0};
    const glm::vec3 armEuler = look.armsForward ? glm::vec3(-80.0f, 0.0f, 0.0f) : glm::vec3(0.0f);
    for (float side : {-1.0f, 1.0f}) {
        Bone(*chest, side < 0 ? "Left Arm" : "Right Arm", {0.28f * side, 0.2f, 0}, armEuler,
             {0.11f, 0.6f, 0.11f}, {0, -0.3f, 0}, 2.5f, look.skin, chestBody, down, hitboxes, h.arm, l);
        Bone(*hips, side < 0 ? "Left Leg" : "Right Leg", {0.1f * side, -0.1f, 0}, {}, {0.14f, 0.85f, 0.14f},
             {0, -0.42f, 0}, 6.0f, look.trousers, hipsBody, down, hitboxes, h.leg, l);
    }
    return hips;
}

// The switch between a standing body and a limp one; on the object holding the main collider.
game::RagdollController* Ragdoll(GameObject& holder, GameObject& hips, bool bonesAreHitboxes,
                                 engine::Animator* animator) {
    auto* ragdoll = holder.AddComponent<game::RagdollController>();
    ragdoll->_rootBone = hips.transform();
    ragdoll->rootBoneDefaultLocalPosition = hips.transform()->localPosition();
    ragdoll->rootBoneDefaultLocalRotation = hips.transform()->localEulerAngles();
    // Hitboxes must stay hittable while the body lives.
    ragdoll->disableColliderChanges = bonesAreHitboxes;
    ragdoll->animator = animator;
    return ragdoll;
}

// ---- Zombie ----

// The three kinds of zombie met along the line: the shambling walker from the start, a quicker
// and frailer runner further out, and a slow, heavy brute that hits twice as hard.
struct ZombieKind {
    const char* name;
    Color shirt;
    float health, speed, damage, scale;
};
constexpr ZombieKind kWalker{"Zombie", {0.36f, 0.3f, 0.24f}, 100.0f, 2.0f, 10.0f, 1.0f};
constexpr ZombieKind kRunner{"Zombie.Runner", {0.22f, 0.3f, 0.42f}, 70.0f, 3.8f, 8.0f, 0.95f};
constexpr ZombieKind kBanker{"Zombie.Bank", {0.12f, 0.12f, 0.15f}, 140.0f, 2.3f, 12.0f, 1.04f};
constexpr ZombieKind kBrute{"Zombie.Brute", {0.45f, 0.18f, 0.16f}, 220.0f, 1.7f, 20.0f, 1.18f};

constexpr const char* kLeftArm = "Hips/Chest/Left Arm";
constexpr const char* kRightArm = "Hips/Chest/Right Arm";
constexpr const char* kChest = "Hips/Chest";
constexpr const char* kHead = "Hips/Chest/Head";
// The bones' rest places, as the skeleton lays them.
constexpr glm::vec3 kLeftArmAt{-0.28f, 0.2f, 0.0f}, kRightArmAt{0.28f, 0.2f, 0.0f};
constexpr glm::vec3 kChestAt{0.0f, 0.36f, 0.0f}, kHeadAt{0.0f, 0.4f, 0.0f};

// Arms reaching out and swaying while it walks; a one-armed swipe or a two-armed slam that comes
// down half a second in, as its trigger opens; a blend in and out of each swing. Death is the
// ragdoll's: the fall switches the animator off.
engine::AnimatorController* ZombieAnimator() {
    static engine::AnimatorController* controller = [] {
        auto* c = engine::AnimatorController::Create("Animators/Zombie");
        c->AddParameter("attack", engine::AnimatorParameterType::Trigger);
        c->AddParameter("die", engine::AnimatorParameterType::Trigger);
        c->AddParameter("attackIndex", engine::AnimatorParameterType::Int);
        auto& idle = c->AddState("idle", 2.0f, true);
        idle.AddTrack(kLeftArm).Key(0.0f, kLeftArmAt, {-80, 0, 0}).Key(1.0f, kLeftArmAt, {-70, 0, 4}).Key(
            2.0f, kLeftArmAt, {-80, 0, 0});
        idle.AddTrack(kRightArm).Key(0.0f, kRightArmAt, {-72, 0, 0}).Key(1.0f, kRightArmAt, {-84, 0, -4}).Key(
            2.0f, kRightArmAt, {-72, 0, 0});
        idle.AddTrack(kHead).Key(0.0f, kHeadAt, {12, 0, 8}).Key(1.0f, kHeadAt, {12, 0, -8}).Key(2.0f, kHeadAt,
                                                                                               {12, 0, 8});
        auto& swipe = c->AddState("attack", 0.9f);
        swipe.AddTrack(kRightArm)
            .Key(0.0f, kRightArmAt, {-80, 0, 0})
            .Key(0.35f, kRightArmAt, {-165, 0, -20})
            .Key(0.55f, kRightArmAt, {-35, 0, 15})
            .Key(0.9f, kRightArmAt, {-75, 0, 0});
        swipe.AddTrack(kLeftArm).Key(0.0f, kLeftArmAt, {-80, 0, 0}).Key(0.9f, kLeftArmAt, {-60, 0, 0});
        swipe.AddTrack(kChest)
            .Key(0.0f, kChestAt, {0, 0, 0})
            .Key(0.35f, kChestAt, {-12, -20, 0})
            .Key(0.55f, kChestAt, {22, 15, 0})
            .Key(0.9f, kChestAt, {0, 0, 0});
        auto& slam = c->AddState("attack slam", 0.9f);
        for (auto [path, at] : {std::pair{kLeftArm, kLeftArmAt}, std::pair{kRightArm, kRightArmAt}})
            slam.AddTrack(path)
                .Key(0.0f, at, {-80, 0, 0})
                .Key(0.35f, at, {-170, 0, 0})
                .Key(0.55f, at, {-30, 0, 0})
                .Key(0.9f, at, {-78, 0, 0});
        slam.AddTrack(kChest)
            .Key(0.0f, kChestAt, {0, 0, 0})
            .Key(0.35f, kChestAt, {-15, 0, 0})
            .Key(0.55f, kChestAt, {28, 0, 0})
            .Key(0.9f, kChestAt, {0, 0, 0});
        c->AddState("die", 1.0f);
        c->AddTransition("Any", "attack").When("attack").When("attackIndex", "Equals", 0.0f).BlendOver(0.1f);
        c->AddTransition("Any", "attack slam").When("attack").When("attackIndex", "Equals", 1.0f).BlendOver(0.1f);
        c->AddTransition("attack", "idle").AfterExitTime().BlendOver(0.25f);
        c->AddTransition("attack slam", "idle").AfterExitTime().BlendOver(0.25f);
        c->AddTransition("Any", "die").When("die");
        c->Build();
        return c;
    }();
    return controller;
}

engine::AudioClip* ZombieClip(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("Sounds/Effects/") + name);
}

void BuildZombie(GameObject& root, const ZombieKind& kind) {
    root.name = kind.name;
    root.SetLayer(Layer("Enemy"));
    root.transform()->SetLocalScale(glm::vec3(kind.scale));
    auto* health = root.AddComponent<game::EnemyHealth>();
    health->maxHelth = kind.health;

    // Walks the navigation mesh; stops short of the player, well inside its reach.
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = kind.speed;
    agent->acceleration = 8.0f;
    agent->angularSpeed = 360.0f;
    agent->radius = 0.35f;
    agent->stoppingDistance = 1.2f;

    auto* voice = root.AddComponent<engine::AudioSource>();
    voice->spatialBlend = 1.0f;
    voice->minDistance = 2.0f;
    voice->maxDistance = 40.0f;
    voice->outputAudioMixerGroup = EffectsGroup();

    // The body the zombie stands in. On "Ignore Raycast", so rays and bullets reach the hitboxes
    // inside it instead of stopping at its surface.
    GameObject* capsuleObject = GameObject::Create("Body Collider", root.transform());
    capsuleObject->SetLayer(Layer("Ignore Raycast"));
    auto* capsule = capsuleObject->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.3f);

    Hitboxes hitboxes;
    hitboxes.owner = health;
    GameObject* hips = Skeleton(root, {kZombieSkin, kind.shirt, kZombieTrousers, true, root.layer()}, &hitboxes);
    // Turrets aim at its hips, and stop at its death.
    hips->AddComponent<game::TurretTarget>()->enemyHealth = health;
    // Glowing eyes that go out when it dies.
    GameObject* head = hips->transform()->Find("Chest")->Find("Head")->gameObject();
    GameObject* eyes = GameObject::Create("Eyes", head->transform());
    for (float side : {-1.0f, 1.0f})
        Part(*eyes, "Eye", PrimitiveType::Sphere, {0.05f * side, 0.03f, 0.13f}, glm::vec3(0.04f), kSpark,
             false);

    // The bar above the head: a small world-space canvas, hidden until the first hit.
    GameObject* barObject = GameObject::Create("Health Bar", root.transform());
    barObject->transform()->SetLocalPosition({0, 2.05f, 0});
    barObject->transform()->SetLocalScale(glm::vec3(0.006f));
    barObject->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    engine::RectTransform::Of(barObject)->SetSizeDelta({100.0f, 12.0f});
    auto stretched = [](GameObject& parent, const char* name, Color color) {
        GameObject* go = GameObject::Create(name, parent.transform());
        auto* rect = engine::RectTransform::Of(go);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        auto* image = go->AddComponent<engine::Image>();
        image->color = color;
        image->raycastTarget = false;
        return image;
    };
    stretched(*barObject, "Back", {0.1f, 0.1f, 0.1f, 0.8f});
    engine::Image* fill = stretched(*barObject, "Fill", {0.85f, 0.15f, 0.1f, 1.0f});
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
    auto* bar = barObject->AddComponent<game::EnemyHealthbar>();
    bar->bar = fill;
    health->healthbar = bar;
    barObject->SetActive(false);

    // Its reach: a box in front of the chest out to a little beyond its attack range, closed
    // until a swing comes down. Off the view ray's and the explosions' layers; a kinematic body
    // so it meets the player's capsule.
    GameObject* reach = GameObject::Create("Attack Trigger", root.transform());
    reach->SetLayer(Layer("Ignore Raycast"));
    reach->transform()->SetLocalPosition({0.0f, 1.1f, 1.15f});
    auto* reachBox = reach->AddComponent<engine::BoxCollider>();
    reachBox->SetIsTrigger(true);
    reachBox->SetSize({1.0f, 1.2f, 1.9f});
    reach->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* trigger = reach->AddComponent<game::EnemyAttackTrigger>();
    reach->SetActive(false);

    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(ZombieAnimator());

    // Ragdoll (an animator that stops, the bones falling), then the zombie's own wiring: the
    // creator calls Init, a hand-placed one sets initOnStart.
    auto* ragdoll = Ragdoll(*capsuleObject, *hips, true, animator);
    auto* limp = root.AddComponent<game::EnemyRagdollOnDeath>();
    limp->enemyHealth = health;
    limp->ragdollController = ragdoll;
    auto* off = root.AddComponent<game::DisableOnEnemyDeath>();
    off->health = health;
    off->disableTargets = {eyes};

    auto* ai = root.AddComponent<game::ZombieAI>();
    ai->animator = animator;
    ai->randomizeAttackAnimation = true;
    ai->attackIndexAnimationParameter = "attackIndex";
    ai->attackAnimationsCount = 2;
    ai->audioSource = voice;
    ai->attackWooshSound = ZombieClip("ZombieWoosh");
    ai->attackHitSound = ZombieClip("ZombieHit");
    ai->dieClip = ZombieClip("ZombieDeath");
    ai->attackTrigger = trigger;
    ai->damage = kind.damage;
    ai->enemyHealth = health;
    ai->colliders = {capsule, reachBox};
    ai->moveInGroups = true;
    ai->maxFindLeaderRadius = 8.0f;
    // It notices the player from beyond the ring the night brings zombies in on.
    ai->detectionRange = 22.0f;
}

// ---- Dynamite ----

void BuildDynamite(GameObject& root) {
    root.name = "DynamiteWorldItem";
    root.SetLayer(Layer("Items"));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(0.3f);
    root.AddComponent<engine::BoxCollider>()->SetSize({0.07f, 0.07f, 0.3f});
    auto* pickUp = root.AddComponent<game::Interactive>();
    pickUp->interactionType = game::InteractionType::SingleClick;
    // A red stick lying along its length, its fuse out of one end; cylinders are 2 m tall at scale 1.
    GameObject* stick =
        Part(root, "Stick", PrimitiveType::Cylinder, {}, {0.07f, 0.15f, 0.07f}, kDynamiteRed, false);
    stick->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    GameObject* fuse =
        Part(root, "Fuse", PrimitiveType::Cylinder, {0, 0, 0.19f}, {0.012f, 0.04f, 0.012f}, kFuse, false);
    fuse->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    GameObject* spark =
        Part(root, "Spark", PrimitiveType::Sphere, {0, 0, 0.235f}, glm::vec3(0.04f), kSpark, false);

    auto* dynamite = root.AddComponent<game::DynamiteObject>();
    dynamite->pickUpInteractive = pickUp;
    dynamite->detonationDelay = kFuseSeconds;
    dynamite->explosionSettings.radius = kBlastRadius;
    dynamite->explosionSettings.damage = kBlastDamage;
    dynamite->showWhenIgnited = {spark};
    dynamite->explosionFxPrefab = {"ExplosionFx"};
    root.AddComponent<game::WorldItemObject>()->FillReferences();
}

void BuildExplosionFx(GameObject& root) {
    root.name = "ExplosionFx";
    Part(root, "Fireball", PrimitiveType::Sphere, {0, 0.3f, 0}, glm::vec3(2.2f), kFlame, false);
    Part(root, "Core", PrimitiveType::Sphere, {0, 0.4f, 0}, glm::vec3(1.2f), kSpark, false);
    Part(root, "Smoke", PrimitiveType::Sphere, {0, 1.3f, 0}, glm::vec3(1.6f), {0.3f, 0.3f, 0.3f}, false);
    // A deep rumble of noise that dies away.
    engine::SynthSettings boom;
    boom.Wave = "noise";
    boom.Frequency = 90.0f;
    boom.Length = 1.4f;
    boom.Volume = 0.9f;
    boom.Attack = 0.002f;
    boom.Release = 1.1f;
    boom.Seed = 7;
    auto* source = root.AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Synthesize("explosion", boom); // made once, then shared
    source->spatialBlend = 1.0f;
    source->playOnAwake = true;
    engine::Object::Destroy(&root, 1.5f);
}

// ---- Campfire and training dummy ----

void BuildCampfire(GameObject& root) {
    root.name = "Campfire";
    root.SetLayer(Layer("Ignore Raycast"));
    for (int i = 0; i < 4; ++i) {
        GameObject* log =
            Part(root, "Log", PrimitiveType::Cylinder, {0, 0.06f, 0}, {0.1f, 0.35f, 0.1f}, kLog, false);
        log->transform()->SetLocalEulerAngles({90.0f, 45.0f * static_cast<float>(i), 0.0f});
    }
    Part(root, "Flame", PrimitiveType::Sphere, {0, 0.25f, 0}, {0.35f, 0.45f, 0.35f}, kFlame, false);
    Part(root, "Embers", PrimitiveType::Sphere, {0, 0.12f, 0}, {0.3f, 0.15f, 0.3f}, kSpark, false);
    // Whatever falls into the flames catches fire.
    auto* volume = root.AddComponent<engine::BoxCollider>();
    volume->SetIsTrigger(true);
    volume->SetCenter({0, 0.35f, 0});
    volume->SetSize({0.9f, 0.7f, 0.9f});
    root.AddComponent<game::IgnitingTrigger>();
}

void BuildDamageDummy(GameObject& root) {
    root.name = "DamageDummy";
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetCenter({0, 0.9f, 0});
    box->SetSize({0.6f, 1.8f, 0.35f});
    Part(root, "Post", PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.1f, 0.5f, 0.1f}, kLog, false);
    Part(root, "Sack", PrimitiveType::Capsule, {0, 1.25f, 0}, {0.5f, 0.35f, 0.3f}, kStraw, false);
    Part(root, "Target", PrimitiveType::Cylinder, {0, 1.3f, 0.16f}, {0.3f, 0.01f, 0.3f}, kDynamiteRed, false)
        ->transform()
        ->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    GameObject* label = GameObject::Create("Last Hit", root.transform());
    label->transform()->SetLocalPosition({0, 2.15f, 0});
    auto* text = label->AddComponent<engine::TextMeshPro>();
    text->fontSize = 2.5f;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->text = "0";
    auto* dummy = root.AddComponent<game::DamageDummy>();
    dummy->damageText = text;
    dummy->damageHistoryLength = 5;
}

// A stick lying in the world that makes its own item, laid again at every start.
void PlaceDynamite(glm::vec3 position, float yaw) {
    auto* kind = engine::Resources::Load<game::ItemConfig>("ItemConfigs/Tools/Dynamite");
    GameObject* go = Place("DynamiteWorldItem", position, yaw);
    if (!kind || !go) return;
    auto* item = go->GetComponent<game::WorldItemObject>();
    item->initializeOnAwake = true;
    item->configOnAwake = kind;
}

} // namespace

void RegisterCombatTemplates() {
    for (const ZombieKind* kind : {&kWalker, &kRunner, &kBrute})
        engine::Templates::Register(kind->name, [kind](GameObject& root) { BuildZombie(root, *kind); });
    engine::Templates::Register("DynamiteWorldItem", BuildDynamite);
    engine::Templates::Register("ExplosionFx", BuildExplosionFx);
    engine::Templates::Register("Campfire", BuildCampfire);
    engine::Templates::Register("DamageDummy", BuildDamageDummy);
    // The stick's slot icon is drawn with the other kinds' icons (InventoryContent).
}

void BuildBankZombieBody(GameObject& root) {
    BuildZombie(root, kBanker);
}

void AddPlayerCombat(GameObject& root, GameObject& model, game::PlayerHealth* health,
                     engine::Animator* animator) {
    GameObject* hips =
        Skeleton(model, {kPlayerSkin, kPlayerShirt, kPlayerTrousers, false, model.layer()}, nullptr);
    // On the root, beside the capsule that the bones must ignore when they fall.
    auto* ragdoll = Ragdoll(root, *hips, false, animator);
    auto* limp = root.AddComponent<game::PlayerRagdoll>();
    limp->playerHealth = health;
    limp->ragdollController = ragdoll;

    auto* armor = root.AddComponent<game::PlayerArmorInventory>();
    armor->slots.resize(2);
    armor->slots[0].ArmorType = engine::Resources::Load<game::ArmorType>("ArmorTypes/Head");
    armor->slots[1].ArmorType = engine::Resources::Load<game::ArmorType>("ArmorTypes/Body");
    // The helmet is worn from the start, so the bar and the lighter hits show before the armour
    // bonuses exist; helmet and vest together fill the bar.
    armor->slots[0].CurrentItemConfig =
        engine::Resources::Load<game::ArmorItemConfig>("ItemConfigs/Armor/MinersHelmet");
    armor->maxArmor = 30;
    armor->itemsDropper = root.GetComponentInChildren<game::InventoryItemsDropper>(true);
    if (health) health->ArmorInventory = armor;
}

void BuildArmorBar(GameObject& panel) {
    const glm::vec2 topLeft{0.0f, 1.0f};
    auto* label = UiChild(panel, "Armour Label", topLeft, {40.0f, -200.0f}, {200.0f, 36.0f})
                      ->AddComponent<engine::Text>();
    label->text = "ARMOUR";
    label->fontSize = 24.0f;
    label->wordWrap = false;
    UiChild(panel, "Armour Back", topLeft, {40.0f, -236.0f}, {260.0f, 16.0f})
        ->AddComponent<engine::Image>()
        ->color = {0.1f, 0.1f, 0.12f, 0.7f};
    auto* fill = UiChild(panel, "Armour Fill", topLeft, {40.0f, -236.0f}, {260.0f, 16.0f})
                     ->AddComponent<engine::Image>();
    fill->color = {0.55f, 0.7f, 0.9f, 0.95f};
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
    fill->gameObject()->AddComponent<game::ArmorProgressBar>()->fillImage = fill;
}

void BuildCombat() {
    engine::BuildScope scope;
    auto* explosions = GameObject::Create("Explosions")->AddComponent<game::ExplosionsCreator>();
    explosions->defaultMask = LayerMask::GetMask("Default", "Enemy", "Items", "Interactable", "Train");
    explosions->maxCollidersPerExplosion = 64;

    // To the right of the start, past the usable boxes: the dummy, three sticks on the grass, and
    // a zombie standing by its campfire, facing the player, within a stick's blast of the fire.
    const float y = kGroundTop;
    Place("DamageDummy", {3.2f, y, 4.0f}, 200.0f);
    PlaceDynamite({0.9f, y + 0.05f, 2.6f}, 30.0f);
    PlaceDynamite({1.2f, y + 0.05f, 2.9f}, 75.0f);
    PlaceDynamite({0.6f, y + 0.05f, 3.0f}, -20.0f);
    Place("Campfire", {3.0f, y, 7.5f}, 0.0f);
    // It dozes by the fire: it stays where it stands and notices only who comes near.
    if (GameObject* zombie = Place("Zombie", {5.0f, y, 8.5f}, -150.0f)) {
        auto* ai = zombie->GetComponent<game::ZombieAI>();
        ai->initOnStart = true;
        ai->moveInGroups = false;
        ai->patrolRadius = 0.0f;
        ai->detectionRange = 6.0f;
    }
}

void BuildZombiePopulation(game::Player* player) {
    engine::BuildScope scope;
    GameObject::Create("Zombie Groups")->AddComponent<game::AiGroupsOrganizer>();
    GameObject::Create("Zombies To Spawn")->AddComponent<game::ZombiesToSpawnRegistry>()->defaultConfig =
        engine::Resources::Load<game::ZombiesToSpawnConfig>("Zombies/Sections");

    // On the player, so its probe finds the section the player stands in.
    if (player) {
        GameObject* night = GameObject::Create("Night Zombie Spawner", player->transform());
        auto* spawner = night->AddComponent<game::NightZombieSpawner>();
        spawner->defaultNightConfig = engine::Resources::Load<game::NightZombieSpawnerConfig>("Zombies/NightDefault");
        spawner->fullMoonNightConfig =
            engine::Resources::Load<game::NightZombieSpawnerConfig>("Zombies/NightFullMoon");
        spawner->bloodMoonNightConfig =
            engine::Resources::Load<game::NightZombieSpawnerConfig>("Zombies/NightBloodMoon");
    }

    // A pair shambling about the field across the line, far enough off to be seen coming. They
    // notice at the usual 10 m, not the night zombies' 22, so a train passing 21 m off leaves
    // them be: a player walks over to pick the fight.
    const float y = kGroundTop;
    for (glm::vec3 at : {glm::vec3(-26.0f, y, 30.0f), glm::vec3(-29.0f, y, 33.0f)})
        if (GameObject* zombie = Place("Zombie", at, 90.0f)) {
            auto* ai = zombie->GetComponent<game::ZombieAI>();
            ai->initOnStart = true;
            ai->detectionRange = 10.0f;
        }
}

} // namespace content
