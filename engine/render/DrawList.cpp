/*
 * Turns the scene into flat arrays for one camera. CollectDrawList clears the list, stores the
 * camera's matrices, then walks the renderers, outlines and particle systems, dropping what is
 * inactive or on a hidden layer. Meshes and particles are also tested against the view volume, and
 * meshes are sorted into batches by slot and opacity. The list can be reused from camera to
 * camera, since each collection starts by clearing it.
 */
#include "engine/render/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// The view volume as six planes (normal . p + d >= 0 inside), from the clip matrix.
struct Frustum {
    glm::vec4 planes[6];
    // A point is inside when -w <= x <= w, and likewise for y and z, so each plane is the fourth
    // matrix row plus or minus another row. glm stores columns first, which is why a row is
    // gathered as m[0][i] to m[3][i].
    explicit Frustum(const glm::mat4& m) {
        glm::vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
        glm::vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
        glm::vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
        glm::vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
        // Unit normals make the plane equation a distance in world units, which Sphere needs to
        // compare it with a radius.
        for (auto& p : planes)
            p /= glm::length(glm::vec3(p));
    }
    // Rejects only a sphere wholly behind one plane. One near a corner of the volume may pass
    // although it is out of view, which costs a draw but never loses an object.
    bool Sphere(const glm::vec3& c, float r) const {
        for (const auto& p : planes)
            if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
        return true;
    }
};

// Compares squared column lengths and takes one root: axis scales 1, 2 and 3 give 1, 4 and 9,
// hence 3. The largest scale keeps the bounding sphere big enough under uneven scaling.
float MaxScale(const glm::mat4& m) {
    float sx = glm::dot(glm::vec3(m[0]), glm::vec3(m[0]));
    float sy = glm::dot(glm::vec3(m[1]), glm::vec3(m[1]));
    float sz = glm::dot(glm::vec3(m[2]), glm::vec3(m[2]));
    return std::sqrt(std::max({sx, sy, sz}));
}

} // namespace

// Leaves the matrices and camera position alone; CollectDrawList overwrites them. The vectors keep
// their storage for the next use.
void DrawList::Clear() {
    for (auto& b : opaque)
        b.Clear();
    for (auto& b : transparent)
        b.Clear();
    for (auto& o : outlines)
        o.clear();
    particles.clear();
    culledByView = 0;
}

std::size_t DrawList::meshCount() const {
    std::size_t n = 0;
    for (auto& b : opaque)
        n += b.instances.size();
    for (auto& b : transparent)
        n += b.instances.size();
    return n;
}

// A linear search through both sets of batches. The pointer leads into a batch's vector, so it is
// good only until the list is next cleared or filled.
const MeshInstance* DrawList::Find(const Renderer* r) const {
    for (auto* batches : {&opaque, &transparent})
        for (auto& b : *batches)
            for (std::size_t i = 0; i < b.renderers.size(); ++i)
                if (b.renderers[i] == r) return &b.instances[i];
    return nullptr;
}

bool DrawList::Contains(const Renderer* r) const {
    return Find(r) != nullptr;
}

glm::mat4 SceneProjection(const Camera& camera) {
    float farPlane = std::max(camera.farClipPlane * QualitySettings::current().drawDistanceScale,
                              camera.nearClipPlane * 1.01f);
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), camera.aspect(),
                                 std::max(camera.nearClipPlane, 1e-4f), farPlane);
}

void CollectDrawList(const Camera& camera, DrawList& out) {
    out.Clear();
    out.view = camera.worldToCameraMatrix();
    out.projection = SceneProjection(camera);
    out.cameraPosition = camera.transform()->position();
    Frustum frustum(out.projection * out.view);
    const glm::vec3 forward = camera.transform()->forward();
    // At 60 degrees this is about 0.577 * 0.03 = 0.0173, so at depth 10 a round mesh goes coarse
    // below a radius of about 0.17.
    const float coarseLimit = std::tan(glm::radians(camera.fieldOfView) * 0.5f) * kCoarseScreenFraction;

    for (const Renderer* r : Renderer::All()) {
        if (r->IsDestroyRequested() || !r->isActiveAndEnabled()) continue;
        if (!camera.IsLayerVisible(r->gameObject()->layer())) continue;
        glm::mat4 model = r->drawMatrix();
        glm::vec3 centre{model[3]};
        float radius = r->localBoundsRadius() * MaxScale(model);
        if (!frustum.Sphere(centre, radius)) {
            ++out.culledByView;
            continue;
        }
        Color color = r->drawColor();
        PrimitiveType mesh = r->drawMesh();
        bool coarse = false;
        if (mesh == PrimitiveType::Sphere || mesh == PrimitiveType::Capsule ||
            mesh == PrimitiveType::Cylinder) {
            // Depth along the view axis, as perspective size depends on it. A centre level with or
            // behind the camera keeps full detail.
            float depth = glm::dot(centre - out.cameraPosition, forward);
            coarse = depth > 0.0f && radius < depth * coarseLimit;
        }
        auto& batch = (color.a < 0.999f ? out.transparent
                                        : out.opaque)[static_cast<std::size_t>(MeshSlot(mesh, coarse))];
        // Both pushes belong together: Find uses the index of one vector in the other.
        batch.instances.push_back({model, color});
        batch.renderers.push_back(r);
    }

    if (QualitySettings::current().outlines) {
        for (const Outline* o : Outline::All()) {
            if (o->IsDestroyRequested() || !o->isActiveAndEnabled()) continue;
            for (Renderer* r : o->renderers()) {
                if (r->IsDestroyRequested() || !r->isActiveAndEnabled()) continue;
                if (!camera.IsLayerVisible(r->gameObject()->layer())) continue;
                // Indexed by plain mesh type, without a coarse slot, and without the view test the
                // meshes get.
                out.outlines[static_cast<std::size_t>(r->drawMesh())].push_back(
                    {r->drawMatrix(), o->outlineColor, glm::vec4(o->outlineWidth, 0, 0, 0)});
            }
        }
    }

    for (const ParticleSystem* ps : ParticleSystem::All()) {
        if (ps->IsDestroyRequested() || !ps->isActiveAndEnabled() || ps->particles().empty()) continue;
        if (!camera.IsLayerVisible(ps->gameObject()->layer())) continue;
        for (const auto& p : ps->particles()) {
            float size = ps->SizeOf(p);
            // The card's corners lie about 0.71 of its size from the centre, so the full size as
            // radius covers it.
            if (!frustum.Sphere(p.position, size)) continue;
            out.particles.push_back({glm::vec4(p.position, size), ps->ColorOf(p)});
        }
    }
}

} // namespace engine
