/*
 * Keeps colliders in step with the physics world and turns their shapes into world-space bounds
 * and triangles. Enabling adds a collider to the world, and disabling or destroying it takes it
 * out. Setters check their input, store it and then notify the world, but only while rec_ is set,
 * so an unregistered collider just holds its values. Refused input is logged and leaves the old
 * value in place. Bounds and triangles are computed from the current transform at each call and
 * nothing is cached.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace engine {
namespace {

using physics_detail::PhysicsWorld;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// NaN and infinity fail the first test. Zero is accepted.
bool CheckLength(const Collider* c, const char* what, float v) {
    if (std::isfinite(v) && v >= 0.0f) return true;
    Log::Error(std::string(what) + " must be finite and not negative; the change is refused", c);
    return false;
}

// A box as 12 outward-facing triangles (counter-clockwise seen from outside).
void BoxTriangles(const physics_detail::WorldShape& w, std::vector<glm::vec3>& v,
                  std::vector<std::uint32_t>& idx) {
    // Builds two faces per axis, each with its own four corners, giving 24 vertices and 36
    // indices.
    for (int k = 0; k < 3; ++k)
        for (float s : {-1.0f, 1.0f}) {
            // Taking the other two axes in cyclic order makes eu cross et point along +k, so the
            // corners run counter-clockwise seen from +k.
            int u = (k + 1) % 3, t = (k + 2) % 3;
            glm::vec3 n(0.0f), eu(0.0f), et(0.0f);
            n[k] = s * w.halfExtents[k];
            eu[u] = w.halfExtents[u];
            et[t] = w.halfExtents[t];
            glm::vec3 q[4] = {n - eu - et, n + eu - et, n + eu + et, n - eu + et};
            auto base = static_cast<std::uint32_t>(v.size());
            for (auto& p : q)
                v.push_back(w.center + w.rotation * p);
            // The face on the negative side is seen from the other direction, so its winding is
            // reversed to keep it facing outward.
            if (s > 0)
                idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            else
                idx.insert(idx.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
}

// A capsule (a ball when the segment is empty) as a coarse closed mesh.
void RoundTriangles(const physics_detail::WorldShape& w, std::vector<glm::vec3>& v,
                    std::vector<std::uint32_t>& idx) {
    constexpr int kSeg = 12, kRings = 6; // rings per cap
    const glm::vec3 axis = Vec::SafeNormalize(w.axis);
    // The helper must not be near parallel to the axis, or the cross product would shrink towards
    // zero and could not be normalized.
    glm::vec3 side = std::fabs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 e1 = glm::normalize(glm::cross(axis, side));
    // e1, e2 and axis form a right-handed frame, which the winding of the triangles below relies
    // on.
    glm::vec3 e2 = glm::cross(axis, e1);
    auto base = static_cast<std::uint32_t>(v.size());
    // Rings from the bottom pole to the top pole; the top cap's rings sit halfSegment up.
    std::vector<std::pair<float, float>> rings; // (height along axis, ring radius)
    // The lower cap runs from pole to equator. With radius 0.5 and halfSegment 0.5 it starts at
    // height -1 with ring radius 0 and ends at -0.5 with ring radius 0.5.
    for (int i = 0; i <= kRings; ++i) {
        float a = -Mathf::PI / 2 + (Mathf::PI / 2) * static_cast<float>(i) / kRings;
        rings.push_back({-w.halfSegment + w.radius * std::sin(a), w.radius * std::cos(a)});
    }
    // The upper cap starts with its own equator ring, so the band between the two equators forms
    // the cylinder. For a ball that band has no height.
    for (int i = 0; i <= kRings; ++i) {
        float a = (Mathf::PI / 2) * static_cast<float>(i) / kRings;
        rings.push_back({w.halfSegment + w.radius * std::sin(a), w.radius * std::cos(a)});
    }
    for (auto& [h, r] : rings)
        for (int s = 0; s < kSeg; ++s) {
            float a = 2 * Mathf::PI * static_cast<float>(s) / kSeg;
            v.push_back(w.center + axis * h + (e1 * std::cos(a) + e2 * std::sin(a)) * r);
        }
    // Joins each ring to the next: 14 rings of 12 points make 13 bands. Triangles at the poles
    // collapse because the whole ring there sits on one point.
    for (std::uint32_t i = 0; i + 1 < rings.size(); ++i)
        for (std::uint32_t s = 0; s < kSeg; ++s) {
            // The modulo closes the ring, joining point 11 back to point 0.
            std::uint32_t a = base + i * kSeg + s, b = base + i * kSeg + (s + 1) % kSeg;
            std::uint32_t c = a + kSeg, d = b + kSeg;
            idx.insert(idx.end(), {a, b, c, b, d, c});
        }
}

} // namespace

// Without a world there is nothing to unregister from. Ignore entries are keyed by instance ID and
// are dropped even when the collider is no longer registered.
Collider::~Collider() {
    auto* w = PhysicsWorld::IfExists();
    if (!w) return;
    if (rec_) w->RemoveCollider(this);
    w->ForgetIgnoresOf(GetInstanceID());
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(this);
}

void Collider::OnDisable() {
    if (auto* w = PhysicsWorld::IfExists()) w->RemoveCollider(this);
}

// The flag is stored before the world is told, so the world sees the new value. Setting the same
// value again does nothing.
void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (rec_) PhysicsWorld::Get().ColliderTriggerChanged(this);
}

PhysicsMaterial* Collider::material() const {
    return material_.Get();
}

void Collider::SetMaterial(PhysicsMaterial* material) {
    if (material_.Get() == material) return;
    material_.Reset(material);
    if (rec_) PhysicsWorld::Get().ColliderMaterialChanged(this);
}

// Uses the body in the world's record if there is one. Otherwise it climbs from this object
// through its parents, skipping inactive objects, and takes the first enabled body. Null means no
// such body was found.
Rigidbody* Collider::attachedRigidbody() const {
    if (rec_ && rec_->body) return rec_->body->rb;
    for (const GameObject* g = gameObject(); g; g = g->parentObject()) {
        if (!g->activeInHierarchy()) continue;
        for (auto* rb : g->GetComponents<Rigidbody>())
            if (rb->enabled()) return rb;
    }
    return nullptr;
}

// Setters call this after storing the new value, since the world may read the shape during the
// call.
void Collider::ShapeChanged() {
    if (rec_) PhysicsWorld::Get().ColliderShapeChanged(this);
}

Bounds Collider::bounds() const {
    const auto pose = physics_detail::WorldPose(transform());
    if (shapeType() == ColliderShape::Mesh) {
        std::vector<glm::vec3> v;
        std::vector<std::uint32_t> i;
        GetWorldTriangles(v, i);
        // A mesh without vertices has a zero-size box at the collider's position.
        if (v.empty()) return Bounds(pose.position, glm::vec3(0.0f));
        glm::vec3 mn = v[0], mx = v[0];
        for (auto& p : v) {
            mn = glm::min(mn, p);
            mx = glm::max(mx, p);
        }
        return Bounds::FromMinMax(mn, mx);
    }
    const auto w = physics_detail::ComputeWorldShape(*this, pose);
    glm::vec3 e(0.0f);
    switch (w.type) {
    case ColliderShape::Box: {
        // Each rotated axis adds its absolute reach to every world axis. Half extents (1, 2, 3)
        // turned 90 degrees about Z give (2, 1, 3).
        glm::mat3 m = glm::mat3_cast(w.rotation);
        for (int c = 0; c < 3; ++c)
            e += glm::abs(m[c]) * w.halfExtents[c];
        break;
    }
    case ColliderShape::Sphere:
        e = glm::vec3(w.radius);
        break;
    case ColliderShape::Capsule:
        // The farthest reach is an end of the segment plus the radius: halfSegment 1 along Y with
        // radius 0.5 gives (0.5, 1.5, 0.5).
        e = glm::abs(w.axis) * w.halfSegment + glm::vec3(w.radius);
        break;
    case ColliderShape::Mesh:
        break;
    }
    // The constructor takes the full size, hence the doubling.
    return Bounds(w.center, e * 2.0f);
}

// Appends to both vectors without clearing them, so several colliders can share one pair of
// buffers.
void Collider::GetWorldTriangles(std::vector<glm::vec3>& vertices,
                                 std::vector<std::uint32_t>& indices) const {
    if (shapeType() == ColliderShape::Mesh) {
        // The cast relies on MeshCollider being the only type that reports the Mesh shape.
        auto* m = static_cast<const MeshCollider*>(this);
        const glm::mat4 world = transform()->localToWorldMatrix();
        // Mesh indices start at 0, so they are shifted past the vertices the caller already had.
        auto base = static_cast<std::uint32_t>(vertices.size());
        for (auto& p : m->vertices())
            vertices.push_back(glm::vec3(world * glm::vec4(p, 1.0f)));
        for (auto i : m->indices())
            indices.push_back(base + i);
        return;
    }
    const auto w = physics_detail::ComputeWorldShape(*this, physics_detail::WorldPose(transform()));
    if (w.type == ColliderShape::Box)
        BoxTriangles(w, vertices, indices);
    else
        RoundTriangles(w, vertices, indices);
}

// ---- shapes ----

void BoxCollider::SetCenter(const glm::vec3& c) {
    if (!Finite(c)) {
        Log::Error("BoxCollider center must be finite; the change is refused", this);
        return;
    }
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& s) {
    if (!Finite(s) || s.x < 0 || s.y < 0 || s.z < 0) {
        Log::Error("BoxCollider size must be finite and not negative; the change is refused", this);
        return;
    }
    size_ = s;
    ShapeChanged();
}

void SphereCollider::SetCenter(const glm::vec3& c) {
    if (!Finite(c)) {
        Log::Error("SphereCollider center must be finite; the change is refused", this);
        return;
    }
    center_ = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    if (!CheckLength(this, "SphereCollider radius", r)) return;
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetCenter(const glm::vec3& c) {
    if (!Finite(c)) {
        Log::Error("CapsuleCollider center must be finite; the change is refused", this);
        return;
    }
    center_ = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    if (!CheckLength(this, "CapsuleCollider radius", r)) return;
    radius_ = r;
    ShapeChanged();
}

// Height is checked on its own and not against the radius, so the two can be set in either order.
void CapsuleCollider::SetHeight(float h) {
    if (!CheckLength(this, "CapsuleCollider height", h)) return;
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider direction must be 0 (X), 1 (Y) or 2 (Z); the change is refused", this);
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

// All or nothing: one bad vertex or index refuses the whole mesh and keeps the old one. Two empty
// vectors pass and clear the mesh.
bool MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    bool ok = indices.size() % 3 == 0;
    for (auto& v : vertices)
        ok = ok && Finite(v);
    for (auto i : indices)
        ok = ok && i < vertices.size();
    if (!ok) {
        Log::Error(
            "MeshCollider mesh needs finite vertices and three in-range indices per triangle; it is refused",
            this);
        return false;
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
    return true;
}

// Heights are stored row by row with x running fastest, and sample (0, 0) sits at the local
// origin. In a 3 x 2 grid with cell size 2, sample x = 2, z = 1 is heights[5] and lies at x 4, z
// 2.
bool MeshCollider::SetHeightfield(int countX, int countZ, float cellSize, const std::vector<float>& heights) {
    // The counts are tested first, so a negative one never reaches the conversion to size_t.
    bool ok = countX >= 2 && countZ >= 2 && std::isfinite(cellSize) && cellSize > 0.0f &&
              heights.size() == static_cast<std::size_t>(countX) * static_cast<std::size_t>(countZ);
    for (float h : heights)
        ok = ok && std::isfinite(h);
    if (!ok) {
        Log::Error(
            "MeshCollider heightfield needs at least 2 x 2 finite heights and a positive cell size; it is "
            "refused",
            this);
        return false;
    }
    std::vector<glm::vec3> v;
    std::vector<std::uint32_t> idx;
    v.reserve(heights.size());
    for (int z = 0; z < countZ; ++z)
        for (int x = 0; x < countX; ++x)
            v.push_back({static_cast<float>(x) * cellSize, heights[static_cast<std::size_t>(z * countX + x)],
                         static_cast<float>(z) * cellSize});
    for (int z = 0; z + 1 < countZ; ++z)
        for (int x = 0; x + 1 < countX; ++x) {
            // The cell's corners are a and b on this row, c and d on the next. In a 3-wide grid
            // the cell at x = 1, z = 0 has corners 1, 2, 4, 5 and gives triangles (1, 4, 2) and
            // (2, 4, 5).
            auto a = static_cast<std::uint32_t>(z * countX + x);
            auto b = a + 1, c = a + static_cast<std::uint32_t>(countX), d = c + 1;
            // Upward-facing: counter-clockwise seen from above.
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    // Storing through SetMesh notifies the world once, after the whole grid is built.
    return SetMesh(std::move(v), std::move(idx));
}

} // namespace engine
