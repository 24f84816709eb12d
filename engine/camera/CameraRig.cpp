/*
 * Cancels a parent's scale on a rig: a parent with world scale (2, 4, 0) gives local scale (0.5,
 * 0.25, 1).
 */
#include "engine/camera/CameraRig.h"

#include "engine/core/Transform.h"

namespace engine {

void SetParentKeepWorldWithInverseScale(Transform* rig, Transform* parent) {
    if (!rig) return;
    rig->SetParent(parent, true);
    const glm::vec3 world = parent ? parent->lossyScale() : glm::vec3(1.0f);
    glm::vec3 local(1.0f);
    for (int i = 0; i < 3; ++i)
        if (world[i] != 0.0f) local[i] = 1.0f / world[i];
    rig->SetLocalScale(local);
}

} // namespace engine
