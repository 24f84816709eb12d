/*
 * Turns sampled input into look and motion through fields shared by three phases. Update writes
 * the axes, flags, ground state and moveSpeed, LateUpdate turns the mouse axes into pivot angles,
 * and FixedUpdate turns the movement axes into a body velocity. A frame may hold no physics step
 * or several, so the steps reuse the latest sample. A jump instead writes the vertical velocity
 * during sampling, and MoveBody carries that component over.
 */
#include "game/player/PlayerController.h"

#include "game/toolkit/StaticFunctions.h"
#include "game/toolkit/GameInputManager.h"
#include "game/presentation/SettingsManager.h"
#include "game/journey/TimeManager.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "engine/physics/Physics.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace game {

using engine::Input;
using engine::KeyCode;
using engine::TouchControls;

namespace {
constexpr int kLeftMouse = 0;
constexpr int kRightMouse = 1;
} // namespace

void PlayerController::Awake() {
    rb.Reset(GetComponent<engine::Rigidbody>());
    capsuleCollider.Reset(GetComponent<engine::CapsuleCollider>());
}

void PlayerController::OnDisable() {
    // A disabled controller samples nothing, so no held or pressed action may keep acting on a
    // dead or frozen player from the last sampled frame.
    ClearButtonFlags();
}

// ---- Each frame ----

void PlayerController::Update() {
    CheckGround();
    // Sampling may call Jump, which judges the coyote timer as the previous frame left it, because
    // the timer is updated afterwards.
    SampleInput();

    // With coyoteTime 0.2, a jump 0.15 s after leaving a ledge still works and one after 0.25 s is
    // refused. If the ground check was still true on the frame of a jump, this refills the timer
    // Jump has just zeroed, and isJumping is what blocks a second jump.
    if (isGrounded)
        coyoteTimer = coyoteTime;
    else
        coyoteTimer -= engine::Time::deltaTime();

    engine::Rigidbody* body = rb.Get();
    // The ground sphere can still touch the floor just after take-off, so the jump ends only once
    // the body has also stopped rising.
    if (isGrounded && isJumping && body && body->velocity().y <= 0.0f) isJumping = false;

    engine::CapsuleCollider* capsule = capsuleCollider.Get();
    if (capsule) {
        // Without friction, pushing against a wall in mid-air does not hold the body up. The check
        // uses the direction left by the latest physics step.
        engine::PhysicsMaterial* wanted = FindObstacle() ? noFrictionMat.Get() : frictionMat.Get();
        if (capsule->material() != wanted) capsule->SetMaterial(wanted);
    }

    UpdateMoveSpeed();
}

void PlayerController::CheckGround() {
    engine::Transform* point = groundCheckPoint.Get();
    if (!point) point = transform();
    isGrounded = engine::Physics::CheckSphere(point->position(), groundCheckPointRadius, groundLayerMask);
}

void PlayerController::ClearButtonFlags() {
    IsShovelButtonPressed = false;
    IsShovelButtonHold = false;
    IsStoreButtonPressed = false;
    IsWithdrawButtonPressed = false;
    IsTakeButtonPressed = false;
    IsBuyButtonPressed = false;
    IsReloadButtonPressed = false;
    IsRevolverButtonHold = false;
    IsWeldButtonPressed = false;
    IsDropButtonPressed = false;
    IsHealingButtonHold = false;
}

void PlayerController::SampleInput() {
    // The samplers set these flags to true but never to false, so without this clear one press
    // would stay on.
    ClearButtonFlags();
    if (GameInputManager::IsPcInput())
        SampleDesktopInput();
    else
        SampleTouchInput();
}

