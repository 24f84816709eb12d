#pragma once

#include "game/toolkit/ScriptableType.h"
#include "game/toolkit/TransformRef.h"
#include "engine/core/Event.h"

#include <glm/vec3.hpp>
#include <string>

namespace game {

// Names a view setup; setups and transitions compare these by identity.
class ViewSetupID : public ScriptableType {};

// Editor-side label of a setup; with debugEnabled its notifications are logged.
struct ViewSetupEditorData {
    std::string name;
    bool debugEnabled = false;
};

// A mode of control and camera: whether the player walks, uses things and grabs, whether the
// body is frozen or moved, whether the model is held facing a direction, where the camera rig
// hangs and how it is turned, whether looking is locked, and the cursor's votes. Applied by
// the ViewSetupController.
class ViewSetup {
public:
    // Raised when the setup is applied and when it is left. Listeners must not apply setups.
    engine::Event<> OnApplied;
    engine::Event<> OnDeApplied;

    bool canExitManually = false;
    bool allowPlayerMovement = true;
    bool disableInteractions = false;
    bool changePlayerPosition = false;
    bool freezePlayerInPosition = false;
    TransformRef targetPlayerPosition;
    bool freezePlayerModelRotation = false;
    TransformRef modelLookDirection;
    bool changeParent = false;
    TransformRef parent;
    glm::vec3 localPosition{0.0f};
    bool changeRotation = false;
    // Euler degrees.
    glm::vec3 localRotation{0.0f};
    bool cameraLocked = false;
    // Carried for the editor only.
    bool cameraLimited = false;
    glm::vec3 rotationLimits{0.0f};
    bool cursorVisible = false;
    bool cursorLocked = true;
    ViewSetupID* viewSetupID = nullptr;
    ViewSetupEditorData viewSetupEditorData;

    bool GetCanExitManually() const { return canExitManually; }
    bool GetAllowPlayerMovement() const { return allowPlayerMovement; }
    bool GetDisableInteractions() const { return disableInteractions; }
    bool GetChangePlayerPosition() const { return changePlayerPosition; }
    bool GetFreezePlayerInPosition() const { return freezePlayerInPosition; }
    engine::Transform* GetTargetPlayerPosition() const { return targetPlayerPosition.Get(); }
    bool GetFreezePlayerModelRotation() const { return freezePlayerModelRotation; }
    engine::Transform* GetModelLookDirection() const { return modelLookDirection.Get(); }
    bool GetChangeParent() const { return changeParent; }
    engine::Transform* GetParent() const { return parent.Get(); }
    glm::vec3 GetLocalPosition() const { return localPosition; }
    bool GetChangeRotation() const { return changeRotation; }
    glm::vec3 GetLocalRotation() const { return localRotation; }
    bool GetCameraLocked() const { return cameraLocked; }
    bool GetCameraLimited() const { return cameraLimited; }
    glm::vec3 GetRotationLimits() const { return rotationLimits; }
    bool GetCursorVisible() const { return cursorVisible; }
    bool GetCursorLocked() const { return cursorLocked; }
    ViewSetupID* GetSetupID() const { return viewSetupID; }

    // Raise the list, then log "On Applied " / "On DeApplied " and the name when debugging.
    void InvokeOnApplied();
    void InvokeOnDeApplied();
};

// A move from one setup to another, by their IDs.
class ViewSetupTransition {
public:
    ViewSetupTransition() = default;
    ViewSetupTransition(ViewSetupID* from, ViewSetupID* to) : fromSetupID(from), toSetupID(to) {}

    ViewSetupID* fromSetupID = nullptr;
    ViewSetupID* toSetupID = nullptr;

    ViewSetupID* GetFromSetupID() const { return fromSetupID; }
    ViewSetupID* GetToSetupID() const { return toSetupID; }
    // False when `transition` lacks either ID; else whether both are this entry's assets.
    bool IsSameTransition(const ViewSetupTransition& transition) const;
};

} // namespace game
