#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// A candidate view for the main camera. Among the active and enabled virtual cameras the one
// with the highest Priority is live; between equals, the one most recently enabled, given a new
// priority or Prioritize()d. The live camera's world pose and field of view drive the main
// camera once per frame, after LateUpdate (see CameraBrain).
class VirtualCamera : public Behaviour {
public:
    VirtualCamera();
    ~VirtualCamera() override;

    int Priority() const { return priority_; }
    // A changed priority also makes this camera the newest among its equals.
    void SetPriority(int priority);
    // Makes this camera the preferred one among cameras of the same priority.
    void Prioritize();

    float fieldOfView = 60.0f; // vertical, degrees

    // Optional: stand at Follow's position plus followOffset (world axes) and turn toward
    // LookAt's position. Without them the camera's own transform is the pose.
    Transform* Follow() const;
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);
    glm::vec3 followOffset{0.0f};

    bool IsLive() const;

    void OnEnable() override;

    // Engine-internal: which camera among equals is newer.
    std::uint64_t preferenceStamp() const { return stamp_; }

private:
    int priority_ = 10;
    std::uint64_t stamp_ = 0;
    Ref<GameObject> follow_, lookAt_;
};

namespace camera_detail {
// Every virtual camera alive, in creation order (the brain's candidates).
const std::vector<VirtualCamera*>& AllVirtualCameras();
} // namespace camera_detail

} // namespace engine
