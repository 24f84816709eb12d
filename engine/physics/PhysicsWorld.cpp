/*
 * Keeps a Bullet world in step with the engine's transforms. Colliders and rigid bodies register
 * here and get records, which own their Bullet objects and shapes. Step runs PreStep (transforms
 * into Bullet, joints connected), one Bullet step and PostStep (poses back into transforms), then
 * compares the touching pairs with those of the last step and sends the enter, stay and exit
 * callbacks. Raycast and OverlapSphere take candidates from the broadphase and test each one
 * against its world shape. Records point at each other with raw pointers, so one must leave the
 * pairs, its body and its transform's watcher list before it is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConeTwistJoint.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace engine::physics_detail {
namespace {

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat ToGlm(const btQuaternion& q) {
    // glm takes w first, Bullet takes it last. Mixing up the order still compiles but gives
    // another rotation.
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Poses pass this check before they are used to place anything in Bullet, since one NaN or
// infinity would spread through bounds and velocities.
bool Finite(const Pose& p) {
    return Finite(p.position) && Finite(p.scale) && std::isfinite(p.rotation.x) &&
           std::isfinite(p.rotation.y) && std::isfinite(p.rotation.z) && std::isfinite(p.rotation.w);
}

// Floor for half extents and radii: a box scaled to 0 still gets half extents of 0.0001, so no
// shape collapses to nothing.
constexpr float kMinExtent = 1e-4f;
constexpr float kFarRay = 1e5f; // what an infinite ray is cut to
constexpr float kSleepLinear = 0.15f, kSleepAngular = 0.15f;
const float kDefaultFriction = std::sqrt(0.6f);

// The user pointer leads to an ObjectRec held inside a ColliderRec or BodyRec. The maps own those
// through unique_ptr, so the address stays the same when a map grows.
ObjectRec* RecOf(const btCollisionObject* o) {
    return o ? static_cast<ObjectRec*>(o->getUserPointer()) : nullptr;
}

// The collider behind a contact or a compound child.
ColliderRec* Resolve(const ObjectRec* r, int childIndex) {
    // An object with one collider names it directly. Otherwise the index picks from solids, which
    // works because RebuildBody adds compound children in that same order. An index out of range
    // gives null, and callers have to cope with that.
    if (!r) return nullptr;
    if (r->collider) return r->collider;
    if (r->body && childIndex >= 0 && childIndex < static_cast<int>(r->body->solids.size()))
        return r->body->solids[static_cast<std::size_t>(childIndex)];
    return nullptr;
}

// Bit b of row a. Only one row is read, so the matrix must be symmetric or the answer would depend
// on the order of the arguments. The & 31 keeps the shift in range: layer 33 reads as layer 1.
bool LayersCollide(int a, int b) {
    return (GlobalSettings().rows[a & 31] >> (b & 31)) & 1u;
}

// What the broadphase filter needs of an object, kept where it reads nothing else: the layer
// bits in the proxy's filter group and mask, and these flags and the body's serial in the
// object's user indices (-1, the default, marks an object that is not ours).
constexpr int kHasBody = 1, kDynamic = 2, kTrigger = 4, kIgnores = 8;

// Broadphase rule: a pair needs a body on one side (a non-kinematic one unless a trigger is
// involved), never two colliders of the same body, layers the matrix lets touch, and no pair
// ignored one by one. Bullet asks it for every overlapping proxy pair of every moving body,
// every step: it stays cheap, looking up ignored pairs only for objects flagged as having some.
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // A body's bits are the union over its solids, so this lets through pairs where only some
        // of the colliders match. ChildShapesCollide and the layer test in Step narrow those down.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const int f0 = o0->getUserIndex(), f1 = o1->getUserIndex();
        // Decided by group and mask alone, because in an index of -1 all the flag bits below would
        // read as set.
        if (f0 < 0 || f1 < 0) return true;
        // The union asks whether either side has a flag, the intersection whether both do. A
        // dynamic body (1 | 2 = 3) against a static collider (0) gives 3 and passes; a kinematic
        // body (1) against it gives 1 and is refused, there being no trigger and no dynamic side.
        const int both = f0 | f1;
        if (!(both & kHasBody)) return false;
        // Colliders without a body carry serial 0, so the serials are compared only when both
        // sides have a body. This keeps a body's triggers from pairing with its own solids.
        if ((f0 & f1 & kHasBody) && o0->getUserIndex2() == o1->getUserIndex2()) return false;
        if (!(both & kTrigger) && !(both & kDynamic)) return false;
        // An ignored pair counts for both of its colliders, so unless both sides are flagged the
        // lookup cannot succeed and is left out.
        if ((f0 & f1 & kIgnores) && world->IgnoredObjects(o0, o1)) return false;
        return true;
    }
};

// Children of a compound body may sit on other layers than the body's object.
int LayerOf(const btCollisionShape* s) {
    // Only shapes made by ChildShape carry a collider record. A shape from shapes_ may serve
    // several colliders and so cannot name one.
    if (auto* r = static_cast<const ColliderRec*>(s->getUserPointer())) return r->layer;
    return s->getUserIndex(); // shared shapes carry their layer; -1 for what is not ours
}

bool ChildShapesCollide(const btCollisionShape* s0, const btCollisionShape* s1) {
    const int l0 = LayerOf(s0), l1 = LayerOf(s1);
    if (l0 < 0 || l1 < 0) return true;
    return LayersCollide(l0, l1);
}

const PhysicsMaterial* MaterialOf(const ColliderRec* r) {
    return r ? r->collider->material() : nullptr;
}

// Bullet keeps one friction value per contact point, filled here from dynamicFriction. A missing
// material counts as friction 0.6, bounciness 0 and Average, the same as an untouched
// PhysicsMaterial.
void CombineInto(btManifoldPoint& cp, const ColliderRec* a, const ColliderRec* b) {
    const PhysicsMaterial* ma = MaterialOf(a);
    const PhysicsMaterial* mb = MaterialOf(b);
    const PhysicsMaterialCombine avg = PhysicsMaterialCombine::Average;
    float fa = ma ? ma->dynamicFriction : 0.6f, fb = mb ? mb->dynamicFriction : 0.6f;
    float ba = ma ? ma->bounciness : 0.0f, bb = mb ? mb->bounciness : 0.0f;
    cp.m_combinedFriction =
        PhysicsMaterial::Combine(fa, ma ? ma->frictionCombine : avg, fb, mb ? mb->frictionCombine : avg);
    cp.m_combinedRestitution =
        PhysicsMaterial::Combine(ba, ma ? ma->bounceCombine : avg, bb, mb ? mb->bounceCombine : avg);
}

ColliderRec* ResolveWrapper(const btCollisionObjectWrapper* w, int index) {
    if (auto* r = static_cast<ColliderRec*>(w->getCollisionShape()->getUserPointer())) return r;
    return Resolve(RecOf(w->getCollisionObject()), index);
}

// Bullet calls this for a new contact point when either object has CF_CUSTOM_MATERIAL_CALLBACK
// set, and the values written here replace the ones it worked out from the two objects.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                    const btCollisionObjectWrapper* w1, int, int index1) {
    if (!RecOf(w0->getCollisionObject()) || !RecOf(w1->getCollisionObject())) return false;
    CombineInto(cp, ResolveWrapper(w0, index0), ResolveWrapper(w1, index1));
    return true;
}

// 0 is x, 2 is z and anything else falls back to y, the same choice NewPrimitive makes.
glm::vec3 AxisVector(int axis) {
    return axis == 0 ? glm::vec3(1, 0, 0) : axis == 2 ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
}

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// ---- exact shape tests in world space ----

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // The clamp keeps the point between the ends: with a at 0, b at 4 and p at 6, 24 / 16 = 1.5
    // becomes 1, which is b. A segment without length, as in a ball-shaped capsule, gives a
    // instead of 0 / 0.
    float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// Closest point on triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    // d1 to d6 measure p from each corner along ab and ac. Their signs tell whether p lies nearest
    // a corner or an edge; what is left over belongs to the face.
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    glm::vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc, vb and va are the unscaled weights of the corners c, b and a. One that is not positive
    // puts p beyond the edge opposite that corner.
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    glm::vec3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Raycast uses this to leave out colliders that hold the ray's start. The surface itself counts as
// inside; a mesh is only a surface, so it contains nothing.
bool ContainsPoint(const ColliderRec& r, const glm::vec3& p) {
    const WorldShape& w = r.world;
    switch (w.type) {
    case ColliderShape::Sphere: {
        glm::vec3 d = p - w.center;
        return glm::dot(d, d) <= w.radius * w.radius;
    }
    case ColliderShape::Box: {
        // Halves the work by symmetry: in the box's own axes the absolute value folds all eight
        // corners onto one. The scale is already in halfExtents, so only rotation and position are
        // undone.
        glm::vec3 l = glm::abs(glm::inverse(w.rotation) * (p - w.center));
        return l.x <= w.halfExtents.x && l.y <= w.halfExtents.y && l.z <= w.halfExtents.z;
    }
    case ColliderShape::Capsule: {
        glm::vec3 a = w.center - w.axis * w.halfSegment, b = w.center + w.axis * w.halfSegment;
        glm::vec3 d = p - ClosestOnSegment(a, b, p);
        return glm::dot(d, d) <= w.radius * w.radius;
    }
    case ColliderShape::Mesh:
        return false;
    }
    return false;
}

// Ray (unit direction) against a ball: the entry distance.
bool RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t) {
    // The hits solve t * t + 2 b t + cc = 0. With cc and b both positive the origin is outside and
    // the ray moves away. From x = -5 along +x against a ball of radius 1 at 0: b = -5, cc = 24,
    // disc = 1, so t = 5 - 1 = 4.
    glm::vec3 m = o - c;
    float b = glm::dot(m, d);
    float cc = glm::dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f) return false;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    // From inside the ball the nearer root is negative, and the entry is then put at the origin.
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

struct RayResult {
    float t = 0;
    glm::vec3 normal{0.0f};
};

// Expects d to have unit length, so that t is a distance, and r.world to be up to date; Raycast
// sees to both. out is written only on a hit.
bool RayShape(const ColliderRec& r, const glm::vec3& o, const glm::vec3& d, float maxT, RayResult& out) {
    const WorldShape& w = r.world;
    switch (w.type) {
    case ColliderShape::Sphere: {
        float t;
        if (!RaySphere(o, d, w.center, w.radius, t) || t > maxT) return false;
        out.t = t;
        out.normal = Vec::SafeNormalize(o + d * t - w.center);
        return true;
    }
    case ColliderShape::Box: {
        glm::quat inv = glm::inverse(w.rotation);
        glm::vec3 lo = inv * (o - w.center), ld = inv * d;
        // tmin to tmax is the stretch of the ray inside all the slabs seen so far, and axis is the
        // one entered last, whose face is hit. With half extents 1 and a ray from x = -3 along +x,
        // t1 = 2 and t2 = 4: a hit at 2 with normal -x.
        float tmin = 0.0f, tmax = maxT;
        int axis = -1;
        float sign = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // Parallel to these two faces: the ray is outside them along its whole length, or they
            // do not limit it. Dividing by ld would give infinities or NaN.
            if (std::fabs(ld[i]) < 1e-12f) {
                if (std::fabs(lo[i]) > w.halfExtents[i]) return false;
                continue;
            }
            float inv_d = 1.0f / ld[i];
            float t1 = (-w.halfExtents[i] - lo[i]) * inv_d, t2 = (w.halfExtents[i] - lo[i]) * inv_d;
            float s = -1.0f;
            if (t1 > t2) {
                std::swap(t1, t2);
                s = 1.0f;
            }
            if (t1 > tmin) {
                tmin = t1;
                axis = i;
                sign = s;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        if (axis < 0) return false; // origin inside: left out by the caller anyway
        glm::vec3 n(0.0f);
        n[axis] = sign;
        out.t = tmin;
        out.normal = w.rotation * n;
        return true;
    }
    case ColliderShape::Capsule: {
        glm::vec3 a = w.center - w.axis * w.halfSegment, b = w.center + w.axis * w.halfSegment;
        // Starts at the ray's length, so a hit has to be in range and no farther than the ones
        // found before it.
        float best = maxT;
        bool hit = false;
        glm::vec3 normal(0.0f);
        // The cylinder between the caps.
        if (w.halfSegment > 0.0f) {
            glm::vec3 ax = w.axis;
            glm::vec3 m = o - a;
            // Taking out the part along the axis leaves a circle to hit in the plane across it.
            // For a ray along the axis qa comes out near zero; the division is skipped and the
            // caps decide.
            glm::vec3 dp = d - ax * glm::dot(d, ax);
            glm::vec3 mp = m - ax * glm::dot(m, ax);
            float qa = glm::dot(dp, dp), qb = 2.0f * glm::dot(dp, mp),
                  qc = glm::dot(mp, mp) - w.radius * w.radius;
            float disc = qb * qb - 4 * qa * qc;
            if (qa > 1e-12f && disc >= 0.0f) {
                float t = (-qb - std::sqrt(disc)) / (2 * qa);
                if (t >= 0.0f && t <= best) {
                    glm::vec3 p = o + d * t;
                    // h runs from 0 at a to 2 * halfSegment at b. Outside that the endless
                    // cylinder was hit past the segment, where only the caps count.
                    float h = glm::dot(p - a, ax);
                    if (h >= 0.0f && h <= 2.0f * w.halfSegment) {
                        best = t;
                        hit = true;
                        normal = Vec::SafeNormalize(p - (a + ax * h));
                    }
                }
            }
        }
        // Whole balls will do: the capsule is the union of the cylinder and both balls, so the
        // earliest entry into any of them is the entry into the capsule.
        for (const glm::vec3& c : {a, b}) {
            float t;
            if (RaySphere(o, d, c, w.radius, t) && t <= best) {
                best = t;
                hit = true;
                normal = Vec::SafeNormalize(o + d * t - c);
            }
        }
        if (!hit) return false;
        out.t = best;
        out.normal = normal;
        return true;
    }
    case ColliderShape::Mesh: {
        auto* mesh = static_cast<btBvhTriangleMeshShape*>(r.shape.get());
        // Without meshArray the shape is the btEmptyShape that BuildShape makes for fewer than
        // three indices, so the cast pointer must not be used.
        if (!r.meshArray) return false;
        glm::quat inv = glm::inverse(w.rotation);
        // The vertices already hold the scale, so the ray only has rotation and position undone.
        glm::vec3 lo = inv * (o - w.center), lt = inv * (o + d * maxT - w.center);
        struct Cb : btTriangleRaycastCallback {
            Cb(const btVector3& f, const btVector3& t)
                : btTriangleRaycastCallback(f, t, kF_FilterBackfaces) {}
            // Fractions run from 0 to 1 along the ray, so 2 means that nothing was hit.
            float best = 2.0f;
            btVector3 n{0, 0, 0};
            btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
                if (fraction < best) {
                    best = fraction;
                    n = normal;
                }
                // Bullet takes the returned fraction as its new limit and drops triangles that are
                // hit farther along.
                return fraction;
            }
        } cb(ToBt(lo), ToBt(lt));
        mesh->performRaycast(&cb, ToBt(lo), ToBt(lt));
        if (cb.best > 1.0f) return false;
        out.t = cb.best * maxT;
        out.normal = Vec::SafeNormalize(w.rotation * ToGlm(cb.n));
        return true;
    }
    }
    return false;
}

bool SphereOverlaps(const ColliderRec& r, const glm::vec3& c, float radius) {
    const WorldShape& w = r.world;
    switch (w.type) {
    case ColliderShape::Sphere: {
        glm::vec3 d = c - w.center;
        float rr = radius + w.radius;
        return glm::dot(d, d) <= rr * rr;
    }
    case ColliderShape::Box: {
        glm::vec3 l = glm::inverse(w.rotation) * (c - w.center);
        // The clamped point is the box's nearest one to the centre; a centre inside is its own
        // nearest point at distance 0. Half extents 1 and a centre at (3, 0, 0) give (1, 0, 0), so
        // a radius of 2 just touches.
        glm::vec3 q = glm::clamp(l, -w.halfExtents, w.halfExtents);
        glm::vec3 d = l - q;
        return glm::dot(d, d) <= radius * radius;
    }
    case ColliderShape::Capsule: {
        glm::vec3 a = w.center - w.axis * w.halfSegment, b = w.center + w.axis * w.halfSegment;
        glm::vec3 d = c - ClosestOnSegment(a, b, c);
        float rr = radius + w.radius;
        return glm::dot(d, d) <= rr * rr;
    }
    // The mesh counts as a surface: a sphere wholly inside a closed mesh that reaches no triangle
    // does not overlap it.
    case ColliderShape::Mesh: {
        if (!r.meshArray) return false;
        auto* mesh = static_cast<btBvhTriangleMeshShape*>(r.shape.get());
        glm::vec3 lc = glm::inverse(w.rotation) * (c - w.center);
        struct Cb : btTriangleCallback {
            glm::vec3 center;
            float r2;
            bool hit = false;
            void processTriangle(btVector3* t, int, int) override {
                // The walk over the triangles cannot be broken off from here, so once one is hit
                // the others return at once.
                if (hit) return;
                glm::vec3 p = ClosestOnTriangle(center, ToGlm(t[0]), ToGlm(t[1]), ToGlm(t[2]));
                glm::vec3 d = p - center;
                hit = glm::dot(d, d) <= r2;
            }
        } cb;
        cb.center = lc;
        cb.r2 = radius * radius;
        mesh->processAllTriangles(&cb, ToBt(lc - glm::vec3(radius)), ToBt(lc + glm::vec3(radius)));
        return cb.hit;
    }
    }
    return false;
}

// Used as each solid's weight in the body's centre of mass. 4.18879 is 4/3 pi, and a capsule is a
// cylinder plus its two caps as one ball. Meshes never join a body (see FindBodyFor), so their 0
// carries no weight there.
float ShapeVolume(const WorldShape& w) {
    switch (w.type) {
    case ColliderShape::Box:
        return 8.0f * w.halfExtents.x * w.halfExtents.y * w.halfExtents.z;
    case ColliderShape::Sphere:
        return 4.18879f * w.radius * w.radius * w.radius;
    case ColliderShape::Capsule:
        return 3.14159f * w.radius * w.radius * (2.0f * w.halfSegment) +
               4.18879f * w.radius * w.radius * w.radius;
    case ColliderShape::Mesh:
        return 0.0f;
    }
    return 0.0f;
}

btTransform ShapeTransform(const WorldShape& w) {
    return btTransform(ToBt(w.rotation), ToBt(w.center));
}

// The caller owns the result. Bullet's capsule height is the distance between the cap centres, not
// the full length, hence 2 * halfSegment.
btCollisionShape* NewPrimitive(const WorldShape& w, int capsuleAxis) {
    switch (w.type) {
    case ColliderShape::Box:
        return new btBoxShape(ToBt(w.halfExtents));
    case ColliderShape::Sphere:
        return new btSphereShape(w.radius);
    case ColliderShape::Capsule:
        if (capsuleAxis == 0) return new btCapsuleShapeX(w.radius, 2.0f * w.halfSegment);
        if (capsuleAxis == 2) return new btCapsuleShapeZ(w.radius, 2.0f * w.halfSegment);
        return new btCapsuleShape(w.radius, 2.0f * w.halfSegment);
    case ColliderShape::Mesh:
        break;
    }
    return new btEmptyShape();
}

} // namespace

// ---- settings ----

Settings::Settings() {
    // Every layer touches every other at first. The one exception is cleared in both rows, which
    // keeps the matrix symmetric for LayersCollide.
    for (auto& r : rows)
        r = ~0u;
    int ip = 7, pl = 10; // "Ignore Player" and "Player"
    rows[ip] &= ~(1u << pl);
    rows[pl] &= ~(1u << ip);
}

Settings& GlobalSettings() {
    static Settings s;
    return s;
}

Pool<btRigidBody>& BodyPool() {
    static auto* pool = new Pool<btRigidBody>(); // never freed, like the world
    return *pool;
}

Pool<btCollisionObject>& ObjectPool() {
    static auto* pool = new Pool<btCollisionObject>();
    return *pool;
}

// Works upward from the transform, applying each ancestor's scale, rotation and position in turn.
// A child at (1, 0, 0) under a parent at (10, 0, 0) with scale 2 ends up at (12, 0, 0). Scales
// multiply axis by axis, so a turned child under an uneven scale gets no shear.
Pose WorldPose(const Transform* t) {
    Pose p{t->localPosition(), t->localRotation(), t->localScale()};
    for (const Transform* a = t->parent(); a; a = a->parent()) {
        const glm::quat r = a->localRotation();
        p.position = r * (a->localScale() * p.position) + a->localPosition();
        p.rotation = r * p.rotation;
        p.scale = a->localScale() * p.scale;
    }
    // Products of unit quaternions drift away from unit length. A root's rotation is passed on as
    // it stands, so comparing it with a stored pose stays exact.
    if (t->parent()) p.rotation = glm::normalize(p.rotation);
    return p;
}

WorldShape ComputeWorldShape(const Collider& c, const Pose& pose) {
    WorldShape w;
    w.type = c.shapeType();
    w.rotation = pose.rotation;
    const glm::vec3 s = pose.scale;
    switch (w.type) {
    case ColliderShape::Box: {
        auto& b = static_cast<const BoxCollider&>(c);
        w.center = pose.position + pose.rotation * (s * b.center());
        // A negative scale mirrors the centre, but the size has to stay positive.
        w.halfExtents = glm::max(glm::abs(s * b.size()) * 0.5f, glm::vec3(kMinExtent));
        break;
    }
    case ColliderShape::Sphere: {
        auto& b = static_cast<const SphereCollider&>(c);
        w.center = pose.position + pose.rotation * (s * b.center());
        // A ball stays a ball under uneven scale, so the largest axis decides: radius 0.5 at scale
        // (1, 2, 3) gives 1.5.
        w.radius = std::max(b.radius() * std::max(MaxAbs(s.x, s.y), std::fabs(s.z)), kMinExtent);
        break;
    }
    case ColliderShape::Capsule: {
        auto& b = static_cast<const CapsuleCollider&>(c);
        int a = b.direction();
        w.center = pose.position + pose.rotation * (s * b.center());
        float rs = a == 0 ? MaxAbs(s.y, s.z) : a == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
        w.radius = std::max(b.radius() * rs, kMinExtent);
        // The height includes both caps and so cannot be less than two radii. Height 1 with radius
        // 1 gives a half of 1 and a halfSegment of 0, which is a ball.
        float half = std::max(b.height() * std::fabs(s[a]) * 0.5f, w.radius);
        w.halfSegment = half - w.radius;
        w.axis = pose.rotation * AxisVector(a);
        break;
    }
    // No size here: BuildShape puts the scale into the vertices, which stay relative to this
    // centre.
    case ColliderShape::Mesh:
        w.center = pose.position;
        break;
    }
    return w;
}

// ---- the world ----

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld* w = new PhysicsWorld(); // never freed: components may outlive statics at exit
    if (!w->registered_) {
        w->registered_ = true;
        FrameLoop::AddModule(w);
    }
    return *w;
}

namespace {
PhysicsWorld*& Existing() {
    static PhysicsWorld* p = nullptr;
    return p;
}
} // namespace

// Null until the first collider or body has asked for a world. It stays set after DropWorld, so
// the result may have no Bullet world inside.
PhysicsWorld* PhysicsWorld::IfExists() {
    return Existing();
}

// The parts hold raw pointers to one another, so each is made after the ones it uses. Calling this
// again changes nothing while a world exists.
void PhysicsWorld::EnsureWorld() {
    Existing() = this;
    if (world_) return;
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    auto filter = std::make_unique<PairFilter>();
    filter->world = this;
    filter_ = std::move(filter);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static colliders are refreshed when their transforms move, not every step.
    world_->setForceUpdateAllAabbs(false);
    // These callbacks are Bullet globals, shared by every Bullet world in the process, so they may
    // be handed objects and shapes without a record of ours.
    gContactAddedCallback = &OnContactAdded;
    gCompoundChildShapePairCallback = &ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
}

// Goes from the users to what they use, the reverse of EnsureWorld. The joint records stay, only
// without their constraint, so ConnectJoints can make them again in a later world.
void PhysicsWorld::DropWorld() {
    pairs_.clear();
    for (auto& j : joints_)
        j->bt.reset();
    world_.reset();
    filter_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
    stepIndex_ = 0;
}

void PhysicsWorld::OnSceneUnloaded() {
    if (colliders_.empty() && bodies_.empty()) {
        DropWorld();
        return;
    }
    (void)0; // listed pairs only hold colliders still in the world
}

// Looks upward from the collider's own object for the nearest registered body. Mesh colliders
// never join one. A body not registered yet is passed over; AddBody collects its colliders later.
BodyRec* PhysicsWorld::FindBodyFor(Collider* c, Rigidbody* excluding) {
    if (c->shapeType() == ColliderShape::Mesh) return nullptr;
    for (GameObject* g = c->gameObject(); g; g = g->parentObject())
        for (auto& comp : g->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb != excluding && rb->rec_)
                return rb->rec_;
    return nullptr;
}

// A body on layers 3 and 5 gets layer bits 0x28 and both rows joined: too much may pass the
// broadphase, never too little. A body without solids gets 0 and touches nothing. The proxy holds
// a copy, so new bits count only once the object is added again.
void PhysicsWorld::RefreshObjectBits(ObjectRec& o) {
    auto& s = GlobalSettings();
    o.layerBits = 0;
    o.collideMask = 0;
    auto add = [&](const ColliderRec* r) {
        o.layerBits |= 1u << (r->layer & 31);
        o.collideMask |= s.rows[r->layer & 31];
    };
    if (o.kind == ObjectRec::Kind::Body) {
        for (auto* r : o.body->solids)
            add(r);
    } else if (o.collider) {
        add(o.collider);
    }
}

// Has to run before the object goes into the world, since PairFilter reads these numbers while
// pairs are made. Only a body's own record is ever marked dynamic, not the triggers on it.
void PhysicsWorld::Stamp(btCollisionObject& obj, const ObjectRec& o) const {
    obj.setUserIndex((o.body ? kHasBody : 0) | (o.dynamic ? kDynamic : 0) | (o.trigger ? kTrigger : 0) |
                     (HasIgnores(o) ? kIgnores : 0));
    obj.setUserIndex2(o.body ? o.body->serial : 0);
}

namespace {
int Group(const ObjectRec& o) {
    return static_cast<int>(o.layerBits);
}
int Mask(const ObjectRec& o) {
    return static_cast<int>(o.collideMask);
}
} // namespace

void PhysicsWorld::ApplyMaterial(btCollisionObject& obj, const ColliderRec* rec) {
    // The default surface is left to Bullet, which multiplies the two sides: sqrt(0.6) each gives
    // the averaged 0.6. Colliders with a material combine in the contact-added callback.
    bool custom = false;
    // A contact may fall on any child, so one solid with a material turns the callback on for the
    // whole body.
    if (auto* r = RecOf(&obj); r && r->kind == ObjectRec::Kind::Body) {
        for (auto* s : r->body->solids)
            custom = custom || MaterialOf(s);
    } else {
        custom = MaterialOf(rec) != nullptr;
    }
    const PhysicsMaterial* m = MaterialOf(rec);
    obj.setFriction(m ? m->dynamicFriction : kDefaultFriction);
    obj.setRestitution(m ? m->bounciness : 0.0f);
    int flags = obj.getCollisionFlags();
    obj.setCollisionFlags(custom ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK
                                 : flags & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

// Remembers the scale, so that a move without a new scale can keep the shape. Whatever uses the
// old shape must be out of the world first, because the shape and its mesh array may be freed
// here.
void PhysicsWorld::BuildShape(ColliderRec& rec, const glm::vec3& scale) {
    Pose p = rec.pose;
    p.scale = scale;
    WorldShape w = ComputeWorldShape(*rec.collider, p);
    rec.shapeScale = scale;
    rec.meshArray.reset();
    rec.childShape.reset();
    rec.volume = ShapeVolume(w);
    if (w.type != ColliderShape::Mesh) {
        const int axis =
            w.type == ColliderShape::Capsule ? static_cast<CapsuleCollider*>(rec.collider)->direction() : 1;
        // Colliders with the same type, axis, layer and world size share one Bullet shape: size 2
        // at scale 1 and size 1 at scale 2 meet in one entry. The layer is part of the key because
        // the shape's user index carries it.
        ShapeKey key{static_cast<int>(w.type), axis, rec.layer, 0, 0, 0};
        if (w.type == ColliderShape::Box)
            key.a = w.halfExtents.x, key.b = w.halfExtents.y, key.c = w.halfExtents.z;
        else
            key.a = w.radius, key.b = w.halfSegment;
        // The map holds weak pointers, so a shape goes with its last collider and leaves an
        // expired entry, which is filled again here if the same size comes back.
        auto& slot = shapes_[key];
        rec.shape = slot.lock();
        if (!rec.shape) {
            rec.shape = std::shared_ptr<btCollisionShape>(NewPrimitive(w, axis));
            rec.shape->setUserIndex(rec.layer);
            slot = rec.shape;
        }
        // Clears expired entries once they outnumber the colliders by far, so that a collider that
        // keeps changing size does not grow the map without end.
        if (shapes_.size() > 64 && shapes_.size() > 4 * colliders_.size())
            std::erase_if(shapes_, [](auto& e) { return e.second.expired(); });
        return;
    }
    switch (w.type) {
    case ColliderShape::Box:
    case ColliderShape::Sphere:
    case ColliderShape::Capsule:
        break;
    case ColliderShape::Mesh: {
        auto* m = static_cast<MeshCollider*>(rec.collider);
        rec.meshVertices.clear();
        rec.meshIndices.clear();
        for (auto& v : m->vertices()) {
            glm::vec3 sv = v * scale;
            rec.meshVertices.insert(rec.meshVertices.end(), {sv.x, sv.y, sv.z});
        }
        for (auto i : m->indices())
            rec.meshIndices.push_back(static_cast<int>(i));
        if (rec.meshIndices.size() >= 3) {
            // The array only points into meshVertices and meshIndices, and the shape points to the
            // array, so all of them must stay put while the shape is in use. The division drops
            // one or two leftover indices.
            rec.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(rec.meshIndices.size() / 3), rec.meshIndices.data(),
                3 * static_cast<int>(sizeof(int)), static_cast<int>(m->vertices().size()),
                rec.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
            rec.shape = std::make_shared<btBvhTriangleMeshShape>(rec.meshArray.get(), true);
        } else {
            rec.shape = std::make_shared<btEmptyShape>();
        }
        break;
    }
    }
    rec.shape->setUserIndex(rec.layer);
}

// Each solid in a compound needs a shape of its own, because contacts find their collider through
// the shape's user pointer. It is made on first use from shapeScale, and BuildShape discards it
// when the size changes.
btCollisionShape* PhysicsWorld::ChildShape(ColliderRec& rec) {
    if (!rec.childShape) {
        Pose p = rec.pose;
        p.scale = rec.shapeScale;
        WorldShape w = ComputeWorldShape(*rec.collider, p);
        const int axis =
            w.type == ColliderShape::Capsule ? static_cast<CapsuleCollider*>(rec.collider)->direction() : 1;
        rec.childShape.reset(NewPrimitive(w, axis));
        rec.childShape->setUserPointer(&rec);
    }
    return rec.childShape.get();
}

void PhysicsWorld::UpdateWorldShape(ColliderRec& rec) {
    rec.world = ComputeWorldShape(*rec.collider, rec.pose);
    // PreStep and PostStep often just set this flag for solids, so that only a query that reaches
    // the collider pays for the new shape.
    rec.worldDirty = false;
}

// For triggers and for colliders without a body; a body's solids are part of its own shape
// instead. The object is made even when the pose is not finite or the mesh is empty, but it then
// stays out of the world with inWorld false.
void PhysicsWorld::AddObject(ColliderRec& rec) {
    bool trigger = rec.collider->isTrigger();
    rec.object.reset(ObjectPool().Create());
    btCollisionObject& o = *rec.object;
    rec.objRec = ObjectRec{};
    rec.objRec.kind = rec.body ? ObjectRec::Kind::BodyTrigger : ObjectRec::Kind::Static;
    rec.objRec.collider = &rec;
    rec.objRec.body = rec.body;
    rec.objRec.trigger = trigger;
    RefreshObjectBits(rec.objRec);
    o.setUserPointer(&rec.objRec);
    o.setCollisionShape(rec.shape.get());
    int flags = 0;
    flags |= rec.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Triggers stay awake so that they see sleeping bodies; solid statics sleep so that resting
    // bodies skip them, as Bullet does for its own static bodies.
    if (rec.body)
        o.forceActivationState(DISABLE_DEACTIVATION);
    else
        o.forceActivationState(trigger ? ACTIVE_TAG : ISLAND_SLEEPING);
    ApplyMaterial(o, &rec);
    btTransform tr = rec.world.type == ColliderShape::Mesh
                         ? btTransform(ToBt(rec.pose.rotation), ToBt(rec.pose.position))
                         : ShapeTransform(rec.world);
    o.setWorldTransform(tr);
    o.setInterpolationWorldTransform(tr);
    rec.inWorld = false;
    if (rec.valid && !(rec.world.type == ColliderShape::Mesh && !rec.meshArray)) {
        Stamp(o, rec.objRec);
        world_->addCollisionObject(&o, Group(rec.objRec), Mask(rec.objRec));
        rec.inWorld = true;
        // Sleeping bodies would otherwise take no notice of a solid that appears among them.
        if (!trigger && !rec.body) WakeAround(&o);
    }
}

void PhysicsWorld::RemoveObject(ColliderRec& rec) {
    if (!rec.object) return;
    if (rec.inWorld) {
        // Must come before the removal, while shape and transform still tell where it was: what
        // rested on it has to start falling.
        if (!rec.collider->isTrigger() && !rec.body) WakeAround(rec.object.get());
        world_->removeCollisionObject(rec.object.get());
    }
    rec.inWorld = false;
    rec.object.reset();
}

void PhysicsWorld::AddBodyToWorld(BodyRec& b) {
    if (b.inWorld || !b.valid) return;
    Stamp(*b.bt, b.objRec);
    world_->addRigidBody(b.bt.get(), Group(b.objRec), Mask(b.objRec));
    if (b.rb->isKinematic()) b.bt->forceActivationState(DISABLE_DEACTIVATION);
    b.inWorld = true;
}

// The joints go first, even when the body is already out, since a constraint holds references to
// both of its bodies.
void PhysicsWorld::RemoveBodyFromWorld(BodyRec& b) {
    DropJointsOf(b); // joined again before the next step, with the body's new shape
    if (!b.inWorld) return;
    WakeAround(b.bt.get());
    world_->removeRigidBody(b.bt.get());
    b.inWorld = false;
}

// Activates the dynamic bodies whose bounds come within 0.05 of the object's. It goes by bounds
// and not by contacts, so a body that is merely near wakes too.
void PhysicsWorld::WakeAround(const btCollisionObject* obj) {
    if (!world_ || !obj->getCollisionShape()) return;
    btVector3 mn, mx;
    obj->getCollisionShape()->getAabb(obj->getWorldTransform(), mn, mx);
    const btVector3 pad(0.05f, 0.05f, 0.05f);
    struct Cb : btBroadphaseAabbCallback {
        const btCollisionObject* self;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (o != self && !o->isStaticOrKinematicObject()) o->activate(true);
            return true;
        }
    } cb;
    cb.self = obj;
    broadphase_->aabbTest(mn - pad, mx + pad, cb);
}

// Bullet copies the filter bits into the proxy when an object is added, and it caches pairs.
// Taking the object out and adding it again is what makes new layers, flags and ignored pairs
// count. Joints stay connected here, unlike in RemoveBodyFromWorld.
void PhysicsWorld::Refilter(btCollisionObject* obj) {
    if (btRigidBody* body = btRigidBody::upcast(obj)) {
        auto* rec = RecOf(obj);
        if (!rec || !rec->body || !rec->body->inWorld) return;
        world_->removeRigidBody(body);
        Stamp(*body, *rec);
        world_->addRigidBody(body, Group(*rec), Mask(*rec));
        if (rec->body->rb->isKinematic()) body->forceActivationState(DISABLE_DEACTIVATION);
        body->activate(true);
        return;
    }
    auto* rec = RecOf(obj);
    if (!rec || !rec->collider || !rec->collider->inWorld) return;
    world_->removeCollisionObject(obj);
    Stamp(*obj, *rec);
    world_->addCollisionObject(obj, Group(*rec), Mask(*rec));
    WakeAround(obj);
}

// Bullet puts a body's origin at its centre of mass, the transform has its own. An unturned body
// at (0, 1, 0) with comLocal (0, 0.5, 0) has its Bullet origin at (0, 1.5, 0); BodyPosition and
// PostStep go the other way.
btTransform PhysicsWorld::BodyTransformFor(const BodyRec& b, const Pose& pose) const {
    return btTransform(ToBt(pose.rotation), ToBt(pose.position + pose.rotation * b.comLocal));
}

glm::quat PhysicsWorld::BodyRotation(const BodyRec& b) const {
    return ToGlm(b.bt->getWorldTransform().getRotation());
}

glm::vec3 PhysicsWorld::BodyPosition(const BodyRec& b) const {
    const btTransform& t = b.bt->getWorldTransform();
    return ToGlm(t.getOrigin()) - ToGlm(t.getRotation()) * b.comLocal;
}

btRigidBody* PhysicsWorld::BulletBody(const Rigidbody* rb) {
    return rb->rec_ ? rb->rec_->bt.get() : nullptr;
}

// Reads inertia and sweep size from the body's current shape, so RebuildBody has to set the shape
// before calling this.
void PhysicsWorld::ApplyBodySettings(BodyRec& b) {
    btRigidBody& bt = *b.bt;
    const Rigidbody& rb = *b.rb;
    b.objRec.dynamic = !rb.isKinematic();
    int flags = bt.getCollisionFlags();
    if (rb.isKinematic()) {
        bt.setMassProps(0.0f, btVector3(0, 0, 0));
        // setMassProps marks a body of mass 0 as static, so the flags are written after it to
        // leave the body kinematic only.
        flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
        bt.setCollisionFlags(flags);
        bt.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        // The shape is then a ball of radius 0.01, which at mass 1 would have an inertia of
        // 0.00004, so that the least torque would spin it wildly. This gives 0.1 instead.
        if (b.solids.empty()) {
            float i = 0.4f * rb.mass() * 0.25f; // a ball of radius 0.5
            inertia = btVector3(i, i, i);
        } else {
            bt.getCollisionShape()->calculateLocalInertia(rb.mass(), inertia);
        }
        bt.setMassProps(rb.mass(), inertia);
        flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        bt.setCollisionFlags(flags);
        // An ordinary change of state does not get a body out of DISABLE_DEACTIVATION. Without the
        // forced one, a body that was kinematic would never sleep.
        if (bt.getActivationState() == DISABLE_DEACTIVATION) bt.forceActivationState(ACTIVE_TAG);
        bt.activate(true);
    }
    bt.updateInertiaTensor();
    // Keeps Bullet from putting the world's gravity over the body's own each time the body is
    // added.
    bt.setFlags(bt.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    auto c = rb.constraints();
    using RC = RigidbodyConstraints;
    bt.setLinearFactor(btVector3(HasFlag(c, RC::FreezePositionX) ? 0 : 1,
                                 HasFlag(c, RC::FreezePositionY) ? 0 : 1,
                                 HasFlag(c, RC::FreezePositionZ) ? 0 : 1));
    bt.setAngularFactor(btVector3(HasFlag(c, RC::FreezeRotationX) ? 0 : 1,
                                  HasFlag(c, RC::FreezeRotationY) ? 0 : 1,
                                  HasFlag(c, RC::FreezeRotationZ) ? 0 : 1));
    bt.setGravity(rb.useGravity() && !rb.isKinematic() ? ToBt(GlobalSettings().gravity) : btVector3(0, 0, 0));
    // A drag of d slows by 1 / (1 + d dt) per step; Bullet damps by (1 - k)^dt.
    const float dt = Time::fixedDeltaTime();
    // Solves (1 - k)^dt = 1 / (1 + drag * dt) for k. Drag 1 at a step of 0.02 gives 1 / 1.02 =
    // 0.9804 per step and k of about 0.63. As k depends on the step, dampingStep records it and
    // PreStep comes back here when the step changes.
    auto damping = [dt](float drag) { return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt); };
    bt.setDamping(damping(rb.drag()), damping(rb.angularDrag()));
    b.dampingStep = dt;
    if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete && !b.solids.empty()) {
        btVector3 mn, mx;
        bt.getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 half = (mx - mn) * 0.5f;
        // The thinnest side decides. With a smallest half extent of 0.1, a move of more than 0.05
        // in one step is swept with a ball of 0.08. A threshold of 0 turns sweeping off.
        float r = std::max(std::min({half.x(), half.y(), half.z()}), kMinExtent);
        bt.setCcdMotionThreshold(r * 0.5f);
        bt.setCcdSweptSphereRadius(r * 0.8f);
    } else {
        bt.setCcdMotionThreshold(0.0f);
    }
    const ColliderRec* first = b.solids.empty() ? nullptr : b.solids.front();
    ApplyMaterial(bt, first);
}

// Puts the body together again from its solids, whose shapes must already be built. It ends by
// adding the body to the world, which AddBodyToWorld refuses while the body is not valid.
void PhysicsWorld::RebuildBody(BodyRec& b) {
    RemoveBodyFromWorld(b);
    b.compound.reset();
    // Body and shapes from the transforms as they are now, so they agree with each other.
    Pose now = WorldPose(b.rb->transform());
    if (Finite(now)) b.pose = now;
    for (auto* s : b.solids) {
        s->pose = WorldPose(s->collider->transform());
        UpdateWorldShape(*s);
    }
    const Pose& bp = b.pose;
    const glm::quat inv = glm::inverse(bp.rotation);
    float total = 0.0f;
    glm::vec3 com(0.0f);
    for (auto* s : b.solids) {
        s->relPosition = inv * (s->world.center - bp.position);
        s->relRotation = glm::normalize(inv * s->world.rotation);
        total += s->volume;
        com += s->relPosition * s->volume;
    }
    // The solids are weighted as if all had the same density: a volume of 1 at x = 0 and one of 3
    // at x = 4 put the centre at x = 3.
    if (total > 0.0f) {
        com /= total;
    } else if (!b.solids.empty()) {
        com = glm::vec3(0.0f);
        for (auto* s : b.solids)
            com += s->relPosition;
        com /= static_cast<float>(b.solids.size());
    }
    b.objRec.collider = nullptr;
    btCollisionShape* shape = nullptr;
    if (b.solids.empty()) {
        if (!b.emptyShape) b.emptyShape = std::make_unique<btSphereShape>(0.01f);
        shape = b.emptyShape.get();
        com = glm::vec3(0.0f);
    } else if (b.solids.size() == 1 && b.solids[0]->collider->gameObject() == b.rb->gameObject()) {
        // A lone collider on the body's own object needs no compound: the body's origin moves to
        // the collider's centre, and both share one rotation. One on a child object can move
        // within the body and so needs a child transform.
        shape = b.solids[0]->shape.get();
        b.solids[0]->childIndex = -1;
        b.objRec.collider = b.solids[0];
        com = b.solids[0]->relPosition;
    } else {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            auto* s = b.solids[i];
            // The compound's origin is the centre of mass, so each child is placed relative to
            // that and not to the transform.
            b.compound->addChildShape(btTransform(ToBt(s->relRotation), ToBt(s->relPosition - com)),
                                      ChildShape(*s));
            s->childIndex = static_cast<int>(i);
        }
        shape = b.compound.get();
    }
    b.comLocal = com;
    b.bt->setCollisionShape(shape);
    ApplyBodySettings(b);
    btTransform tr = BodyTransformFor(b, bp);
    b.bt->setWorldTransform(tr);
    // With both transforms equal the body counts as placed, not moved; Bullet would turn a
    // difference into velocity for a kinematic body.
    b.bt->setInterpolationWorldTransform(tr);
    RefreshObjectBits(b.objRec);
    AddBodyToWorld(b);
}

// A solid becomes part of the body's shape and costs a rebuild. A trigger keeps an object of its
// own and is only listed with the body, so that PostStep can carry it along.
void PhysicsWorld::Attach(ColliderRec& rec, BodyRec* body) {
    rec.body = body;
    rec.childIndex = -1;
    rec.trigger = rec.collider->isTrigger();
    if (!body || rec.collider->isTrigger()) {
        if (body) body->triggers.push_back(&rec);
        AddObject(rec);
        return;
    }
    body->solids.push_back(&rec);
    RebuildBody(*body);
}

void PhysicsWorld::Detach(ColliderRec& rec) {
    RemoveObject(rec);
    if (BodyRec* b = rec.body) {
        rec.body = nullptr;
        rec.childIndex = -1;
        // Only the loss of a solid changes the body's shape; a trigger's object is already gone at
        // this point.
        if (std::erase(b->triggers, &rec) == 0 && std::erase(b->solids, &rec) > 0) RebuildBody(*b);
    }
}

// Pairs point at the records, so they have to go before a record is freed. Exits are worked out
// from this list, so no exit is sent for a pair dropped here.
void PhysicsWorld::ForgetPairsOf(std::uint64_t id) {
    std::erase_if(pairs_, [id](const Pair& p) { return p.a == id || p.b == id; });
}

// The binary search relies on the order by a, then b, in which Step leaves the list; erasing keeps
// it.
bool PhysicsWorld::HasPair(std::uint64_t a, std::uint64_t b) const {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair(a, b),
                               [](const Pair& p, const std::pair<std::uint64_t, std::uint64_t>& k) {
                                   return p.a != k.first ? p.a < k.first : p.b < k.second;
                               });
    return it != pairs_.end() && it->a == a && it->b == b;
}

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->rec_) return;
    EnsureWorld();
    auto owned = std::make_unique<ColliderRec>();
    ColliderRec& rec = *owned;
    rec.collider = c;
    rec.id = c->GetInstanceID();
    rec.layer = c->gameObject()->layer() & 31;
    rec.parentSeen = c->transform()->parent();
    rec.pose = WorldPose(c->transform());
    rec.valid = Finite(rec.pose);
    if (!rec.valid)
        Log::Warning("Collider on '" + c->gameObject()->name +
                         "' has a transform that is not finite; it is left out",
                     c);
    // Without a finite pose the shape is built at scale 1, so that one exists at all.
    // SetStandalonePose builds it anew once the pose is finite.
    BuildShape(rec, rec.valid ? rec.pose.scale : glm::vec3(1.0f));
    UpdateWorldShape(rec);
    // Everything up to the list entry is done before Attach, which may rebuild a body around this
    // record at once.
    c->rec_ = &rec;
    colliders_[c] = std::move(owned);
    Watch(rec);
    rec.listIndex = colliderList_.size();
    colliderList_.push_back(&rec);
    Attach(rec, FindBodyFor(c, nullptr));
}

// RemoveCollider leaves a null behind instead of shifting the list, so that indices collected in
// PreStep stay right during its walk. The list is closed up and numbered again only outside that
// walk.
void PhysicsWorld::CloseColliderListHoles() {
    if (!colliderListHoles_) return;
    std::erase(colliderList_, nullptr);
    for (std::size_t i = 0; i < colliderList_.size(); ++i)
        colliderList_[i]->listIndex = i;
    colliderListHoles_ = false;
}

// A transform has room for one watcher, so several colliders on one object form a chain through
// nextWatched, the newest first. PreStep follows it from a changed transform to its colliders.
void PhysicsWorld::Watch(ColliderRec& rec) {
    Transform* t = rec.collider->transform();
    rec.nextWatched = static_cast<ColliderRec*>(t->watcher());
    t->SetWatcher(&rec);
}

void PhysicsWorld::Unwatch(ColliderRec& rec) {
    Transform* t = rec.collider->transform();
    auto* head = static_cast<ColliderRec*>(t->watcher());
    if (head == &rec) {
        t->SetWatcher(rec.nextWatched);
    } else {
        for (ColliderRec* r = head; r; r = r->nextWatched)
            if (r->nextWatched == &rec) {
                r->nextWatched = rec.nextWatched;
                break;
            }
    }
    rec.nextWatched = nullptr;
}

// Pairs, body and watcher chain are cleared while the record still exists; the erase at the end
// frees it. The world may be gone already, in which case there is nothing to detach from.
void PhysicsWorld::RemoveCollider(Collider* c) {
    ColliderRec* rec = c->rec_;
    if (!rec) return;
    ForgetPairsOf(rec->id);
    if (world_) Detach(*rec);
    Unwatch(*rec);
    colliderList_[rec->listIndex] = nullptr;
    colliderListHoles_ = true;
    c->rec_ = nullptr;
    colliders_.erase(c);
}

// Also used when the layer changes, because shapes are shared per layer. Pairs are kept, so a
// collider that still touches after the change sends neither exit nor enter. The scale is the last
// one built; PreStep picks up a new one.
void PhysicsWorld::ColliderShapeChanged(Collider* c) {
    ColliderRec* rec = c->rec_;
    if (!rec || !world_) return;
    auto oldShape = std::move(rec->shape); // kept until nothing in the world refers to them
    auto oldChild = std::move(rec->childShape);
    auto oldArray = std::move(rec->meshArray);
    auto oldVerts = std::move(rec->meshVertices);
    auto oldIdx = std::move(rec->meshIndices);
    BodyRec* body = rec->body;
    bool solidOfBody = body && !c->isTrigger();
    if (solidOfBody) {
        RemoveBodyFromWorld(*body);
        body->compound.reset();
    }
    if (rec->object) RemoveObject(*rec);
    BuildShape(*rec, rec->shapeScale);
    UpdateWorldShape(*rec);
    if (solidOfBody)
        RebuildBody(*body);
    else
        AddObject(*rec);
}

// Triggers and solids are stored in different ways, so the collider leaves and joins again. Its
// pairs are dropped without an exit, and if it still touches, the next step sends an enter of the
// new kind.
void PhysicsWorld::ColliderTriggerChanged(Collider* c) {
    ColliderRec* rec = c->rec_;
    if (!rec || !world_) return;
    ForgetPairsOf(rec->id);
    Detach(*rec);
    Attach(*rec, FindBodyFor(c, nullptr));
}

void PhysicsWorld::ColliderMaterialChanged(Collider* c) {
    ColliderRec* rec = c->rec_;
    if (!rec || !world_) return;
    ++rec->materialVersion;
    const btCollisionObject* obj = rec->object ? rec->object.get()
                                   : rec->body ? rec->body->bt.get()
                                               : nullptr;
    if (!obj) return;
    if (rec->object) ApplyMaterial(*rec->object, rec);
    if (rec->body && !rec->trigger && !rec->body->solids.empty())
        ApplyMaterial(*rec->body->bt, rec->body->solids.front());
    // Contacts already touching take the new surface too.
    for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (m->getBody0() != obj && m->getBody1() != obj) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            btManifoldPoint& cp = m->getContactPoint(p);
            // A manifold of a compound body is shared with nothing but the two objects, so the
            // collider has to be found from each point's child index before its surface is
            // changed.
            ColliderRec* a = Resolve(RecOf(m->getBody0()), cp.m_index0);
            ColliderRec* b = Resolve(RecOf(m->getBody1()), cp.m_index1);
            if (a == rec || b == rec) CombineInto(cp, a, b);
        }
    }
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (rb->rec_) return;
    EnsureWorld();
    auto owned = std::make_unique<BodyRec>();
    BodyRec& b = *owned;
    b.rb = rb;
    b.pose = WorldPose(rb->transform());
    b.valid = Finite(b.pose);
    b.emptyShape = std::make_unique<btSphereShape>(0.01f);
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), nullptr, b.emptyShape.get());
    b.bt.reset(BodyPool().Create(info));
    // Bullet's own thresholds (0.8 m/s) put slowly sliding loot to sleep mid-slide.
    b.bt->setSleepingThresholds(kSleepLinear, kSleepAngular);
    b.objRec.kind = ObjectRec::Kind::Body;
    b.objRec.body = &b;
    b.serial = nextBodySerial_++;
    b.bt->setUserPointer(&b.objRec);
    rb->rec_ = &b;
    bodies_[rb] = std::move(owned);
    bodyList_.push_back(&b);
    // Colliders already in the world that now belong to this body move over to it.
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>()) {
        ColliderRec* rec = c->rec_;
        // FindBodyFor gives the nearest body, so colliders under a nested body stay with that one.
        // It only finds this body because rb->rec_ is set above.
        if (!rec || rec->body == &b || FindBodyFor(c, nullptr) != &b) continue;
        ForgetPairsOf(rec->id);
        Detach(*rec);
        // Filled in here rather than through Attach, which would rebuild the body once for each
        // solid; the single RebuildBody below covers them all.
        rec->body = &b;
        rec->childIndex = -1;
        rec->pose = WorldPose(c->transform());
        UpdateWorldShape(*rec);
        if (c->isTrigger()) {
            b.triggers.push_back(rec);
            AddObject(*rec);
        } else {
            b.solids.push_back(rec);
        }
    }
    for (auto* t : b.triggers)
        t->objRec.body = &b;
    RebuildBody(b);
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    BodyRec* b = rb->rec_;
    if (!b) return;
    RemoveBodyFromWorld(*b);
    // A copy, since the record and its lists are freed before the colliders are attached
    // elsewhere.
    std::vector<ColliderRec*> members = b->solids;
    members.insert(members.end(), b->triggers.begin(), b->triggers.end());
    b->solids.clear();
    b->triggers.clear();
    for (auto* rec : members) {
        RemoveObject(*rec);
        rec->body = nullptr;
        rec->childIndex = -1;
        ForgetPairsOf(rec->id);
    }
    rb->rec_ = nullptr;
    std::erase(bodyList_, b);
    bodies_.erase(rb);
    // The colliders stay in the world, on the next body up or as static colliders, unless they
    // are going away with it.
    for (auto* rec : members)
        if (!rec->collider->IsDestroyRequested()) Attach(*rec, FindBodyFor(rec->collider, rb));
}

void PhysicsWorld::BodySettingsChanged(Rigidbody* rb) {
    if (BodyRec* b = rb->rec_) ApplyBodySettings(*b);
}

// The dynamic flag is read by PairFilter when pairs are made, so the body goes out and comes back
// stamped anew. Its velocity is cleared, so it starts the new mode at rest.
void PhysicsWorld::BodyKinematicChanged(Rigidbody* rb) {
    BodyRec* b = rb->rec_;
    if (!b) return;
    RemoveBodyFromWorld(*b);
    b->bt->setLinearVelocity(btVector3(0, 0, 0));
    b->bt->setAngularVelocity(btVector3(0, 0, 0));
    ApplyBodySettings(*b);
    btTransform tr = b->bt->getWorldTransform();
    b->bt->setInterpolationWorldTransform(tr);
    AddBodyToWorld(*b);
    b->bt->activate(true);
}

// Puts the body where its transform is, without sweeping through the space between, and keeps its
// velocity. A pose that is not finite is left for PreStep to deal with.
void PhysicsWorld::TeleportBody(Rigidbody* rb) {
    BodyRec* b = rb->rec_;
    if (!b) return;
    Pose p = WorldPose(rb->transform());
    if (!Finite(p)) return;
    btTransform tr = BodyTransformFor(*b, p);
    b->bt->setWorldTransform(tr);
    b->bt->setInterpolationWorldTransform(tr);
    b->pose = p;
    if (b->inWorld) world_->updateSingleAabb(b->bt.get());
    b->bt->activate(true);
    for (auto* s : b->solids) {
        s->pose = WorldPose(s->collider->transform());
        UpdateWorldShape(*s);
    }
}

// Gravity and the layer matrix are copied into the Bullet objects, so a change has to be written
// to each of them again.
void PhysicsWorld::SettingsChanged() {
    if (!world_) return;
    for (auto* b : bodyList_) {
        ApplyBodySettings(*b);
        RefreshObjectBits(b->objRec);
        Refilter(b->bt.get());
    }
    CloseColliderListHoles();
    for (auto* r : colliderList_)
        if (r->object) {
            RefreshObjectBits(r->objRec);
            Refilter(r->object.get());
        }
}

void PhysicsWorld::SetStandalonePose(ColliderRec& rec, const Pose& p) {
    if (!Finite(p)) {
        // valid turns false here, so the warning comes once and not at every step until the pose
        // is finite again.
        if (rec.valid) {
            Log::Warning("Collider on '" + rec.collider->gameObject()->name +
                             "' has a transform that is not finite; it is left out until it is finite again",
                         rec.collider);
            rec.valid = false;
            if (rec.inWorld) {
                world_->removeCollisionObject(rec.object.get());
                rec.inWorld = false;
            }
        }
        return;
    }
    rec.pose = p;
    // A new scale needs a new shape. A collider that was not valid comes through here too, since
    // its object is out of the world and has to be added again.
    if (p.scale != rec.shapeScale || !rec.valid) {
        rec.valid = true;
        RemoveObject(rec);
        BuildShape(rec, p.scale);
        UpdateWorldShape(rec);
        AddObject(rec);
        return;
    }
    // What rests on a solid static collider wakes where it was and where it goes.
    const bool solidStatic = rec.inWorld && !rec.body && !rec.collider->isTrigger();
    if (solidStatic) WakeAround(rec.object.get());
    UpdateWorldShape(rec);
    btTransform tr = rec.world.type == ColliderShape::Mesh ? btTransform(ToBt(p.rotation), ToBt(p.position))
                                                           : ShapeTransform(rec.world);
    rec.object->setWorldTransform(tr);
    rec.object->setInterpolationWorldTransform(tr);
    if (rec.inWorld) {
        world_->updateSingleAabb(rec.object.get());
        if (solidStatic) WakeAround(rec.object.get());
    }
}

// ---- stepping ----

void PhysicsWorld::SyncTransforms() {
    if (!world_) return;
    // With a step of 0, PreStep only takes over what the transforms say: move requests stay
    // pending and the damping is left alone.
    PreStep(0.0f);
}

void PhysicsWorld::PreStep(float dt) {
    const bool stepping = dt > 0.0f;

    // Move requests of kinematic bodies land in their transforms first, so that their children
    // are carried along in this same step.
    auto& movers = movers_;
    movers.clear();
    if (stepping) {
        for (auto* b : bodyList_) {
            if (!b->hasMove && !b->hasMoveRotation) continue;
            Transform* t = b->rb->transform();
            // A request for position or rotation alone takes the other from the transform as it is
            // now.
            glm::vec3 p = b->hasMove ? b->movePosition : t->position();
            glm::quat q = b->hasMoveRotation ? b->moveRotation : t->rotation();
            b->hasMove = b->hasMoveRotation = false;
            t->SetPositionAndRotation(p, q);
            if (b->rb->isKinematic()) movers.push_back(t);
        }
    }

    // Only what moved since the last step is posed again: a transform's stamp changes with every
    // write to it or above it, so an unchanged stamp is an unchanged world pose.
    for (auto* b : bodyList_) {
        Transform* t = b->rb->transform();
        const bool kinematic = b->rb->isKinematic();
        const std::uint64_t version = t->poseVersion();
        // A body that is not valid is tried at every step, even when its stamp has not changed.
        if (version != b->poseVersion || !b->valid) {
            b->poseVersion = version;
            Pose p = WorldPose(t);
            if (!Finite(p)) {
                if (b->valid) {
                    Log::Warning(
                        "Rigidbody on '" + b->rb->gameObject()->name +
                            "' has a transform that is not finite; it is left out until it is finite again",
                        b->rb);
                    RemoveBodyFromWorld(*b);
                    b->valid = false;
                }
                continue;
            }
            if (!b->valid) {
                // Has to be set before the rebuild, because AddBodyToWorld turns away bodies that
                // are not valid.
                b->valid = true;
                b->pose = p;
                RebuildBody(*b);
            }
            if (p.scale != b->pose.scale) {
                // Every shape of the body scales with it.
                b->pose = p;
                RemoveBodyFromWorld(*b);
                b->compound.reset();
                for (auto* s : b->solids) {
                    s->pose = WorldPose(s->collider->transform());
                    BuildShape(*s, s->pose.scale);
                    UpdateWorldShape(*s);
                }
                RebuildBody(*b);
            }
            if (!(p == b->pose)) {
                btTransform tr = BodyTransformFor(*b, p);
                b->bt->setWorldTransform(tr);
                bool carried = false;
                if (kinematic)
                    for (auto* m : movers)
                        if (t->IsChildOf(m)) {
                            carried = true;
                            break;
                        }
                // A carried kinematic body keeps the last pose as where it came from, so Bullet
                // derives its velocity from the move; anything else is a teleport.
                if (!carried) b->bt->setInterpolationWorldTransform(tr);
                if (!kinematic) b->bt->activate(true);
                if (b->inWorld) world_->updateSingleAabb(b->bt.get());
                b->pose = p;
                for (auto* s : b->solids) {
                    const Transform* st = s->collider->transform();
                    s->pose = s->collider->gameObject() == b->rb->gameObject() ? p : WorldPose(st);
                    // Taking the stamp as well keeps the loop further down from treating a solid
                    // carried by its body as one that moved within it.
                    s->poseVersion = st->poseVersion();
                    s->worldDirty = true;
                }
            }
        }
        // Solid children on their own objects may have moved within the body.
        if (b->compound) {
            const glm::quat inv = glm::inverse(b->pose.rotation);
            for (auto* s : b->solids) {
                if (s->collider->gameObject() == b->rb->gameObject()) continue;
                const std::uint64_t solidVersion = s->collider->transform()->poseVersion();
                if (solidVersion == s->poseVersion) continue;
                s->poseVersion = solidVersion;
                Pose sp = WorldPose(s->collider->transform());
                if (sp == s->pose) continue;
                s->pose = sp;
                UpdateWorldShape(*s);
                glm::vec3 rel = inv * (s->world.center - b->pose.position);
                glm::quat relRot = glm::normalize(inv * s->world.rotation);
                // Moving a child makes the compound work out its bounds again, so it is done only
                // on a real change. The centre of mass and the inertia stay as the last rebuild
                // left them.
                if (rel != s->relPosition || relRot != s->relRotation) {
                    s->relPosition = rel;
                    s->relRotation = relRot;
                    b->compound->updateChildTransform(
                        s->childIndex, btTransform(ToBt(relRot), ToBt(rel - b->comLocal)), true);
                }
            }
        }
        if (stepping && b->dampingStep != dt) ApplyBodySettings(*b);
        // The step changes velocities on impact, so the value from before is kept for the
        // relativeVelocity of new collisions.
        b->preStepVelocity = ToGlm(b->bt->getLinearVelocity());
    }

    // Only colliders whose transform changed can have a new pose, parent or layer; they are
    // looked at in the list's order, as if the whole list were walked.
    CloseColliderListHoles();
    Transform::TakeChanges(changedTransforms_);
    changedColliders_.clear();
    for (const Transform* t : changedTransforms_) {
        if (!t) continue;
        // Indices instead of pointers: the slot of a collider removed during the walk reads as
        // null, while a pointer would dangle.
        for (auto* r = static_cast<const ColliderRec*>(t->watcher()); r; r = r->nextWatched)
            changedColliders_.push_back(r->listIndex);
    }
    std::sort(changedColliders_.begin(), changedColliders_.end());
    for (std::size_t i : changedColliders_) {
        ColliderRec* rec = colliderList_[i];
        if (!rec) continue; // removed while the list is walked
        GameObject* go = rec->collider->gameObject();
        // A collider moved under another parent may belong to another body now.
        const Transform* parent = go->transform()->parent();
        if (parent != rec->parentSeen) {
            rec->parentSeen = parent;
            BodyRec* want = FindBodyFor(rec->collider, nullptr);
            if (want != rec->body) {
                ForgetPairsOf(rec->id);
                Detach(*rec);
                Attach(*rec, want);
            }
        }
        const int layer = go->layer() & 31;
        if (layer != rec->layer) {
            rec->layer = layer;
            if (rec->collider->shapeType() != ColliderShape::Mesh) {
                // Shared shapes are per layer: a new one, and its object or body filtered anew.
                ColliderShapeChanged(rec->collider);
            } else if (rec->object) {
                RefreshObjectBits(rec->objRec);
                if (rec->inWorld) Refilter(rec->object.get());
            } else if (rec->body) {
                RefreshObjectBits(rec->body->objRec);
                Refilter(rec->body->bt.get());
            }
        }
        // Solids have no object of their own; the loop over the bodies has already placed them.
        if (!rec->object) continue;
        const std::uint64_t version = go->transform()->poseVersion();
        if (version == rec->poseVersion && rec->valid) continue;
        rec->poseVersion = version;
        Pose p = WorldPose(go->transform());
        if (!(p == rec->pose) || !rec->valid) SetStandalonePose(*rec, p);
    }
    // Comes last, when the bodies have their poses and those rebuilt above, which lost their
    // joints, are back in the world.
    ConnectJoints();
}

void PhysicsWorld::PostStep() {
    // Parents before children: writing a body's transform carries everything under it, so a
    // nested body (a limp bone in another) is written after the bodies above it.
    auto& moved = postOrder_;
    moved.clear();
    for (auto* b : bodyList_) {
        // Kinematic bodies follow their transforms, not the other way round, and a sleeping body
        // has not moved.
        if (!b->inWorld || b->rb->isKinematic() || !b->bt->isActive()) continue;
        int depth = 0;
        for (const Transform* t = b->rb->transform()->parent(); t; t = t->parent())
            ++depth;
        moved.emplace_back(depth, b);
    }
    std::stable_sort(moved.begin(), moved.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : moved) {
        (void)depth;
        const btTransform& tr = b->bt->getWorldTransform();
        glm::quat q = ToGlm(tr.getRotation());
        glm::vec3 pos = ToGlm(tr.getOrigin()) - q * b->comLocal;
        Transform* t = b->rb->transform();
        t->SetPositionAndRotation(pos, q);
        // Read back from the transform rather than taken from pos and q, since the way through a
        // parent rounds. PreStep would take the difference for a move and teleport the body.
        b->pose = t->parent() ? WorldPose(t) : Pose{t->localPosition(), t->localRotation(), t->localScale()};
        // Taken after the write above, so PreStep does not mistake the step's own result for a
        // change from outside.
        b->poseVersion = t->poseVersion();
        for (auto* s : b->solids) {
            s->pose = s->collider->gameObject() == b->rb->gameObject() ? b->pose
                                                                       : WorldPose(s->collider->transform());
            s->worldDirty = true;
        }
        for (auto* trig : b->triggers) {
            Pose tp = WorldPose(trig->collider->transform());
            if (!(tp == trig->pose)) SetStandalonePose(*trig, tp);
        }
    }
}

namespace {

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

// Holds Ref handles and not records, because an earlier callback may have destroyed either side by
// the time this is delivered. forA goes to a's components and so describes b.
struct ContactEvent {
    ContactKind kind;
    std::uint64_t keyA, keyB;
    Ref<Collider> a, b;
    Collision forA, forB;
};

Collision Describe(const ColliderRec& other) {
    Collision c;
    c.collider = other.collider;
    c.gameObject = other.collider->gameObject();
    c.rigidbody = other.body ? other.body->rb : nullptr;
    c.layer = other.collider->gameObject()->layer();
    return c;
}

glm::vec3 PreStepVelocity(const ColliderRec& r) {
    if (!r.body) return glm::vec3(0.0f);
    // Bullet derives a kinematic body's velocity from its move during the step, so the value saved
    // before the step would be one step old.
    if (r.body->rb->isKinematic()) return ToGlm(r.body->bt->getLinearVelocity());
    return r.body->preStepVelocity;
}

void AddPoints(const btPersistentManifold& m, ColliderRec* c0, ColliderRec* c1, Collision& for0,
               Collision& for1) {
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& p = m.getContactPoint(i);
        glm::vec3 point = (ToGlm(p.getPositionWorldOnA()) + ToGlm(p.getPositionWorldOnB())) * 0.5f;
        // Each side gets the normal that points toward itself, which is why it and the impulse are
        // negated for for1. Impulses add up over all points and over further calls for the same
        // pair.
        glm::vec3 n = ToGlm(p.m_normalWorldOnB); // from body1 toward body0
        for0.contacts.push_back({point, n, p.getDistance(), c0->collider, c1->collider});
        for1.contacts.push_back({point, -n, p.getDistance(), c1->collider, c0->collider});
        for0.impulse += n * p.getAppliedImpulse();
        for1.impulse -= n * p.getAppliedImpulse();
    }
}

void Tell(Collider* self, Collider* other, ContactKind kind, const Collision* collision) {
    // The components are listed first, since a callback may add or remove some and upset a walk
    // over the live list. One that is gone when its turn comes is skipped.
    std::vector<Ref<Component>> comps;
    for (auto& c : self->gameObject()->components())
        comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c || !c->HasAwoken()) continue;
        try {
            switch (kind) {
            case ContactKind::TriggerEnter:
                c->OnTriggerEnter(other);
                break;
            case ContactKind::TriggerStay:
                c->OnTriggerStay(other);
                break;
            case ContactKind::TriggerExit:
                c->OnTriggerExit(other);
                break;
            case ContactKind::CollisionEnter:
                c->OnCollisionEnter(*collision);
                break;
            case ContactKind::CollisionExit:
                c->OnCollisionExit(*collision);
                break;
            }
        } catch (...) {
            ReportCallbackException(kind == ContactKind::TriggerEnter     ? "OnTriggerEnter"
                                    : kind == ContactKind::TriggerStay    ? "OnTriggerStay"
                                    : kind == ContactKind::TriggerExit    ? "OnTriggerExit"
                                    : kind == ContactKind::CollisionEnter ? "OnCollisionEnter"
                                                                          : "OnCollisionExit");
        }
    }
}

} // namespace

void PhysicsWorld::Step(float dt) {
    // Written as !(dt > 0) so that NaN is refused along with zero and negative steps. stepping_
    // turns away a call made from within the step.
    if (!world_ || stepping_ || !(dt > 0.0f)) return;
    stepping_ = true;
    PreStep(dt);
    // With 0 substeps Bullet advances by exactly dt in one go and keeps no time of its own; the
    // caller sets the pace.
    world_->stepSimulation(dt, 0);
    PostStep();
    ++stepIndex_;

    // Collider pairs touching after this step, merged with those of the last step.
    touches_.clear();
    for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btManifoldPoint& p0 = m->getContactPoint(0);
        ColliderRec* c0 = Resolve(RecOf(m->getBody0()), p0.m_index0);
        ColliderRec* c1 = Resolve(RecOf(m->getBody1()), p0.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        const bool trigger = c0->trigger || c1->trigger;
        if (trigger) {
            // Bullet also reports points that are still slightly apart. A trigger needs one with
            // real overlap, at distance 0 or less, whereas a solid pair counts as soon as it has a
            // point.
            bool overlap = false;
            for (int k = 0; k < m->getNumContacts() && !overlap; ++k)
                overlap = m->getContactPoint(k).getDistance() <= 0.0f;
            if (!overlap) continue;
        }
        if (!LayersCollide(c0->layer, c1->layer)) continue;
        // The lower id goes first, so a pair has the same key whichever way round Bullet lists it.
        // swapped remembers the order, on which the direction of the normals depends.
        const bool swap = c1->id < c0->id;
        touches_.push_back({swap ? c1->id : c0->id, swap ? c0->id : c1->id, swap ? c1 : c0, swap ? c0 : c1,
                            trigger, swap, m});
    }
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& x, const Touch& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });

    std::vector<ContactEvent> enters, stays, exits;
    nextPairs_.clear();
    auto less = [](std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
        return a1 != a2 ? a1 < a2 : b1 < b2;
    };
    // Both lists are sorted, so one walk tells old from new. With pairs (1,2), (1,5) and touches
    // (1,5), (2,3), the first ends, (1,5) goes on and (2,3) begins.
    std::size_t i = 0, j = 0;
    while (i < touches_.size() || j < pairs_.size()) {
        const bool takeOld =
            i == touches_.size() ||
            (j < pairs_.size() && less(pairs_[j].a, pairs_[j].b, touches_[i].a, touches_[i].b));
        if (takeOld) {
            // Touching last step, not now.
            const Pair& p = pairs_[j++];
            ContactEvent e{p.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit,
                           p.a,
                           p.b,
                           p.ra->collider,
                           p.rb->collider,
                           {},
                           {}};
            if (!p.trigger) {
                e.forA = Describe(*p.rb);
                e.forB = Describe(*p.ra);
            }
            exits.push_back(std::move(e));
            continue;
        }
        const Touch& t = touches_[i];
        std::size_t last = i + 1; // further manifolds of the same pair (a compound body)
        while (last < touches_.size() && touches_[last].a == t.a && touches_[last].b == t.b)
            ++last;
        const bool known = j < pairs_.size() && pairs_[j].a == t.a && pairs_[j].b == t.b;
        if (known) {
            const Pair& p = pairs_[j++];
            nextPairs_.push_back(p);
            // Only triggers are told while they stay; a solid pair that goes on touching sends
            // nothing.
            if (p.trigger)
                stays.push_back({ContactKind::TriggerStay, p.a, p.b, p.ra->collider, p.rb->collider, {}, {}});
        } else {
            nextPairs_.push_back({t.a, t.b, t.ra, t.rb, t.trigger});
            ContactEvent e{t.trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter,
                           t.a,
                           t.b,
                           t.ra->collider,
                           t.rb->collider,
                           {},
                           {}};
            if (!t.trigger) {
                e.forA = Describe(*t.rb);
                e.forB = Describe(*t.ra);
                // The speed of a as seen from b, and the reverse for the other side: 3 along x
                // against -1 gives 4 for a and -4 for b.
                glm::vec3 rel = PreStepVelocity(*t.ra) - PreStepVelocity(*t.rb);
                e.forA.relativeVelocity = rel;
                e.forB.relativeVelocity = -rel;
                for (std::size_t k = i; k < last; ++k) {
                    const Touch& u = touches_[k];
                    // The manifold's first body takes the first pair of arguments.
                    if (u.swapped)
                        AddPoints(*u.manifold, u.rb, u.ra, e.forB, e.forA);
                    else
                        AddPoints(*u.manifold, u.ra, u.rb, e.forA, e.forB);
                }
            }
            enters.push_back(std::move(e));
        }
        i = last;
    }
    // Done before any callback runs, so that HasPair looks at the new list and a callback finds
    // the step finished.
    pairs_.swap(nextPairs_);
    stepping_ = false;

    // Tell them. Callbacks may create, disable and destroy anything; a pair that an earlier
    // callback ended (by disabling one side) is not told any more.
    auto deliver = [&](ContactEvent& e, bool needPair) {
        // Asked again between the two sides, since the first callback may have disabled or
        // destroyed the other collider. An exit is sent without looking for its pair, which has
        // already left the list.
        auto live = [&] {
            Collider* a = e.a.Get();
            Collider* b = e.b.Get();
            if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) return false;
            return !needPair || HasPair(e.keyA, e.keyB);
        };
        if (!live()) return;
        Tell(e.a.Get(), e.b.Get(), e.kind, &e.forA);
        if (!live()) return;
        Tell(e.b.Get(), e.a.Get(), e.kind, &e.forB);
    };
    for (auto& e : exits)
        deliver(e, false);
    for (auto& e : enters)
        deliver(e, true);
    for (auto& e : stays)
        deliver(e, true);
}

// ---- queries ----

namespace {

// Broadphase candidates along a ray: records the objects and lets Bullet test nothing itself.
struct RayCandidates : btCollisionWorld::RayResultCallback {
    mutable std::vector<const btCollisionObject*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (RecOf(o)) found.push_back(o);
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1.0f; }
};

// Gives all the solids of a body, not only the one near the query; the exact tests afterwards pick
// out the right ones.
void CollidersOf(const btCollisionObject* o, std::vector<ColliderRec*>& out) {
    ObjectRec* r = RecOf(o);
    if (!r) return;
    if (r->kind == ObjectRec::Kind::Body) {
        out.insert(out.end(), r->body->solids.begin(), r->body->solids.end());
    } else if (r->collider) {
        out.push_back(r->collider);
    }
}

bool Passes(const ColliderRec& c, int mask, bool hitTriggers) {
    if (!c.valid) return false;
    if (c.collider->isTrigger() && !hitTriggers) return false;
    // Takes the layer from the game object and not from the record, so a new layer counts at once,
    // before the next step.
    return (mask >> (c.collider->gameObject()->layer() & 31)) & 1;
}

} // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, int mask,
                           bool hitTriggers, RaycastHit* hit, std::vector<RaycastHit>* all) {
    // An infinite maxDistance is allowed and cut to kFarRay below; NaN, zero and negative lengths
    // find nothing.
    if (!world_ || !Finite(origin) || !Finite(dir) || std::isnan(maxDistance) || !(maxDistance > 0.0f))
        return false;
    const float len = glm::length(dir);
    if (!(len > 1e-12f)) return false;
    const glm::vec3 d = dir / len;
    const float maxT = std::min(maxDistance, kFarRay);
    RayCandidates cands;
    world_->rayTest(ToBt(origin), ToBt(origin + d * maxT), cands);

    std::vector<ColliderRec*> colliders;
    for (auto* o : cands.found)
        CollidersOf(o, colliders);
    // The order by id makes the result repeatable: of two hits at the same distance the lower id
    // comes first, here and in the stable sort below.
    std::sort(colliders.begin(), colliders.end(), [](auto* a, auto* b) { return a->id < b->id; });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());

    bool any = false;
    RaycastHit best;
    best.distance = Mathf::Infinity;
    for (ColliderRec* c : colliders) {
        if (!Passes(*c, mask, hitTriggers)) continue;
        if (c->worldDirty) UpdateWorldShape(*c);
        if (ContainsPoint(*c, origin)) continue; // rays from inside a collider never see it
        RayResult r;
        if (!RayShape(*c, origin, d, maxT, r)) continue;
        RaycastHit h;
        h.point = origin + d * r.t;
        h.normal = r.normal;
        h.distance = r.t;
        h.collider = c->collider;
        // The list is added to, not cleared, and the sort at the end covers whatever it held
        // before.
        if (all) all->push_back(h);
        if (h.distance < best.distance) best = h;
        any = true;
    }
    if (all)
        std::stable_sort(all->begin(), all->end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    if (any && hit) *hit = best;
    return any;
}

// out is emptied even when the input is refused, and comes back in order of id. A radius of 0 is
// allowed and tests a point.
int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int mask, bool hitTriggers,
                                std::vector<Collider*>& out) {
    out.clear();
    if (!world_ || !Finite(center) || !std::isfinite(radius) || radius < 0.0f) return 0;
    struct Cb : btBroadphaseAabbCallback {
        std::vector<const btCollisionObject*> found;
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } cb;
    broadphase_->aabbTest(ToBt(center - glm::vec3(radius)), ToBt(center + glm::vec3(radius)), cb);
    std::vector<ColliderRec*> colliders;
    for (auto* o : cb.found)
        CollidersOf(o, colliders);
    std::sort(colliders.begin(), colliders.end(), [](auto* a, auto* b) { return a->id < b->id; });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
    for (ColliderRec* c : colliders) {
        if (!Passes(*c, mask, hitTriggers)) continue;
        if (c->worldDirty) UpdateWorldShape(*c);
        if (SphereOverlaps(*c, center, radius)) out.push_back(c->collider);
    }
    return static_cast<int>(out.size());
}

// ---- joints ----

glm::quat PhysicsWorld::AxisFrame(const glm::vec3& axis) {
    // The turn that takes +x onto the axis, because Bullet's cone twist joint twists about the x
    // axis of its frame. An axis with hardly any length, or one that is not finite, gives no turn.
    const float len = glm::length(axis);
    if (!(len > 1e-6f) || !std::isfinite(len)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::rotation(glm::vec3(1.0f, 0.0f, 0.0f), axis / len);
}

// Only notes the joint. Its bodies may not be in the world yet, so ConnectJoints makes the
// constraint in a later PreStep.
void PhysicsWorld::AddJoint(ConeTwistJoint* joint) {
    for (auto& j : joints_)
        if (j->joint == joint) return;
    auto rec = std::make_unique<JointRec>();
    rec->joint = joint;
    joints_.push_back(std::move(rec));
}

void PhysicsWorld::RemoveJoint(ConeTwistJoint* joint) {
    for (auto it = joints_.begin(); it != joints_.end(); ++it) {
        if ((*it)->joint != joint) continue;
        // The world holds a raw pointer to the constraint, so it has to let go before the erase
        // frees it.
        if ((*it)->bt && world_) world_->removeConstraint((*it)->bt.get());
        joints_.erase(it);
        return;
    }
}

bool PhysicsWorld::JointConnected(const ConeTwistJoint* joint) const {
    for (auto& j : joints_)
        if (j->joint == joint) return j->bt != nullptr;
    return false;
}

void PhysicsWorld::DropJointsOf(const BodyRec& b) {
    for (auto& j : joints_) {
        if (!j->bt) continue;
        if (&j->bt->getRigidBodyA() != b.bt.get() && &j->bt->getRigidBodyB() != b.bt.get()) continue;
        if (world_) world_->removeConstraint(j->bt.get());
        j->bt.reset();
    }
}

void PhysicsWorld::ConnectJoints() {
    for (auto& j : joints_) {
        if (j->bt) continue;
        ConeTwistJoint* joint = j->joint;
        Rigidbody* own = j->own.Get();
        if (!own) j->own = own = joint->gameObject()->GetComponent<Rigidbody>();
        Rigidbody* other = joint->connectedBody.Get();
        // Not an error: the joint stays unconnected and is tried again at the next PreStep.
        if (!own || !other || own == other || !own->rec_ || !other->rec_) continue;
        BodyRec& a = *own->rec_;
        BodyRec& b = *other->rec_;
        // Two kinematic bodies follow their transforms: nothing for the joint to hold.
        if (!a.inWorld || !b.inWorld || (own->isKinematic() && other->isKinematic())) continue;
        const glm::vec3 worldAnchor = joint->transform()->TransformPoint(joint->anchor);
        // Bullet measures its joint frames from the centre of mass, so the anchor is brought into
        // the body's space here and comLocal is taken off on the next line.
        const glm::vec3 anchorA = glm::inverse(a.pose.rotation) * (worldAnchor - a.pose.position);
        const btTransform frameA(ToBt(AxisFrame(joint->axis)), ToBt(anchorA - a.comLocal));
        // Uses the stored frame and not the bodies' present poses, so a joint connected again
        // while bent keeps its rest position.
        const btTransform frameB(ToBt(joint->connectedRotation_), ToBt(joint->connectedAnchor_ - b.comLocal));
        j->bt = std::make_unique<btConeTwistConstraint>(*a.bt, *b.bt, frameA, frameB);
        const float toRad = 3.14159265f / 180.0f;
        // Spans are in degrees, 90 becoming about 1.571, and negative ones count as 0.
        j->bt->setLimit(std::max(joint->swingSpan1, 0.0f) * toRad, std::max(joint->swingSpan2, 0.0f) * toRad,
                        std::max(joint->twistSpan, 0.0f) * toRad);
        // The true turns off collision between the two joined bodies.
        world_->addConstraint(j->bt.get(), true);
        a.bt->activate(true);
        b.bt->activate(true);
    }
}

// ---- colliders that ignore each other ----

namespace {
std::pair<std::uint64_t, std::uint64_t> PairKey(std::uint64_t a, std::uint64_t b) {
    return a < b ? std::pair(a, b) : std::pair(b, a);
}
} // namespace

// A body with several solids is flagged as soon as one of them ignores something. The flag only
// sends PairFilter on to IgnoredObjects, which decides.
bool PhysicsWorld::HasIgnores(const ObjectRec& o) const {
    if (ignoreCounts_.empty()) return false;
    if (o.kind == ObjectRec::Kind::Body && !o.collider) {
        for (auto* r : o.body->solids)
            if (ignoreCounts_.count(r->id)) return true;
        return false;
    }
    return o.collider && ignoreCounts_.count(o.collider->id);
}

// The filter can only drop whole objects, so each collider of one must ignore each of the other.
// Solids 1 and 2 against collider 7 need both (1,7) and (2,7); with one missing, the pair stays.
bool PhysicsWorld::IgnoredObjects(const btCollisionObject* a, const btCollisionObject* b) const {
    std::vector<ColliderRec*> ca, cb;
    auto collect = [](const btCollisionObject* o, std::vector<ColliderRec*>& out) {
        ObjectRec* r = RecOf(o);
        if (!r) return;
        if (r->collider)
            out.push_back(r->collider);
        else if (r->body)
            out.insert(out.end(), r->body->solids.begin(), r->body->solids.end());
    };
    collect(a, ca);
    collect(b, cb);
    if (ca.empty() || cb.empty()) return false;
    for (auto* x : ca)
        for (auto* y : cb)
            if (!ignoredPairs_.count(PairKey(x->id, y->id))) return false;
    return true;
}

void PhysicsWorld::RefilterCollider(Collider* c) {
    ColliderRec* rec = c ? c->rec_ : nullptr;
    if (!rec || !world_) return;
    if (rec->object) {
        RefreshObjectBits(rec->objRec);
        Refilter(rec->object.get());
    } else if (rec->body) {
        Refilter(rec->body->bt.get());
    }
}

// Pairs are kept by instance id, so this works before either collider is in the world; Stamp looks
// at the counts when it is added.
void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    auto key = PairKey(a->GetInstanceID(), b->GetInstanceID());
    if (ignore) {
        // A repeated call stops here, and likewise below when nothing is erased, so the counts
        // match the pairs exactly.
        if (!ignoredPairs_.insert(key).second) return;
        ignoredPairsByHigher_.insert({key.second, key.first});
        ++ignoreCounts_[key.first];
        ++ignoreCounts_[key.second];
    } else {
        if (!ignoredPairs_.erase(key)) return;
        ignoredPairsByHigher_.erase({key.second, key.first});
        // An id without pairs is taken out of the map, because HasIgnores only asks whether the id
        // is there.
        for (auto id : {key.first, key.second})
            if (--ignoreCounts_[id] <= 0) ignoreCounts_.erase(id);
    }
    // Pairs already touching are dropped (or found again) by filtering both anew.
    RefilterCollider(a);
    RefilterCollider(b);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    if (!a || !b) return false;
    return ignoredPairs_.count(PairKey(a->GetInstanceID(), b->GetInstanceID())) > 0;
}

void PhysicsWorld::ForgetIgnoresOf(std::uint64_t id) {
    if (!ignoreCounts_.count(id)) return;
    // Its pairs where it is the lower id, then where it is the higher: each a run of one set.
    auto forget = [&](auto& bySelf, auto& byOther) {
        // The set is ordered, so all pairs that begin with id lie together. For id 3 in (3,5),
        // (3,9), (4,6) the walk starts at (3,5) and stops at (4,6). Each partner loses one from
        // its count, and the mirrored entry goes as well.
        for (auto it = bySelf.lower_bound({id, 0}); it != bySelf.end() && it->first == id;) {
            const std::uint64_t other = it->second;
            if (--ignoreCounts_[other] <= 0) ignoreCounts_.erase(other);
            byOther.erase({other, id});
            it = bySelf.erase(it);
        }
    };
    forget(ignoredPairs_, ignoredPairsByHigher_);
    forget(ignoredPairsByHigher_, ignoredPairs_);
    // The id's own count was not lowered along the way; it goes as a whole once both runs are
    // done.
    ignoreCounts_.erase(id);
}

} // namespace engine::physics_detail
