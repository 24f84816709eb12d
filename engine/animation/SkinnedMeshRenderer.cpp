/*
 * Stores the mesh name and matches it against the primitive names on each drawMesh call, so no
 * resolved type can go stale.
 */
#include "engine/animation/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(std::string meshName) {
    if (meshName == sharedMesh_) return;
    // Stored before the event is raised, so a listener that reads sharedMesh() sees the new name.
    sharedMesh_ = std::move(meshName);
    meshChanged.Invoke(sharedMesh_);
}

PrimitiveType SkinnedMeshRenderer::drawMesh() const {
    for (int i = 0; i < kPrimitiveTypeCount; ++i) {
        const auto type = static_cast<PrimitiveType>(i);
        if (sharedMesh_ == PrimitiveTypeName(type)) return type;
    }
    return fallbackMesh;
}

} // namespace engine
