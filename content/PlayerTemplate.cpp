#include "content/PlayerTemplate.h"

#include "content/Build.h"

// Inventory
#include "content/InventoryContent.h"
// Combat
#include "content/CombatContent.h"
#include "content/WeaponsContent.h"
#include "game/player/PlayerRotationController.h"
#include "game/presentation/ViewSetupController.h"
#include "content/WorldObjectsContent.h"
#include "game/items/CurrentItem3DView.h"
#include "game/items/inventory/ContainersManager.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/SelectedVolumeActionsInput.h"
#include "game/items/inventory/SelectedVolumeController.h"
// Scripted play
#include "content/ScriptCommands.h"
#include "game/interaction/GrabbableObject.h"
#include "game/presentation/SettingsManager.h"
#include "engine/input/ScriptedInput.h"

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
#include "game/player/PlayerInteract.h"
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

#include <cmath>
#include <glm/geometric.hpp>
#include <sstream>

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

game::CameraModeConfig* AddCameraMode(GameObject& root, const char* name, engine::VirtualCamera* vcam,
                                      float reach, int cullingMask, bool legacyDeathAnimation) {
    auto* config = Empty(root, name)->AddComponent<game::CameraModeConfig>();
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
    GameObject* headYaw = Empty(root, "Head Yaw", {0.0f, kEyeHeight, 0.0f});
    GameObject* headPitch = Empty(*headYaw, "Head Pitch");
    // The views hang on a rig that a view setup may re-hang elsewhere (a turret's sights).
    GameObject* cameraRig = Empty(*headPitch, "Camera Rig");
    auto* firstPerson = Empty(*cameraRig, "First Person View")->AddComponent<engine::VirtualCamera>();
    firstPerson->fieldOfView = 70.0f;
    auto* backView = Empty(*cameraRig, "Back View", kBackViewOffset)->AddComponent<engine::VirtualCamera>();
    backView->fieldOfView = 60.0f;
    GameObject* grabPoint = Empty(*headPitch, "Grab Point");
    GameObject* hand = Empty(*headPitch, "Hand", {0.3f, -0.3f, 0.5f});
    GameObject* groundCheck = Empty(root, "Ground Check", {0.0f, 0.15f, 0.0f});

    GameObject* model = Empty(root, "Model");
    model->SetLayer(playerLayer);
    auto* animator = model->AddComponent<engine::Animator>();
    // Train: the model turns toward the way the player walks; the driver seat turns it forward.
    auto* modelRotator = model->AddComponent<game::PlayerVisualsRotator>();
    modelRotator->visuals = model->transform();
    modelRotator->yRotationFollow = headYaw->transform();
    modelRotator->rotationSpeed = 540.0f;

    // The view ray first, so that the controller's grab in the same frame sees this frame's cast.
    GameObject* interaction = Empty(root, "Interaction");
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

    auto* movementSwitch = Empty(root, "Movement Switch")->AddComponent<game::AToggleableEnabled>();
    // Voted off while a panel wants the mouse (an open container).
    auto* lookSwitch = Empty(root, "Look Switch")->AddComponent<game::AToggleableEnabled>();

    auto* grabber = root.AddComponent<game::ObjectGrabber>();
    grabber->playerCrosshair = crosshair;
    grabber->grabToPoint = grabPoint->transform();
    AddPlayerPointing(*interaction, crosshair, grabber);

    auto* controller = root.AddComponent<game::PlayerController>();
    controller->sensitivity = kLookSensitivity;
    controller->minCamAngle = kMinPitch;
    controller->maxCamAngle = kMaxPitch;
    controller->headVertical = headPitch->transform();
    controller->headHorizontal = headYaw->transform();
    controller->movementToggle = movementSwitch;
    controller->lookToggle = lookSwitch;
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
    // The held item: in front of the eyes in first person, in the model's right hand seen from
    // behind; each only in its own view.
    GameObject* handPoint = Empty(*model, "Right Hand Point", {0.32f, 1.0f, 0.3f});
    firstPersonMode->ShowWhenActive.emplace_back(hand);
    backViewMode->ShowWhenActive.emplace_back(handPoint);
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
    // The held stack, its input (desktop: T throws, V uses, G drops, the wheel scrolls; keys 1-3
    // belong to the tool bar) and its models in the hand.
    auto* holder = root.AddComponent<game::SelectedVolumeController>();
    holder->inventoryPresenter = inventory;
    auto* heldInput = root.AddComponent<game::SelectedVolumeActionsInput>();
    heldInput->selectedVolumeController = holder;
    heldInput->playerController = controller;
    heldInput->scrollInventories = {inventory};
    heldInput->throwKey = engine::KeyCode::T;
    heldInput->useKey = engine::KeyCode::V;
    AddPlayerHealing(root, container, health, holder);
    auto* firstPersonHand = root.AddComponent<game::CurrentItem3DView>();
    firstPersonHand->selectedVolumeController = holder;
    firstPersonHand->currentItemModelParent = hand->transform();
    auto* thirdPersonHand = root.AddComponent<game::CurrentItem3DView>();
    thirdPersonHand->selectedVolumeController = holder;
    thirdPersonHand->thirdPersonHandling = true;
    thirdPersonHand->handTransform = handPoint->transform();
    thirdPersonHand->playerTransform = model->transform();
    // Containers open on the scene's panel (set by the scene) and trade with this inventory.
    auto* containers = root.AddComponent<game::ContainersManager>();
    containers->playerInventory = inventory;
    containers->lookSwitch = lookSwitch;

    // Tools in hand and the body's melee reach.
    AddPlayerWeapons(root, *model, *hand);
    // View setups: the default one (walking, as the template stands) applied at the first frame,
    // replaced while a turret is manned.
    auto* rigController = root.AddComponent<game::PlayerRotationController>();
    rigController->playerController = controller;
    rigController->cameraRotationTransform = cameraRig->transform();
    rigController->transitionsTime = 0.35f;
    auto* views = root.AddComponent<game::ViewSetupController>();
    views->playerController = controller;
    views->visualsRotator = modelRotator;
    views->interactionSwitch = interactionSwitch;
    views->grabbingToggle = grabber;
    views->cameraController = rigController;
    game::ViewSetup& walking = views->defaultSetup;
    walking.viewSetupID = engine::Resources::Load<game::ViewSetupID>("ViewSetups/Default");
    walking.viewSetupEditorData.name = "Walking";
    walking.allowPlayerMovement = true;
    walking.changeParent = true;
    walking.parent = headPitch->transform();
    walking.changeRotation = true;

    auto* data = root.AddComponent<game::PlayerData>();
    data->inventoryPresenter = inventory;
    data->selectedVolumeController = holder;
    data->containersManager = containers;
    data->playerTransform = root.transform();
    data->handObject = hand;
    data->playerCollider = colliderMarker;
    modelRotator->playerController = controller;
    data->playerVisualsRotator = modelRotator;
}