// One input can feed several actions here: the left button tries a grab and sets the shovel,
// revolver and healing flags, and E sets both take and buy. Which of them takes effect is left to
// the code that polls the flags.
void PlayerController::SampleDesktopInput() {
    mouseX = Input::GetAxisRaw("Mouse X");
    mouseY = Input::GetAxisRaw("Mouse Y");
    hInput = Input::GetAxisRaw("Horizontal");
    vInput = Input::GetAxisRaw("Vertical");

    if (Input::GetKeyDown(KeyCode::Space)) Jump();
    isSprint = Input::GetKey(KeyCode::LeftShift);
    if (Input::GetMouseButtonDown(kLeftMouse))
        if (ObjectGrabber* grabber = objectGrabber.Get()) grabber->TryGrab();
    if (Input::GetMouseButtonDown(kRightMouse))
        if (ObjectGrabber* grabber = objectGrabber.Get()) grabber->isGrabbing = false;

    bool leftHeld = Input::GetMouseButton(kLeftMouse);
    bool actionDown = Input::GetKeyDown(KeyCode::E);
    if (leftHeld) IsShovelButtonHold = true;
    if (Input::GetMouseButtonDown(kLeftMouse)) IsShovelButtonPressed = true;
    if (Input::GetKeyDown(storeKey)) IsStoreButtonPressed = true;
    if (Input::GetKeyDown(takeOutKey)) IsWithdrawButtonPressed = true;
    if (actionDown) IsTakeButtonPressed = true;
    if (actionDown) IsBuyButtonPressed = true;
    if (Input::GetKeyDown(KeyCode::R)) IsReloadButtonPressed = true;
    if (leftHeld) IsRevolverButtonHold = true;
    if (Input::GetKeyDown(weldKey)) IsWeldButtonPressed = true;
    if (Input::GetKeyDown(dropKey)) IsDropButtonPressed = true;
    if (leftHeld) IsHealingButtonHold = true;
}

// Unlike on the desktop, grab, shovel, revolver, healing, take and buy each have their own button,
// so one touch does not raise the flags of another action.
void PlayerController::SampleTouchInput() {
    mouseX = TouchControls::GetAxis("Mouse X");
    mouseY = TouchControls::GetAxis("Mouse Y");
    hInput = TouchControls::GetAxis("Horizontal");
    vInput = TouchControls::GetAxis("Vertical");

    if (TouchControls::GetButtonDown("Jump")) Jump();
    isSprint = TouchControls::GetButton("Sprint");
    if (TouchControls::GetButtonDown("Grab"))
        if (ObjectGrabber* grabber = objectGrabber.Get()) grabber->TryGrab();
    if (TouchControls::GetButtonDown("Release"))
        if (ObjectGrabber* grabber = objectGrabber.Get()) grabber->isGrabbing = false;

    if (TouchControls::GetButton("Shovel")) IsShovelButtonHold = true;
    if (TouchControls::GetButtonDown("Shovel")) IsShovelButtonPressed = true;
    if (TouchControls::GetButton("Revolver")) IsRevolverButtonHold = true;
    if (TouchControls::GetButtonDown("Store")) IsStoreButtonPressed = true;
    if (TouchControls::GetButtonDown("Withdraw")) IsWithdrawButtonPressed = true;
    if (TouchControls::GetButtonDown("Take")) IsTakeButtonPressed = true;
    if (TouchControls::GetButtonDown("Buy")) IsBuyButtonPressed = true;
    if (TouchControls::GetButtonDown("Reload")) IsReloadButtonPressed = true;
    if (TouchControls::GetButtonDown("Weld")) IsWeldButtonPressed = true;
    if (TouchControls::GetButtonDown("Drop")) IsDropButtonPressed = true;
    if (TouchControls::GetButton("Healing")) IsHealingButtonHold = true;
}

void PlayerController::Jump() {
    if (isJumping || coyoteTimer < 0.0f) return;
    if (engine::Rigidbody* body = rb.Get()) {
        // The vertical speed is replaced, not added to, so a late jump made while already falling
        // rises as fast as one from standing. The horizontal speed is kept.
        glm::vec3 v = body->velocity();
        body->SetVelocity({v.x, jumpingPower, v.z});
    }
    isJumping = true;
    coyoteTimer = 0.0f;
    OnJumpStartedEvent.Invoke();
}

