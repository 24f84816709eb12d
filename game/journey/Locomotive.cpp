/*
 * Drives the train in two stages: Update turns the vertical axis into a smoothed power and a
 * target velocity, and FixedUpdate moves the body by that velocity or by queued movement. Fuel is
 * charged for the distance the body really covered between frames. canControl decides whether
 * input counts, and StopControl undoes the seating in a fixed order before it gives control up.
 */
#include "game/journey/Locomotive.h"

#include "game/toolkit/StaticFunctions.h"
#include "game/toolkit/GameInputManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerVisualsRotator.h"
#include "game/journey/FuelTank.h"
#include "game/journey/Seat.h"
#include "game/presentation/MobileControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"

#include <glm/geometric.hpp>

namespace game {

void Locomotive::Awake() {
    instance_.Reset(this);
}

void Locomotive::Start() {
    startPositon = transform()->position();
    engine::Rigidbody* body = rb.Get();
    // Taken from the body, as in Update, so the first frame is charged only for real movement.
    _lastPosition = body ? body->position() : transform()->position();
}

// Straight-line distance from the start, not the path travelled: 30 m out and 30 m back gives 0.
float Locomotive::GetCurrentDistance() const {
    return glm::length(transform()->position() - startPositon);
}

float Locomotive::GetNormalizedCurrentSpeed() const {
    // Equal bounds would divide by zero below. With bounds 0 and 20, a z velocity of 5 gives 0.25;
    // values outside the bounds are clamped to 0 or 1.
    if (minSpeed == maxSpeed) return 0.0f;
    engine::Rigidbody* body = rb.Get();
    float v = body ? body->velocity().z : 0.0f;
    return engine::Mathf::Clamp01((v - minSpeed) / (maxSpeed - minSpeed));
}

void Locomotive::SetPlayer(::game::Player* p) {
    player.Reset(p);
}

bool Locomotive::UsePcInput() const {
    return GameInputManager::IsPcInput();
}

void Locomotive::Update() {
    const float dt = engine::Time::deltaTime();
    ::game::FuelTank* tank = fuelTank.Get();

    // Throttle: forward only; a backward axis counts as released, and an empty tank ignores it.
    float targetPower = 0.0f;
    // Stays in force whenever the target is 0, so a released throttle, an empty tank and lost
    // control all coast down alike.
    float rampTime = decelerationTime;
    if (canControl) {
        input =
            UsePcInput() ? engine::Input::GetAxis("Vertical") : engine::TouchControls::GetAxis("Vertical");
        if (input > 0.0f && tank && tank->fuel > 0.0f) {
            targetPower = input;
            rampTime = accelerationTime;
        }
    } else {
        input = 0.0f;
    }
    // With a ramp of 4 s and a frame of 0.02 s the power moves by 0.005, so 0 to 1 takes 4 s. A
    // ramp time of zero or less reaches the target at once, without a division by zero.
    float maxStep = rampTime > 0.0f ? dt / rampTime : engine::Mathf::Infinity;
    currentPower = engine::Mathf::MoveTowards(currentPower, targetPower, maxStep);

    targetVelocity = transform()->forward() * currentPower * speed;

    if (engine::Rigidbody* body = rb.Get()) {
        glm::vec3 position = body->position();
        // One unit of fuel per unit of distance: moving 0.5 takes 0.5. Queued movement is charged
        // too, since only the change of position is measured.
        if (tank) tank->ConsumeFuelAmount(glm::length(position - _lastPosition));
        _lastPosition = position;
    }

    bool leave = UsePcInput() ? engine::Input::GetKeyDown(stopControlKeyCode)
                              : engine::TouchControls::GetButtonDown("Leave");
    if (leave) StopControl();

    // Full volume is reached at half power: 0.25 gives 0.5, and 0.5 or more gives 1.
    if (engine::AudioSource* loop = trainLoopAudio.Get())
        loop->volume = engine::Mathf::Clamp01(2.0f * currentPower);
}

void Locomotive::FixedUpdate() {
    engine::Rigidbody* body = rb.Get();
    if (!body || !body->isKinematic()) return;
    const float step = engine::Time::fixedDeltaTime();
    body->MovePosition(body->position() + targetVelocity * step);

    // A later move request in the same step replaces the first, so queued movement takes the
    // throttle's place while it runs.
    if (_artificialMovement > 0.1f) {
        // The clamp prevents overshooting: with 0.3 left and a step of 0.5 the train moves 0.3 and
        // nothing remains.
        float length = engine::Mathf::Clamp(artificialMovementSpeed * step, 0.0f, _artificialMovement);
        body->MovePosition(body->position() + transform()->forward() * length);
        _artificialMovement -= length;
    }
}

void Locomotive::SetControl(bool flag) {
    canControl = flag;
    if (flag) {
        if (MobileControl* buttons = MobileControl::Instane()) {
            if (UIElement* leave = buttons->LeaveTrainBtn.Get()) leave->Show();
            buttons->HidePlayerControl();
        }
        OnStartControlEvent.Invoke();
    } else {
        // The touch buttons are not restored on this path; StopControl does that itself.
        OnStopControlEvent.Invoke();
    }
}

void Locomotive::StopControl() {
    // Makes the leave input do nothing while nobody drives, so Update can call this on every
    // press.
    if (!canControl) return;
    ::game::Seat* driverSeat = seat.Get();
    ::game::Player* seated = player.Get();
    ::game::PlayerController* controller = seated ? seated->PlayerController.Get() : nullptr;

    if (driverSeat) driverSeat->ClearPlayer();
    if (controller) {
        controller->canMove = true;
        controller->SetKinematic(false);
    }
    if (PlayerVisualsRotator* rotator = PlayerData::PlayerVisualsRotator(); rotator && driverSeat)
        rotator->SetEnabled(true, driverSeat);
    if (seated) {
        seated->SetParent(nullptr);
        seated->SetPoint(driverSeat ? driverSeat->PlayerExitPoint.Get() : nullptr);
    }
    if (controller) controller->ResetCamera();

    // Cleared before SetControl(false), so listeners of the stop event already find no player
    // here; the steps above use pointers taken earlier.
    player.Reset();
    SetControl(false);

    // Stays false until the routine started below sets it back after 0.1 s.
    canSeatAgaian = false;
    if (MobileControl* buttons = MobileControl::Instane()) {
        if (UIElement* leave = buttons->LeaveTrainBtn.Get()) leave->Hide();
        buttons->ShowPlayerControl();
    }
    StartRoutine(SeatColldown());
}

engine::Routine Locomotive::SeatColldown() {
    co_await engine::WaitForSeconds(0.1f);
    canSeatAgaian = true;
}

} // namespace game
