#pragma once

#include "game/interaction/InteractiveDoor.h"
#include "game/toolkit/TransformRef.h"
#include "engine/core/Routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// A door whose leaf swings by code about its local vertical axis, at a fixed angular speed, to
// a side chosen by where the viewer stands: away from a viewer in front of the leaf, toward the
// front for one behind it. The front is the closed leaf's forward side, not the moving leaf's:
// a door opened again mid-swing (or whose mirror starts while it turns) still picks its side
// by the doorway, not by where the leaf happens to point. Each opening draws a new angle.
class DefaultDoor : public InteractiveDoor {
public:
    // The leaf came to rest at its target; once per finished swing.
    engine::Event<> OnRotationFinished;
    // A new swing started.
    engine::Event<> OnStateToggled;

    // ---- Designer values ----
    TransformRef rotationTarget;
    // Degrees, both ends included.
    glm::vec2 openDegreesBounds{90.0f, 91.0f};
    bool invertRotation = false;
    // Always opens to the front-side case.
    bool ignorePlayerPosition = false;
    // Degrees per second.
    float rotateSpeed = 200.0f;
    float defaultYRotation = 0.0f;
    bool takeDefaultRotationXZOnStart = false;
    bool forbidChangingStateWhileRotating = false;

    // Within this many degrees of its target the leaf is put on it and the swing ends, so a
    // target that reads back a hair off (Euler round trips) still finishes.
    static constexpr float kArrivalDegrees = 0.01f;

    bool IsRotating() const { return _isRotating; }

    void Start() override;

protected:
    void OnAwake() override;
    bool CanChangeState() const override { return !(forbidChangingStateWhileRotating && _isRotating); }
    void OnStateUpdated(bool affectConnectedDoors) override;

private:
    // The local y angle for the current state; an opening draws its angle anew.
    float GetYRotationTarget() const;
    // World forward of the leaf when shut.
    glm::vec3 ClosedForward() const;
    engine::Routine RotateOverTime(float targetY);

    engine::RoutineHandle _rotationCoroutine;
    // Only x and z are read.
    glm::vec3 _defaultRotationXZ{0.0f};
    bool _isRotating = false;
};

} // namespace game
