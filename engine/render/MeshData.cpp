/*
 * Builds the vertex and index lists for the primitive shapes. BuildPrimitive picks a shape and
 * tessellation, and the helpers append triangles to one MeshData, offsetting their indices by the
 * vertices already there. A final pass over the finished mesh makes each triangle's winding agree
 * with its normals, so helpers need only supply correct outward normals.
 */
#include "engine/render/MeshData.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace engine::render_detail {
namespace {

// u and v are half-extents, so the quad spans twice their length. Corners run round the perimeter,
// letting the two triangles share the 0-2 diagonal.
void AddQuad(MeshData& m, glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 n) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({centre - u - v, n});
    m.vertices.push_back({centre + u - v, n});
    m.vertices.push_back({centre + u + v, n});
    m.vertices.push_back({centre - u + v, n});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        m.indices.push_back(base + i);
}

// Rings of a sphere of radius 0.5, optionally split at the equator by `stretch` (capsule).
void AddRoundBody(MeshData& m, int segments, int rings, float stretch) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    std::vector<std::pair<float, float>> lats; // (theta, y offset)
    for (int r = 0; r <= rings; ++r) {
        float theta = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        // The equator ring is emitted twice, and the band between the copies becomes the capsule's
        // straight wall. With 12 rings, r == 6 gives rows at +0.5 and -0.5, so 14 rows instead of
        // 13. This needs an even ring count.
        if (stretch > 0.0f && r == rings / 2) {
            lats.emplace_back(theta, stretch);
            lats.emplace_back(theta, -stretch);
        } else {
            lats.emplace_back(theta, theta < glm::half_pi<float>() ? stretch : -stretch);
        }
    }
    for (auto [theta, offset] : lats) {
        // The last column repeats the first position, closing the seam without wrapping indices;
        // hence the row stride of segments + 1.
        for (int s = 0; s <= segments; ++s) {
            float phi = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            glm::vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            m.vertices.push_back({n * 0.5f + glm::vec3(0, offset, 0), n});
        }
    }
    auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r + 1 < lats.size(); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            std::uint32_t a = base + r * row + s, b = a + 1, c = a + row, d = c + 1;
            for (std::uint32_t i : {a, c, b, b, c, d})
                m.indices.push_back(i);
        }
    }
}

void AddCylinder(MeshData& m, int segments) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        float phi = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        glm::vec3 n{std::cos(phi), 0.0f, std::sin(phi)};
        m.vertices.push_back({n * 0.5f + glm::vec3(0, 1, 0), n});
        m.vertices.push_back({n * 0.5f + glm::vec3(0, -1, 0), n});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        // Vertices alternate top and bottom, so for s = 1 the cell uses offsets 2 and 3 and the
        // next column's 4 and 5.
        std::uint32_t a = base + 2 * s, b = a + 1, c = a + 2, d = a + 3;
        for (std::uint32_t i : {a, b, c, c, b, d})
            m.indices.push_back(i);
    }
    // Caps get their own rim vertices because their normals point along y; sharing the side's
    // vertices would lose the hard edge.
    for (float y : {1.0f, -1.0f}) {
        glm::vec3 n{0, y, 0};
        auto centre = static_cast<std::uint32_t>(m.vertices.size());
        m.vertices.push_back({glm::vec3(0, y, 0), n});
        for (int s = 0; s <= segments; ++s) {
            float phi = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            m.vertices.push_back({glm::vec3(std::cos(phi) * 0.5f, y, std::sin(phi) * 0.5f), n});
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
            for (std::uint32_t i : {centre, centre + 1 + s, centre + 2 + s})
                m.indices.push_back(i);
    }
}

// Builders above do not all agree on winding; settle it once from the vertex normals.
void FixWinding(MeshData& m) {
    // A triangle is flipped when its geometric normal opposes the sum of its vertex normals. For
    // the plane's first triangle the cross product is (0, -100, 0) against (0, 3, 0), giving -300,
    // so its last two indices swap.
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const auto& a = m.vertices[m.indices[t]];
        const auto& b = m.vertices[m.indices[t + 1]];
        const auto& c = m.vertices[m.indices[t + 2]];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f)
            std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
}

} // namespace

MeshData BuildPrimitive(PrimitiveType type, bool coarse) {
    // Both ring counts are even, which the capsule's equator split relies on.
    const int segments = coarse ? 8 : 20, rings = coarse ? 6 : 12;
    MeshData m;
    switch (type) {
    case PrimitiveType::Cube: {
        const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int i = 0; i < 3; ++i) {
            // Taking the axes cyclically gives each face two in-plane directions: for i = 1, n is
            // y, u is z and v is x.
            glm::vec3 n = axes[i], u = axes[(i + 1) % 3], v = axes[(i + 2) % 3];
            AddQuad(m, n * 0.5f, u * 0.5f, v * 0.5f, n);
            AddQuad(m, -n * 0.5f, u * 0.5f, v * 0.5f, -n);
        }
        break;
    }
    case PrimitiveType::Sphere:
        AddRoundBody(m, segments, rings, 0.0f);
        break;
    case PrimitiveType::Capsule:
        AddRoundBody(m, segments, rings, 0.5f);
        break;
    case PrimitiveType::Cylinder:
        AddCylinder(m, segments);
        break;
    case PrimitiveType::Plane:
        AddQuad(m, glm::vec3(0), glm::vec3(5, 0, 0), glm::vec3(0, 0, 5), glm::vec3(0, 1, 0));
        break;
    case PrimitiveType::Quad:
        AddQuad(m, glm::vec3(0), glm::vec3(0.5f, 0, 0), glm::vec3(0, 0.5f, 0), glm::vec3(0, 0, -1));
        break;
    }
    // Must follow the shape builders, since it reads the completed vertices and indices.
    FixWinding(m);
    return m;
}

} // namespace engine::render_detail
