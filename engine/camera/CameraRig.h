#pragma once

namespace engine {

class Transform;

// Re-parents `rig` under `parent` keeping its world pose, then sets its local scale to the
// reciprocal, axis by axis, of the parent's world scale, so the rig keeps unit world scale
// under a scaled parent. A null parent makes it a root with scale 1; a zero axis keeps 1.
void SetParentKeepWorldWithInverseScale(Transform* rig, Transform* parent);

} // namespace engine
