/*
 * Casts a ray straight down from raycastPoint and turns what it hits into a footstep config;
 * without a point or a hit the result is null.
 */
#include "game/presentation/StepSurfaceRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/presentation/SurfaceSoundContainer.h"

namespace game {

StepSoundConfig* StepSurfaceRaycaster::GetCurrentStepSurfacePreset() const {
    engine::Transform* from = raycastPoint.Get();
    if (!from) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from->position(), {0.0f, -1.0f, 0.0f}, hit, raycastDistance,
                                  raycastMask.value))
        return nullptr;
    engine::GameObject* surface = hit.gameObject();
    // A marked surface's config is returned even when it is null, so the default serves unmarked
    // ground only.
    if (auto* marked = surface ? surface->GetComponent<SurfaceSoundContainer>() : nullptr)
        return marked->GetSoundConfig();
    return defaultStepSoundConfig;
}

} // namespace game
