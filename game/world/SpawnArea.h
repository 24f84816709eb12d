#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace game {

// An axis-aligned box around a transform: where decorations are scattered, or, as an avoid
// area, where they must not go. A global avoid area (a house's footprint) is listed in
// GlobalDecorationsSpawnAvoidAreasRegistry while it is enabled, so every decoration spawner
// that collects its areas afterwards keeps out of it.
class SpawnArea : public engine::Behaviour {
public:
    SpawnArea() { SetFramePhases(0); }

    // Unset: the area's own transform.
    TransformRef center;
    // Full extent along X, Y and Z.
    glm::vec3 size{1.0f};
    bool isAvoidArea = false;
    bool isDecorationGlobalAvoidArea = false;

    glm::vec3 Center() const;
    glm::vec3 Size() const { return size; }
    bool IsAvoidArea() const { return isAvoidArea; }

    glm::vec3 GetMinPoint() const { return Center() - size * 0.5f; }
    glm::vec3 GetMaxPoint() const { return Center() + size * 0.5f; }
    // Strictly inside along X and Z; the height is not looked at, so a point on the border is
    // outside and one far above the box is inside.
    bool IsPointInside(const glm::vec3& point) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsGlobal() const { return isAvoidArea && isDecorationGlobalAvoidArea; }
};

} // namespace game
