/*
 * Checks the size, winding and bounds of the built-in meshes, and the order in which overlay
 * callbacks run when they edit their own list. The mesh test takes the triangles straight from
 * BuildPrimitive and compares them with the radius that a MeshRenderer reports for the same type.
 * The overlay list is static, so its test clears it at both ends.
 */
#include "engine/platform/Overlay.h"
#include "engine/render/MeshData.h"
#include "engine/render/Renderer.h"
#include "tests/support/SceneFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

using namespace engine;

// Every built-in mesh must wind its triangles outward (the renderer culls by winding) and fit
// inside the bounding radius used for view culling.
using BuiltInMeshes = testing_support::SceneFixture;

TEST_F(BuiltInMeshes, WindOutwardAndFitTheirBounds) {
    struct Case {
        PrimitiveType type;
        glm::vec3 extent; // half size per axis
    } cases[] = {
        {PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},    {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}}, {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}},   {PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PrimitiveTypeName(c.type));
        auto mesh = render_detail::BuildPrimitive(c.type);
        ASSERT_FALSE(mesh.indices.empty());
        // The winding loop below reads indices three at a time, so a count that is no multiple of
        // 3 would make it read past the end.
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        glm::vec3 maxAbs(0);
        float maxLen = 0;
        for (auto& v : mesh.vertices) {
            maxAbs = glm::max(maxAbs, glm::abs(v.position));
            maxLen = std::max(maxLen, glm::length(v.position));
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        EXPECT_NEAR(maxAbs.x, c.extent.x, 1e-4f);
        EXPECT_NEAR(maxAbs.y, c.extent.y, 1e-4f);
        EXPECT_NEAR(maxAbs.z, c.extent.z, 1e-4f);

        auto* go = GameObject::Create("probe");
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = c.type;
        // The radius has to reach the farthest vertex, or a mesh would vanish while a corner is
        // still in view. For the cube that is sqrt(0.75), about 0.866, not the half size of 0.5.
        // The small term allows for rounding.
        EXPECT_GE(r->localBoundsRadius() + 1e-4f, maxLen);
        Object::Destroy(go);

        int wrong = 0;
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            const auto& a = mesh.vertices[mesh.indices[t]];
            const auto& b = mesh.vertices[mesh.indices[t + 1]];
            const auto& d = mesh.vertices[mesh.indices[t + 2]];
            // The cross product of two edges is perpendicular to the triangle, and its side
            // depends on the vertex order. A positive dot product with the vertex normal means
            // that the order faces outward.
            glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            // The length is twice the triangle's area. Where it is almost zero the direction means
            // nothing, so the triangle is skipped.
            if (glm::length(face) < 1e-7f) continue; // pole slivers
            if (glm::dot(face, a.normal) <= 0.0f) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Overlay, DrawersRunInOrderAndMayChangeTheListWhileRunning) {
    Overlay::Clear();
    std::string calls;
    int late = Overlay::Add([&](OverlayFrame&) { calls += "late "; }, 10);
    // Captured by reference and filled in further down, so the callback sees the real id by the
    // time RunDrawers calls it.
    int removable = 0;
    Overlay::Add(
        [&](OverlayFrame&) {
            calls += "first ";
            Overlay::Remove(removable); // removing one that has not run yet skips it
            // A drawer added during a run waits for the next run. The second run therefore calls
            // one "added" and adds another that has not run yet.
            Overlay::Add([&](OverlayFrame&) { calls += "added "; });
        },
        -5);
    removable = Overlay::Add([&](OverlayFrame&) { calls += "removed "; }, 0);
    Overlay::Add([&](OverlayFrame&) { calls += "middle "; }, 0);

    OverlayFrame frame;
    Overlay::RunDrawers(frame);
    // Lower orders run first (-5, 0, 10), whatever the order of the Add calls: "late" was added
    // first and runs last.
    EXPECT_EQ(calls, "first middle late ");
    calls.clear();
    Overlay::Remove(late);
    Overlay::RunDrawers(frame);
    EXPECT_EQ(calls, "first middle added ");
    EXPECT_FALSE(Overlay::Available()); // no window in tests
    Overlay::Clear();
    EXPECT_EQ(Overlay::Count(), 0);
}
