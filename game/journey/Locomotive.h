#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Rigidbody.h"

#include <glm/vec3.hpp>

namespace game {

class FuelTank;
class Player;
class Seat;

// The train the player rides: a kinematic body driven from the driver seat with a forward-only
// throttle. The power ramps toward the throttle (up over accelerationTime, down over
// decelerationTime per unit of power), the velocity is power times speed along the
// locomotive's forward axis, and every metre the body moves costs one unit of fuel, whether it
// was driven, coasting or moved by queued extra movement.
//
// Each frame (Update): throttle, power ramp, target velocity, fuel burn, leave input, loop
// volume. Each physics step (FixedUpdate): the move request for that step. A body that is not
// kinematic is never moved.
class Locomotive : public engine::Behaviour {
public:
    // Raised when the player takes the controls and when control ends, synchronously, in
    // subscription order. Listeners of these static lists must leave when they are destroyed.
    static inline engine::Event<> OnStartControlEvent;
    static inline engine::Event<> OnStopControlEvent;

    // The last created locomotive; never cleared (reads none once destroyed).
    static Locomotive* Instance() { return instance_.Get(); }

    engine::Ref<engine::Rigidbody> rb;
    bool canControl = false;
    // Metres per second at full power.
    float speed = 10.0f;
    // The speedometer's range.
    float minSpeed = 0.0f;
    float maxSpeed = 100.0f;
    // Metres per second at which queued extra movement is applied.
    float artificialMovementSpeed = 20.0f;
    // Seconds for the power to rise, or fall, by 1.
    float accelerationTime = 2.0f;
    float decelerationTime = 2.0f;
    // Kept for the designer; nothing reads it.
    float power = 0.0f;
    engine::Ref<::game::Seat> seat;
    engine::Ref<::game::FuelTank> fuelTank;
    // Throttle of the last frame; 0 while nobody drives.
    float input = 0.0f;
    engine::Ref<::game::Player> player;
    float currentPower = 0.0f;
    // Where the locomotive stood at its first frame: the origin of every distance.
    glm::vec3 startPositon{0.0f};
    // Kept for the designer; nothing reads it.
    bool isDebugMobile = false;
    engine::KeyCode stopControlKeyCode = engine::KeyCode::None;
    bool canSeatAgaian = true;
    engine::Ref<engine::AudioSource> trainLoopAudio;
    glm::vec3 targetVelocity{0.0f};

    ::game::FuelTank* FuelTank() const { return fuelTank.Get(); }
    bool PlayerCanControl() const { return canControl; }

    // Straight-line metres from the start position, all three axes.
    float GetCurrentDistance() const;
    // The body's world Z velocity on the speedometer's range, clamped to [0, 1].
    float GetNormalizedCurrentSpeed() const;

    void SetControl(bool flag);
    // Leaves the driver seat: the player stands at the seat's exit point, and seating is refused
    // for 0.1 s. Does nothing while nobody drives.
    void StopControl();
    // Queues extra forward movement; applied at artificialMovementSpeed, only while more than
    // 0.1 m is queued.
    void AddArtificialMovement(float distance) { _artificialMovement += distance; }
    float QueuedArtificialMovement() const { return _artificialMovement; }
    void SetPlayer(::game::Player* p);
    // Kept for the seat's calls; the body stays as the template made it.
    void SetKinematic(bool) {}
    bool UsePcInput() const;
    // The re-seat guard: waits 0.1 s of game time, then allows seating again.
    engine::Routine SeatColldown();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    static inline engine::Ref<Locomotive> instance_;
    float _artificialMovement = 0.0f;
    glm::vec3 _lastPosition{0.0f};
};

} // namespace game
