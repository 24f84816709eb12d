#pragma once
// Vertex data of the built-in meshes (engine-internal; the GL renderer uploads it once).
#include "engine/render/Renderer.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace engine::render_detail {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Triangles wind so that cross(b - a, c - a) points out of the surface. `coarse` gives the
// round meshes far fewer facets, for objects only a few pixels tall.
MeshData BuildPrimitive(PrimitiveType type, bool coarse = false);

} // namespace engine::render_detail