// ---- Scripted play ----

game::PlayerController* ScriptedController(std::string& why) {
    game::Player* player = game::Player::Instance();
    game::PlayerController* controller = player ? player->PlayerController.Get() : nullptr;
    if (!controller) why = "there is no player";
    return controller;
}

// Turns the view as the mouse does: one frame's movement of so many pixels, read by the
// controller in the next frame.
bool TurnView(const game::PlayerController& controller, float yaw, float pitch, std::string& why) {
    const float degreesPerPixel =
        engine::Input::kMouseAxisScale * controller.sensitivity * game::SettingsManager::Sensitivity();
    if (!(std::abs(degreesPerPixel) > 1e-6f)) {
        why = "the look sensitivity is 0: the mouse cannot turn the view";
        return false;
    }
    engine::ScriptedInput::MoveMouse(yaw / degreesPerPixel, -pitch / degreesPerPixel);
    return true;
}

// How far the controller's look angles are from pointing the view ray at `target`: yaw and
// pitch in degrees, as the controller counts them (the pitch within its range).
glm::vec2 LookError(const game::PlayerController& controller, glm::vec3 target) {
    const game::PlayerCrosshair* crosshair = game::PlayerCrosshair::Instance();
    const engine::Transform* eye = crosshair && crosshair->rayCastSettings.originTransform
                                       ? crosshair->rayCastSettings.originTransform.Get()
                                       : controller.headVertical.Get();
    const glm::vec3 d = target - (eye ? eye->position() : controller.transform()->position());
    const float length = glm::length(d);
    // The yaw pivot turns within its parent (the body, or the seat the body sits on).
    const engine::Transform* pivot = controller.headHorizontal.Get();
    const engine::Transform* frame = pivot && pivot->parent() ? pivot->parent() : controller.transform();
    const float yaw = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg - frame->eulerAngles().y;
    float pitch = length > 1e-5f ? -std::asin(d.y / length) * engine::Mathf::Rad2Deg : controller.yRotation;
    pitch = engine::Mathf::Clamp(pitch, controller.minCamAngle, controller.maxCamAngle);
    return {engine::Mathf::DeltaAngle(controller.xRotation, yaw), pitch - controller.yRotation};
}

