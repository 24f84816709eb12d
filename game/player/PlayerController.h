#pragma once

#include "game/toolkit/AToggleable.h"
#include "game/toolkit/TransformRef.h"
#include "game/player/ObjectGrabber.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <glm/vec3.hpp>

namespace game {

// The movement-speed bonus by time of day. All zero (both flags off) means no multiplier.
struct PlayerMoveSpeedMultiplierConfig {
    bool HasDayMultiplier = false;
    float DayMultiplier = 0.0f;
    bool HasNightsMultiplier = false;
    float NightMultiplier = 0.0f;
};

// Moves the player's rigid body and samples all of the player's input.
//
// Each frame (Update): ground check, input sampling (which may jump, grab or release), coyote
// timer, landing, obstacle check (frictionless capsule while something is ahead) and the speed
// of the frame. After every frame's updates (LateUpdate): the look turns the two head pivots.
// Each physics step (FixedUpdate): the body's velocity is set from the input, plus the velocity
// of an external body, and extra gravity is added.
//
// Gameplay components never read keys or touch buttons for the player's actions: they poll the
// eleven button flags below. The flags are cleared and refilled once per frame, so a "Pressed"
// flag is true for exactly one sampled frame. A reader whose Update runs before the
// controller's sees the previous frame's values. While the controller is disabled (the player
// is dead) every flag reads false.
class PlayerController : public engine::Behaviour {
public:
    // Written by the day/night speed bonus; all zero at program start.
    static inline PlayerMoveSpeedMultiplierConfig MoveSpeedMultiplierConfig{};
    static void ResetMoveSpeedMultiplierConfig() { MoveSpeedMultiplierConfig = {}; }

    // Raised when a jump starts, from inside input sampling.
    engine::Event<> OnJumpStartedEvent;

    // ---- Look ----
    float sensitivity = 100.0f;
    engine::Ref<engine::Camera> cameraLook;
    // Pitch range in degrees; positive pitch looks down. The defaults leave the pitch fixed.
    float minCamAngle = 80.0f;
    float maxCamAngle = 80.0f;
    // Pitch pivot; its forward and right also give the movement frame.
    TransformRef headVertical;
    // Yaw pivot.
    TransformRef headHorizontal;
    bool isLookLocked = false;
    // A voted switch; while it is off the look stays where it is (an open container panel votes
    // it off). None leaves the look always free.
    engine::Ref<AToggleable> lookToggle;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    // Yaw, kept in (-360, 360), and pitch, in degrees.
    float xRotation = 0.0f;
    float yRotation = 0.0f;

    // ---- Movement ----
    // A voted switch; while it is off, movement input counts as zero.
    engine::Ref<AToggleable> movementToggle;
    float walkSpeed = 10.0f;
    float runSpeed = 10.0f;
    engine::Ref<engine::PhysicsMaterial> frictionMat;
    engine::Ref<engine::PhysicsMaterial> noFrictionMat;
    // How far beyond the capsule radius the obstacle rays reach, and how many are stacked over
    // the capsule's height.
    float obstacleRayLength = 0.1f;
    int obstacleRaysCount = 5;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    float hInput = 0.0f;
    float vInput = 0.0f;
    // Horizontal unit direction of movement, or zero.
    glm::vec3 direction{0.0f};
    float moveSpeed = 0.0f;
    engine::Ref<engine::Rigidbody> rb;
    bool isSprint = false;

    // ---- Ground and jump ----
    engine::LayerMask groundLayerMask;
    bool isGrounded = false;
    TransformRef groundCheckPoint;
    float groundCheckPointRadius = 0.2f;
    // Total gravity as a multiple of the engine's.
    float gravityScale = 100.0f;
    // Vertical velocity given by a jump.
    float jumpingPower = 100.0f;
    float coyoteTimer = 0.0f;
    float coyoteTime = 0.2f;
    bool isJumping = false;

    // ---- Steering from outside (seat, locomotive, view setups, death) ----
    // Velocity of the external body, taken each physics step.
    glm::vec3 externalForce{0.0f};
    // A body whose velocity is added to the player's (the locomotive's).
    engine::Ref<engine::Rigidbody> externalRigidbody;
    bool isCameraReseting = false;
    bool isLaddering = false;
    // While false the physics step neither moves the body nor adds gravity.
    bool canMove = true;
    bool canLookAround = true;
    engine::Ref<ObjectGrabber> objectGrabber;

    // ---- The eleven button flags ----
    bool IsShovelButtonPressed = false;
    bool IsShovelButtonHold = false;
    bool IsStoreButtonPressed = false;
    bool IsWithdrawButtonPressed = false;
    bool IsTakeButtonPressed = false;
    bool IsBuyButtonPressed = false;
    bool IsReloadButtonPressed = false;
    // Nothing reads it: the revolver fires on IsShovelButtonHold.
    bool IsRevolverButtonHold = false;
    bool IsWeldButtonPressed = false;
    bool IsDropButtonPressed = false;
    bool IsHealingButtonHold = false;

    // Desktop keys of four flags; None leaves the flag false on the desktop.
    engine::KeyCode storeKey = engine::KeyCode::None;
    engine::KeyCode takeOutKey = engine::KeyCode::None;
    engine::KeyCode weldKey = engine::KeyCode::None;
    engine::KeyCode dropKey = engine::KeyCode::None;

    // ---- Queries ----
    bool IsRunning() const { return isSprint; }
    bool IsGrouded() const { return isGrounded; }
    bool IsLookLocked() const { return isLookLocked; }
    void SetIsLookLocked(bool locked) { isLookLocked = locked; }
    AToggleable* MovementToggle() const { return movementToggle.Get(); }
    float GetHInput() const { return hInput; }
    float GetVInput() const { return vInput; }
    bool IsMoving() const;
    // Horizontal speed last set from input.
    float MovingSpeed() const;
    float GetCurrentHorizontalSpeed() const;
    // The velocity the player is carried with: the external body's (the train's), read now;
    // zero without one.
    glm::vec3 CarrierVelocity() const;

    // ---- Operations ----
    // Teleport: the transform when the body is kinematic, else the body.
    void SetPosition(const glm::vec3& position);
    void SetKinematic(bool kinematic);
    void SetExternalRigidbody(engine::Rigidbody* body) { externalRigidbody.Reset(body); }
    void ResetCamera();
    void SetLaddering(bool laddering) { isLaddering = laddering; }
    void SetMoveControlAbility(bool ability) { canMove = ability; }
    void SetLookAroundAbility(bool ability) { canLookAround = ability; }
    void TurnOffPlayerCamera();
    void TurnOnPlayerCamera();
    // Holds the look still for one second of game time. Start with StartRoutine.
    engine::Routine ResetCameraRoutine();
    // Body kinematic, every button flag cleared, capsule off.
    void HandleDeath();
    // Capsule on, body dynamic again.
    void HandleRespawn();
    // Refused while a jump is going on or once the coyote time has run out.
    void Jump();
    void ClearButtonFlags();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void CheckGround();
    void SampleInput();
    void SampleDesktopInput();
    void SampleTouchInput();
    bool FindObstacle() const;
    void UpdateMoveSpeed();
    void UpdateLook();
    void MoveBody();
    void AddExtraGravity();

    glm::vec3 _latestMovement{0.0f};
};

} // namespace game
