#include "content/PlayerTemplate.h"

// Inventory
#include "content/InventoryContent.h"
// Combat
#include "content/CombatContent.h"
#include "game/items/inventory/InventoryPresenter.h"

#include "game/presentation/CameraModeConfig.h"
#include "game/presentation/CameraModeManager.h"
#include "game/toolkit/AToggleableEnabled.h"
#include "game/interaction/InteractionPossibilityProvider.h"
#include "game/interaction/MouseData.h"
#include "game/interaction/PlayerCrosshair.h"
#include "game/player/ObjectGrabber.h"
#include "game/player/Player.h"
#include "game/player/PlayerCollider.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerVisualsRotator.h"
#include "game/player/HealthContainer.h"
#include "game/player/PlayerHealth.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace content {

namespace {

using engine::GameObject;
using engine::LayerMask;

// Body.
constexpr float kCapsuleHeight = 1.8f;
constexpr float kCapsuleRadius = 0.35f;
constexpr float kEyeHeight = 1.6f;
constexpr float kMass = 70.0f;

// Movement that reads well at 60 fps: a brisk walk, a clear sprint, and a jump of about a
// metre that is back on the ground in about 0.6 s (gravity 2.5 times the world's).
constexpr float kWalkSpeed = 4.0f;
constexpr float kRunSpeed = 7.0f;
constexpr float kGravityScale = 2.5f;
constexpr float kJumpingPower = 7.0f;

// One pixel of mouse movement reads 0.1 on the look axes; 2 makes it 0.2 degrees, before the
// player's own sensitivity setting.
constexpr float kLookSensitivity = 2.0f;
// Positive pitch looks down.
constexpr float kMinPitch = -80.0f;
constexpr float kMaxPitch = 80.0f;

// Reach of the view ray per camera mode; the view from behind starts about three metres back,
// and the second test keeps it to what the body could reach.
constexpr float kFirstPersonReach = 3.0f;
constexpr float kBackViewReach = 6.5f;
constexpr float kReachFromHead = 3.2f;
const glm::vec3 kBackViewOffset{0.0f, 0.4f, -3.0f};

// A surface that holds the player still on slopes, and one without friction so a capsule
// pressed against a wall slides along it instead of sticking in mid-air.
engine::PhysicsMaterial* PlayerMaterial(const char* path, float friction,
                                        engine::PhysicsMaterialCombine combine) {
    static engine::Ref<engine::PhysicsMaterial> frictionMat, noFrictionMat;
    engine::Ref<engine::PhysicsMaterial>& slot = friction > 0.0f ? frictionMat : noFrictionMat;
    if (!slot) {
        auto* m = engine::AssetDatabase::Create<engine::PhysicsMaterial>(path);
        m->dynamicFriction = friction;
        m->staticFriction = friction;
        m->frictionCombine = combine;
        slot.Reset(m);
    }
    return slot.Get();
}

GameObject* Child(const char* name, GameObject& parent, const glm::vec3& localPosition = glm::vec3(0.0f)) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

game::CameraModeConfig* AddCameraMode(GameObject& root, const char* name, engine::VirtualCamera* vcam,
                                      float reach, int cullingMask, bool legacyDeathAnimation) {
    auto* config = Child(name, root)->AddComponent<game::CameraModeConfig>();
    config->VirtualCamera = vcam;
    config->CameraCullingMask = cullingMask;
    config->InteractionRayLength = reach;
    // The mode's own view is live only while the mode is applied.
    config->ShowWhenActive = {vcam->gameObject()};
    config->UseLegacyDeathAnimation = legacyDeathAnimation;
    return config;
}

void BuildPlayer(GameObject& root) {
    const int playerLayer = LayerMask::NameToLayer("Player");
    root.name = "Player";
    root.SetTag("Player");
    root.SetLayer(playerLayer);

    auto* frictionMat =
        PlayerMaterial("Physics/PlayerFriction", 0.6f, engine::PhysicsMaterialCombine::Average);
    auto* noFrictionMat =
        PlayerMaterial("Physics/PlayerNoFriction", 0.0f, engine::PhysicsMaterialCombine::Minimum);

    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(kMass);
    body->SetFreezeRotation(true);
    body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);

    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0.0f, kCapsuleHeight * 0.5f, 0.0f});
    capsule->SetRadius(kCapsuleRadius);
    capsule->SetHeight(kCapsuleHeight);
    capsule->SetMaterial(frictionMat);
    auto* colliderMarker = root.AddComponent<game::PlayerCollider>();

    // Head: yaw pivot, then pitch pivot; the views, the grab point and the hand hang off the
    // pitch pivot so they follow the look.
    GameObject* headYaw = Child("Head Yaw", root, {0.0f, kEyeHeight, 0.0f});
    GameObject* headPitch = Child("Head Pitch", *headYaw);
    auto* firstPerson = Child("First Person View", *headPitch)->AddComponent<engine::VirtualCamera>();
    firstPerson->fieldOfView = 70.0f;
    auto* backView = Child("Back View", *headPitch, kBackViewOffset)->AddComponent<engine::VirtualCamera>();
    backView->fieldOfView = 60.0f;
    GameObject* grabPoint = Child("Grab Point", *headPitch);
    GameObject* hand = Child("Hand", *headPitch, {0.3f, -0.3f, 0.5f});
    GameObject* groundCheck = Child("Ground Check", root, {0.0f, 0.15f, 0.0f});

    GameObject* model = Child("Model", root);
    model->SetLayer(playerLayer);
    auto* animator = model->AddComponent<engine::Animator>();
    // Train: the model turns toward the way the player walks; the driver seat turns it forward.
    auto* modelRotator = model->AddComponent<game::PlayerVisualsRotator>();
    modelRotator->visuals = model->transform();
    modelRotator->yRotationFollow = headYaw->transform();
    modelRotator->rotationSpeed = 540.0f;

    // The view ray first, so that the controller's grab in the same frame sees this frame's cast.
    GameObject* interaction = Child("Interaction", root);
    auto* crosshair = interaction->AddComponent<game::PlayerCrosshair>();
    // Everything that can be used, carried or stands in the way; never the player's own body.
    crosshair->rayCastSettings.layerMask =
        LayerMask::GetMask("Default", "Items", "Ignore Player", "Train", "Interactable", "Enemy", "Ground");
    crosshair->rayCastSettings.distance = kFirstPersonReach;
    crosshair->useMaxDistanceToObject = true;
    crosshair->maxDistanceToObject = kReachFromHead;
    crosshair->countDistanceOrigin = headPitch->transform();
    interaction->AddComponent<game::MouseData>();
    auto* interactionSwitch = interaction->AddComponent<game::AToggleableEnabled>();
    auto* possibility = interaction->AddComponent<game::InteractionPossibilityProvider>();
    possibility->playerCrosshair = crosshair;
    possibility->interactionSwitch = interactionSwitch;

    auto* movementSwitch = Child("Movement Switch", root)->AddComponent<game::AToggleableEnabled>();

    auto* grabber = root.AddComponent<game::ObjectGrabber>();
    grabber->playerCrosshair = crosshair;
    grabber->grabToPoint = grabPoint->transform();

    auto* controller = root.AddComponent<game::PlayerController>();
    controller->sensitivity = kLookSensitivity;
    controller->minCamAngle = kMinPitch;
    controller->maxCamAngle = kMaxPitch;
    controller->headVertical = headPitch->transform();
    controller->headHorizontal = headYaw->transform();
    controller->movementToggle = movementSwitch;
    controller->walkSpeed = kWalkSpeed;
    controller->runSpeed = kRunSpeed;
    controller->frictionMat = frictionMat;
    controller->noFrictionMat = noFrictionMat;
    controller->obstacleRayLength = 0.1f;
    controller->obstacleRaysCount = 5;
    controller->groundLayerMask = LayerMask::GetMask("Default", "Ground", "Train", "Items", "Interactable");
    controller->groundCheckPoint = groundCheck->transform();
    controller->groundCheckPointRadius = 0.2f;
    controller->gravityScale = kGravityScale;
    controller->jumpingPower = kJumpingPower;
    controller->coyoteTime = 0.2f;
    controller->objectGrabber = grabber;
    // Desktop keys next to the movement keys: E takes and buys, R reloads.
    controller->storeKey = engine::KeyCode::Q;
    controller->takeOutKey = engine::KeyCode::X;
    controller->weldKey = engine::KeyCode::F;
    controller->dropKey = engine::KeyCode::G;

    auto* container = root.AddComponent<game::HealthContainer>();
    container->maxHealthOnStart = 100.0f;
    auto* health = root.AddComponent<game::PlayerHealth>();
    health->HealthContainer = container;

    // First person hides the player's own body; the view from behind shows it and plays the
    // old death animation, which first person would not show anyway.
    const int everything = -1;
    auto* firstPersonMode = AddCameraMode(root, "Mode First Person", firstPerson, kFirstPersonReach,
                                          everything & ~(1 << playerLayer), false);
    auto* backViewMode = AddCameraMode(root, "Mode Back View", backView, kBackViewReach, everything, true);
    auto* modes = root.AddComponent<game::CameraModeManager>();
    modes->defaultConfig = firstPersonMode;
    modes->availableConfigs = {firstPersonMode, backViewMode};
    modes->playerCrosshair = crosshair;

    auto* player = root.AddComponent<game::Player>();
    player->InteractionPossibilityProvider = possibility;
    player->PlayerController = controller;
    player->PlayerHealth = health;
    player->CameraModeManager = modes;
    player->animator = animator;

    // Inventory: the dropper and the six slots.
    game::InventoryPresenter* inventory = AddPlayerInventory(root, *headYaw, *headPitch);
    // Combat: the body's bones for its ragdoll, and the armour slots.
    AddPlayerCombat(root, *model, health, animator);

    auto* data = root.AddComponent<game::PlayerData>();
    data->inventoryPresenter = inventory;
    data->playerTransform = root.transform();
    data->handObject = hand;
    data->playerCollider = colliderMarker;
    modelRotator->playerController = controller;
    data->playerVisualsRotator = modelRotator;
}

} // namespace

void RegisterPlayerTemplate() {
    engine::Templates::Register("Player", BuildPlayer);
}

game::Player* PlacePlayer(GameObject* mainCamera, const glm::vec3& position, float yawDegrees) {
    auto* player = engine::Templates::Instantiate<game::Player>("Player", position,
                                                                engine::Quat::Euler(0.0f, yawDegrees, 0.0f));
    if (!player || !mainCamera) return player;
    auto* camera = mainCamera->GetComponent<engine::Camera>();
    if (!camera) camera = mainCamera->AddComponent<engine::Camera>();
    player->Camera = camera;
    player->PlayerController->cameraLook = camera;
    player->CameraModeManager->cameraComponent = camera;
    player->CameraModeManager->playerCrosshair->rayCastSettings.originTransform = mainCamera->transform();
    if (auto* data = player->GetComponent<game::PlayerData>()) data->playerCamera = camera;
    return player;
}

} // namespace content