// `aim NAME` or `aim X Y Z`.
bool Aim(const std::vector<std::string>& args, std::string& report) {
    constexpr float kClose = 0.05f; // degrees
    constexpr int kMaxFrames = 120; // the look may be held still for a second (leaving a seat)
    std::string name;
    for (const std::string& word : args)
        name += (name.empty() ? "" : " ") + word;
    if (name.empty()) {
        report = "needs an object name or a point X Y Z";
        return false;
    }
    auto frames = std::make_shared<int>(0);
    // Looked up again each frame: the object may move.
    ScriptTask step = [name, frames](std::string& out) -> std::optional<bool> {
        game::PlayerController* controller = ScriptedController(out);
        if (!controller) return false;
        std::optional<glm::vec3> target = FindScriptPlace(name, out);
        if (!target) return false;
        const glm::vec2 error = LookError(*controller, *target);
        if (std::abs(error.x) < kClose && std::abs(error.y) < kClose) {
            out = "aimed at " + name;
            return true;
        }
        if ((*frames)++ >= kMaxFrames) {
            std::ostringstream why;
            why << "the view did not turn to " << name << " within " << kMaxFrames << " frames (yaw off by "
                << FormatScriptNumber(error.x) << ", pitch off by " << FormatScriptNumber(error.y) << ")";
            out = why.str();
            return false;
        }
        if (!TurnView(*controller, error.x, error.y, out)) return false;
        return std::nullopt;
    };
    std::optional<bool> done = step(report);
    if (!done) ContinueScriptWith(step);
    return done.value_or(true);
}

bool Look(const std::vector<std::string>& args, std::string& report) {
    std::optional<double> yaw = args.size() == 2 ? ParseScriptNumber(args[0]) : std::nullopt;
    std::optional<double> pitch = args.size() == 2 ? ParseScriptNumber(args[1]) : std::nullopt;
    if (!yaw || !pitch) {
        report = "needs a yaw and a pitch in degrees";
        return false;
    }
    game::PlayerController* controller = ScriptedController(report);
    return controller && TurnView(*controller, static_cast<float>(*yaw), static_cast<float>(*pitch), report);
}

// Whether `go` is the object named `name` or lies under it.
bool IsOrUnder(const engine::GameObject* go, const std::string& name) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->name == name) return true;
    return false;
}

game::GrabbableObject* HeldObject() {
    game::Player* player = game::Player::Instance();
    game::PlayerController* controller = player ? player->PlayerController.Get() : nullptr;
    game::ObjectGrabber* grabber = controller ? controller->objectGrabber.Get() : nullptr;
    return grabber ? grabber->GetGrabbableObject() : nullptr;
}

engine::GameObject* PointedObject() {
    game::PlayerCrosshair* crosshair = game::PlayerCrosshair::Instance();
    return crosshair ? crosshair->GetReachablePointedAtObject() : nullptr;
}

