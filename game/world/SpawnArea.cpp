/*
 * Tests points against a box seen from above and keeps the global avoid list in step with enabling
 * and disabling. Bounds are computed from the center on request, so a moved area needs no refresh.
 */
#include "game/world/SpawnArea.h"

#include "game/world/GlobalDecorationsSpawnAvoidAreasRegistry.h"
#include "engine/core/GameObject.h"

namespace game {

glm::vec3 SpawnArea::Center() const {
    engine::Transform* c = center.Get();
    return c ? c->position() : transform()->position();
}

// With center x 10 and size x 4, x must lie between 8 and 12.
bool SpawnArea::IsPointInside(const glm::vec3& point) const {
    const glm::vec3 min = GetMinPoint();
    const glm::vec3 max = GetMaxPoint();
    return min.x < point.x && point.x < max.x && min.z < point.z && point.z < max.z;
}

void SpawnArea::Awake() {
    if (!center) center = transform();
}

void SpawnArea::OnEnable() {
    if (IsGlobal()) GlobalDecorationsSpawnAvoidAreasRegistry::Register(this);
}

void SpawnArea::OnDisable() {
    // Unconditional: an area whose flags were edited while enabled must not stay listed.
    GlobalDecorationsSpawnAvoidAreasRegistry::UnRegister(this);
}

} // namespace game