bool PlayerController::FindObstacle() const {
    engine::CapsuleCollider* capsule = capsuleCollider.Get();
    if (obstacleRaysCount < 1 || !capsule) return false;
    // For a height of 2 and five rays the spacing is 0.5, so the rays start at 0, 0.5, 1, 1.5 and
    // 2 above the object's position, which is taken as the foot. They start on the capsule's axis,
    // hence the radius in their length: 0.5 plus 0.1 reaches 0.6.
    float height = capsule->height();
    float radius = capsule->radius();
    // One ray sits at the foot; more are spread evenly up to the top of the capsule.
    float spacing = obstacleRaysCount > 1 ? height / static_cast<float>(obstacleRaysCount - 1) : 0.0f;
    glm::vec3 dir = engine::Vec::SafeNormalize(direction);
    glm::vec3 foot = transform()->position();
    for (int i = 0; i < obstacleRaysCount; ++i) {
        glm::vec3 origin = foot + glm::vec3(0.0f, 1.0f, 0.0f) * (spacing * static_cast<float>(i));
        if (engine::Physics::Raycast(origin, dir, radius + obstacleRayLength)) return true;
    }
    return false;
}

void PlayerController::UpdateMoveSpeed() {
    // Rebuilt from the base speed each frame, so the bonus does not compound: a walkSpeed of 10
    // with a day multiplier of 1.2 stays at 12 by day.
    moveSpeed = isSprint ? runSpeed : walkSpeed;
    // Without a clock in the scene it counts as day.
    TimeManager* clock = TimeManager::Instance();
    bool isNight = clock && clock->IsNight();
    const PlayerMoveSpeedMultiplierConfig& bonus = MoveSpeedMultiplierConfig;
    if (!isNight && bonus.HasDayMultiplier) moveSpeed *= bonus.DayMultiplier;
    if (isNight && bonus.HasNightsMultiplier) moveSpeed *= bonus.NightMultiplier;
}

// ---- After the frame's updates ----

void PlayerController::LateUpdate() {
    if (!canLookAround || isCameraReseting) return;
    if (AToggleable* toggle = lookToggle.Get(); toggle && toggle->IsDisabled()) return;
    UpdateLook();
}

void PlayerController::UpdateLook() {
    // A locked look holds both pivots at zero rather than where they were, so unlocking starts
    // from straight ahead.
    if (isLookLocked) {
        xRotation = 0.0f;
        yRotation = 0.0f;
    } else {
        // The axes are already this frame's movement, so no frame-time factor.
        float factor = sensitivity * SettingsManager::Sensitivity();
        // fmod keeps the sign, so 350 plus 20 becomes 10 and -350 minus 20 becomes -10; the
        // rotation looks the same.
        xRotation = std::fmod(xRotation + mouseX * factor, 360.0f);
        // Subtracted because positive pitch looks down: a positive mouse movement raises the view.
        yRotation = std::fmod(yRotation - mouseY * factor, 360.0f);
        yRotation = engine::Mathf::Clamp(yRotation, minCamAngle, maxCamAngle);
    }
    if (engine::Transform* pitch = headVertical.Get())
        pitch->SetLocalRotation(engine::Quat::AngleAxis(yRotation, {1.0f, 0.0f, 0.0f}));
    if (engine::Transform* yaw = headHorizontal.Get())
        yaw->SetLocalRotation(engine::Quat::AngleAxis(xRotation, {0.0f, 1.0f, 0.0f}));
}

// ---- Each physics step ----

void PlayerController::FixedUpdate() {
    if (!canMove) return;
    MoveBody();
    // On a ladder the extra pull is left out; the engine's own gravity is not changed here.
    if (!isLaddering) AddExtraGravity();
}