// A state of the grabbable object named `name`.
game::GrabbableObject* NamedGrabbable(const std::string& name, std::string& why) {
    engine::GameObject* go = FindScriptObject(name);
    game::GrabbableObject* grabbable = go ? go->GetComponent<game::GrabbableObject>() : nullptr;
    if (!grabbable) why = go ? "'" + name + "' cannot be grabbed" : "there is no object named '" + name + "'";
    return grabbable;
}

} // namespace

void RegisterPlayerScriptCommands() {
    RegisterScriptCommand("aim", Aim);
    RegisterScriptCommand("look", Look);
    RegisterScriptState("grounded", [](const std::string&, std::string& why) -> std::optional<bool> {
        game::PlayerController* controller = ScriptedController(why);
        if (!controller) return std::nullopt;
        return controller->IsGrouded();
    });
    RegisterScriptState("holding", [](const std::string& name, std::string&) -> std::optional<bool> {
        game::GrabbableObject* held = HeldObject();
        return held && (name.empty() || held->gameObject()->name == name);
    });
    RegisterScriptState("pointing", [](const std::string& name, std::string&) -> std::optional<bool> {
        engine::GameObject* pointed = PointedObject();
        return pointed && (name.empty() || IsOrUnder(pointed, name));
    });
    RegisterScriptState("welded", [](const std::string& name, std::string& why) -> std::optional<bool> {
        game::GrabbableObject* grabbable = NamedGrabbable(name, why);
        if (!grabbable) return std::nullopt;
        return grabbable->HasWelded();
    });
    RegisterScriptState("ready-to-weld",
                        [](const std::string& name, std::string& why) -> std::optional<bool> {
                            game::GrabbableObject* grabbable = NamedGrabbable(name, why);
                            if (!grabbable) return std::nullopt;
                            return grabbable->IsReadyToWeld();
                        });
    RegisterScriptValue("range", [](const std::string& name, std::string& why) -> std::optional<double> {
        game::PlayerController* controller = ScriptedController(why);
        std::optional<glm::vec3> at = controller ? FindScriptPlace(name, why) : std::nullopt;
        if (!at) return std::nullopt;
        glm::vec3 d = *at - controller->transform()->position();
        return std::hypot(d.x, d.z);
    });
    RegisterScriptReport("player", [](const std::string&, std::string& why) -> std::optional<std::string> {
        game::PlayerController* controller = ScriptedController(why);
        if (!controller) return std::nullopt;
        const glm::vec3 p = controller->transform()->position();
        return FormatScriptNumber(p.x) + " " + FormatScriptNumber(p.y) + " " + FormatScriptNumber(p.z) +
               " yaw " + FormatScriptNumber(controller->xRotation) + " pitch " +
               FormatScriptNumber(controller->yRotation);
    });
    RegisterScriptReport("pointing", [](const std::string&, std::string&) -> std::optional<std::string> {
        engine::GameObject* pointed = PointedObject();
        return pointed ? pointed->name : std::string("none");
    });
    RegisterScriptReport("holding", [](const std::string&, std::string&) -> std::optional<std::string> {
        game::GrabbableObject* held = HeldObject();
        return held ? held->gameObject()->name : std::string("none");
    });
    // A test's own name for the object held, to tell it from others of its kind later (one lump
    // of coal among the stock).
    RegisterScriptCommand("label", [](const std::vector<std::string>& args, std::string& report) {
        std::string name;
        for (const std::string& word : args)
            name += (name.empty() ? "" : " ") + word;
        game::GrabbableObject* held = HeldObject();
        if (name.empty() || !held) {
            report = name.empty() ? "needs a name" : "nothing is held";
            return false;
        }
        report = "labelled " + held->gameObject()->name + " as " + name;
        held->gameObject()->name = name;
        return true;
    });
}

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
    if (auto* pointer = player->GetComponentInChildren<game::PlayerInteract>()) pointer->cam = mainCamera->transform();
    return player;
}

} // namespace content
