/*
 * Swings a door leaf with a routine that turns it a little each frame toward an angle fixed when
 * the swing begins. Start skips the swing and puts the leaf directly at rest. Later state changes
 * replace a running swing with a new one that goes on from wherever the leaf is.
 */
#include "game/interaction/DefaultDoor.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>

namespace game {

void DefaultDoor::OnAwake() {
    if (takeDefaultRotationXZOnStart)
        if (engine::Transform* leaf = rotationTarget.Get()) _defaultRotationXZ = leaf->localEulerAngles();
}

void DefaultDoor::Start() {
    InteractiveDoor::Start();
    // At rest in the pose of its state from the first frame: a swing the open-on-start path may
    // have begun ends at once.
    if (_rotationCoroutine.valid()) StopRoutine(_rotationCoroutine);
    _rotationCoroutine = {};
    _isRotating = false;
    // An open door draws its angle again here, so it may rest at another angle than the stopped
    // swing was heading for.
    if (engine::Transform* leaf = rotationTarget.Get())
        leaf->SetLocalRotation(engine::Quat::Euler(_defaultRotationXZ.x, GetYRotationTarget(), _defaultRotationXZ.z));
}

void DefaultDoor::OnStateUpdated(bool affectConnectedDoors) {
    InteractiveDoor::OnStateUpdated(affectConnectedDoors);
    // Two routines at once would pull the same leaf toward different targets.
    if (_rotationCoroutine.valid()) StopRoutine(_rotationCoroutine);
    _rotationCoroutine = StartRoutine(RotateOverTime(GetYRotationTarget()));
    OnStateToggled.Invoke();
}

float DefaultDoor::GetYRotationTarget() const {
    if (!_isOpen) return defaultYRotation;
    float r = engine::Random::Range(openDegreesBounds.x, openDegreesBounds.y);
    engine::Transform* leaf = rotationTarget.Get();
    engine::Camera* viewer = engine::Camera::main();
    // A negative dot product puts the viewer behind the closed leaf. With a draw of 90 and
    // defaultYRotation 0, the target is 90 for a viewer in front and -90 for one behind;
    // invertRotation swaps them.
    if (!ignorePlayerPosition && leaf && viewer &&
        glm::dot(ClosedForward(), viewer->transform()->position() - leaf->position()) < 0.0f)
        r = -r;
    if (invertRotation) r = -r;
    return defaultYRotation + r;
}

glm::vec3 DefaultDoor::ClosedForward() const {
    engine::Transform* leaf = rotationTarget.Get();
    const glm::quat closed = engine::Quat::Euler(_defaultRotationXZ.x, defaultYRotation, _defaultRotationXZ.z);
    const engine::Transform* frame = leaf ? leaf->parent() : nullptr;
    return (frame ? frame->rotation() * closed : closed) * glm::vec3(0.0f, 0.0f, 1.0f);
}

engine::Routine DefaultDoor::RotateOverTime(float targetY) {
    _isRotating = true;
    const glm::quat target = engine::Quat::Euler(_defaultRotationXZ.x, targetY, _defaultRotationXZ.z);
    while (true) {
        engine::Transform* leaf = rotationTarget.Get();
        // A leaf gone, or one that cannot move, cannot be waited for.
        if (!leaf || rotateSpeed <= 0.0f || engine::Quat::Angle(leaf->localRotation(), target) <= kArrivalDegrees) {
            if (leaf) leaf->SetLocalRotation(target);
            // Cleared before the event, so a listener finds the door no longer rotating and this
            // swing no longer blocks a state change.
            _isRotating = false;
            _rotationCoroutine = {};
            OnRotationFinished.Invoke();
            co_return;
        }
        // At 200 degrees per second, a frame of 0.02 s turns the leaf 4 degrees.
        leaf->SetLocalRotation(
            engine::Quat::RotateTowards(leaf->localRotation(), target, rotateSpeed * engine::Time::deltaTime()));
        co_await engine::WaitForNextFrame();
    }
}

} // namespace game