void PlayerController::MoveBody() {
    // With movement voted off the rest still runs on zero input, so the player stops walking but
    // is still carried by the external body. Clearing canMove skips the whole step instead and
    // leaves the velocity untouched.
    if (AToggleable* toggle = movementToggle.Get(); toggle && toggle->IsDisabled()) {
        hInput = 0.0f;
        vInput = 0.0f;
    }
    engine::Transform* frame = headVertical.Get();
    if (!frame) frame = transform();
    glm::vec3 wanted = StaticFunctions::YZero(frame->forward() * vInput + frame->right() * hInput);
    float length = glm::length(wanted);
    // Flattening shortens the vector when the view is pitched; normalising restores full speed and
    // keeps diagonals (length about 1.41) from being faster. A half-pushed axis also gives full
    // speed. The threshold avoids dividing by zero.
    direction = length > 0.00001f ? wanted / length : glm::vec3(0.0f);

    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    // The body's own vertical speed is passed through, otherwise each step would cancel jumps and
    // falling.
    glm::vec3 inputVelocity{direction.x * moveSpeed, body->velocity().y, direction.z * moveSpeed};
    // Taken before the external velocity is added, so MovingSpeed reports the player's own walking
    // and not the ride.
    _latestMovement = StaticFunctions::YZero(inputVelocity);

    engine::Rigidbody* external = externalRigidbody.Get();
    externalForce = external ? external->velocity() : glm::vec3(0.0f);

    if (!body->isKinematic()) body->SetVelocity(inputVelocity + externalForce);
}

void PlayerController::AddExtraGravity() {
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    // The engine already applies gravity once, so a scale of 3 adds two more. Multiplying by the
    // mass makes the pull the same for a body of any weight.
    body->AddForce(engine::Physics::gravity() * (gravityScale - 1.0f) * body->mass(),
                   engine::ForceMode::Force);
}

// ---- Queries and operations ----

bool PlayerController::IsMoving() const {
    engine::Rigidbody* body = rb.Get();
    // Based on the input direction, so a player standing still on a moving carrier does not count
    // as moving.
    return glm::length(direction) > 0.001f && body && !body->isKinematic();
}

float PlayerController::MovingSpeed() const {
    return glm::length(_latestMovement);
}

float PlayerController::GetCurrentHorizontalSpeed() const {
    engine::Rigidbody* body = rb.Get();
    // Measured on the body, so it includes the carrier: walking at 10 along a carrier moving at 5
    // reads 15, where MovingSpeed reads 10.
    return body ? glm::length(StaticFunctions::YZero(body->velocity())) : 0.0f;
}

glm::vec3 PlayerController::CarrierVelocity() const {
    engine::Rigidbody* external = externalRigidbody.Get();
    return external ? external->velocity() : glm::vec3(0.0f);
}

void PlayerController::SetPosition(const glm::vec3& position) {
    engine::Rigidbody* body = rb.Get();
    if (!body || body->isKinematic())
        transform()->SetPosition(position);
    else
        body->SetPosition(position);
}

void PlayerController::SetKinematic(bool kinematic) {
    if (engine::Rigidbody* body = rb.Get()) body->SetIsKinematic(kinematic);
}

void PlayerController::ResetCamera() {
    // Only the angles change here; the pivots turn at the next UpdateLook, which waits while the
    // look is held.
    xRotation = 0.0f;
    yRotation = 0.0f;
}

void PlayerController::TurnOffPlayerCamera() {
    if (engine::Camera* cam = cameraLook.Get()) cam->SetEnabled(false);
}

void PlayerController::TurnOnPlayerCamera() {
    if (engine::Camera* cam = cameraLook.Get()) cam->SetEnabled(true);
}

engine::Routine PlayerController::ResetCameraRoutine() {
    isCameraReseting = true;
    co_await engine::WaitForSeconds(1.0f);
    isCameraReseting = false;
}

void PlayerController::HandleDeath() {
    // Made kinematic before the capsule goes off, so the body cannot fall through the ground
    // without a collider.
    SetKinematic(true);
    ClearButtonFlags();
    if (engine::CapsuleCollider* capsule = capsuleCollider.Get()) capsule->SetEnabled(false);
}

void PlayerController::HandleRespawn() {
    // The reverse order of HandleDeath: the capsule is back before gravity and velocity act on the
    // body again.
    if (engine::CapsuleCollider* capsule = capsuleCollider.Get()) capsule->SetEnabled(true);
    SetKinematic(false);
}

} // namespace game
