#pragma once
// What one camera would draw this frame, gathered from the scene with no graphics API.
// The GL renderer uploads these arrays as they are; tests read them to see what is visible.
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

#include <array>
#include <glm/mat4x4.hpp>
#include <vector>

namespace engine {

class Camera;

// Batches are per mesh slot: each built-in mesh in full detail (slot = the PrimitiveType) and,
// for the round ones, a coarse version for objects that cover only a few pixels
// (slot = kPrimitiveTypeCount + type).
inline constexpr int kMeshSlotCount = kPrimitiveTypeCount * 2;
constexpr int MeshSlot(PrimitiveType type, bool coarse) {
    return static_cast<int>(type) + (coarse ? kPrimitiveTypeCount : 0);
}
constexpr PrimitiveType SlotMesh(int slot) {
    return static_cast<PrimitiveType>(slot % kPrimitiveTypeCount);
}
constexpr bool SlotCoarse(int slot) {
    return slot >= kPrimitiveTypeCount;
}
// Below this share of the view's half height a round mesh is drawn coarse.
inline constexpr float kCoarseScreenFraction = 0.03f;

struct MeshInstance {
    glm::mat4 model;
    Color color;
};
static_assert(sizeof(MeshInstance) == 80, "uploaded as is");

struct OutlineInstance {
    glm::mat4 model;
    Color color;
    glm::vec4 widthPixels; // x only; padded for the upload layout
};

struct ParticleInstance {
    glm::vec4 positionSize; // xyz world position, w size
    Color color;
};

struct MeshBatch {
    std::vector<MeshInstance> instances;
    std::vector<const Renderer*> renderers; // parallel to instances
    void Clear() {
        instances.clear();
        renderers.clear();
    }
};

struct DrawList {
    std::array<MeshBatch, kMeshSlotCount> opaque;
    std::array<MeshBatch, kMeshSlotCount> transparent;                      // colour alpha below 1
    std::array<std::vector<OutlineInstance>, kPrimitiveTypeCount> outlines; // full detail
    std::vector<ParticleInstance> particles;
    int culledByView = 0; // renderers outside the view volume
    // The camera's matrices as drawn (the far plane scaled by the quality level).
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};

    void Clear();
    std::size_t meshCount() const;
    bool Contains(const Renderer* r) const;
    const MeshInstance* Find(const Renderer* r) const;
};

// Gathers what `camera` draws: active, enabled renderers on a layer in its culling mask whose
// bounds touch the view, outlines of enabled Outline components (when the quality level
// draws outlines) and live particles of active systems on visible layers.
void CollectDrawList(const Camera& camera, DrawList& out);

// The projection the scene is drawn with through `camera`: its own, with the far plane scaled
// by the quality level's draw distance. What must match the scene's depth uses this.
glm::mat4 SceneProjection(const Camera& camera);

} // namespace engine
