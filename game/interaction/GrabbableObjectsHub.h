#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

class GrabbableObject;

// Grabbable objects that are welded and unwelded together. Members listed in the scene and
// members that join at their creation are held once each, in insertion order; a member that is
// destroyed leaves, so the hands never weld or unweld something that is gone.
class GrabbableObjectsHub : public engine::Behaviour {
public:
    std::vector<engine::Ref<GrabbableObject>> grabbableObjects;

    GrabbableObjectsHub() { SetFramePhases(0); }

    void AddGrabbableObject(GrabbableObject* grabbableObject);
    void RemoveGrabbableObject(GrabbableObject* grabbableObject);
    const std::vector<engine::Ref<GrabbableObject>>& GrabbableObjects() const { return grabbableObjects; }
};

} // namespace game
