#pragma once

// The Bullet side of the physics kind. Only the physics sources include this header.

#include "engine/core/FrameLoop.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class ConeTwistJoint;
}

namespace engine::physics_detail {

// World pose of a transform, computed in one walk up its parents (same values as
// Transform::position/rotation/lossyScale).
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    bool operator==(const Pose&) const = default;
};
Pose WorldPose(const Transform* t);

struct BodyRec;
struct ColliderRec;

// Bullet walks its bodies and collision objects every step; keeping them side by side in memory,
// rather than each between the game objects that own it, saves cache misses in every step.
template <class T> class Pool {
public:
    template <class... A> T* Create(A&&... args) {
        if (free_.empty()) Grow();
        void* slot = free_.back();
        free_.pop_back();
        return new (slot) T(std::forward<A>(args)...);
    }
    void Destroy(T* p) {
        if (!p) return;
        p->~T();
        free_.push_back(p);
    }

private:
    static constexpr std::size_t kChunk = 128;
    struct alignas(16) Slot {
        unsigned char bytes[sizeof(T)];
    };
    void Grow() {
        chunks_.push_back(std::make_unique<Slot[]>(kChunk));
        for (std::size_t i = kChunk; i-- > 0;)
            free_.push_back(&chunks_.back()[i]); // lowest first
    }
    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::vector<void*> free_;
};
Pool<btRigidBody>& BodyPool();
Pool<btCollisionObject>& ObjectPool();
struct PooledBody {
    void operator()(btRigidBody* p) const { BodyPool().Destroy(p); }
};
struct PooledObject {
    void operator()(btCollisionObject* p) const { ObjectPool().Destroy(p); }
};

// The game-wide settings behind Physics.h.
struct Settings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    std::uint32_t rows[32]; // bit b of rows[a]: layers a and b collide
    Settings();
};
Settings& GlobalSettings();

// The user data of every Bullet collision object we own.
struct ObjectRec {
    enum class Kind { Static, Body, BodyTrigger };
    Kind kind = Kind::Static;
    ColliderRec* collider = nullptr; // what this object stands for; none for a compound body
    BodyRec* body = nullptr;         // Body and BodyTrigger
    std::uint32_t layerBits = 0;     // layers of the colliders it stands for
    std::uint32_t collideMask = 0;   // layers they may touch
    bool trigger = false;
    bool dynamic = false; // a non-kinematic body (kept here: the broadphase filter reads it a lot)
};

// A collider's shape in world space, as of the last sync: what the queries test.
struct WorldShape {
    ColliderShape type = ColliderShape::Box;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.0f}; // box
    float radius = 0.0f;         // sphere, capsule
    float halfSegment = 0.0f;    // capsule: half the length between the caps' centres
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
};

// The collider's shape placed at `pose` (its object's world pose).
WorldShape ComputeWorldShape(const Collider& c, const Pose& pose);

struct ColliderRec {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    // Colliders of one kind, size and layer share a shape (it carries the layer in its user
    // index); a compound body's children use private copies that point back here.
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> childShape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    glm::vec3 shapeScale{1.0f};
    float volume = 0.0f;

    BodyRec* body = nullptr;
    int childIndex = -1;                                     // in the body's compound shape
    std::unique_ptr<btCollisionObject, PooledObject> object; // static colliders and triggers of bodies
    ObjectRec objRec;
    bool inWorld = false;

    Pose pose;                   // the collider object's world pose, last synced
    WorldShape world;            // the shape in world space, last synced
    glm::vec3 relPosition{0.0f}; // shape centre in the body's frame (body colliders)
    glm::quat relRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int layer = 0;
    bool trigger = false; // the collider's flag when it was attached
    const Transform* parentSeen = nullptr;
    bool valid = true;       // false while its pose or shape is not finite
    bool worldDirty = false; // `world` lags `pose` until a query needs it
    int materialVersion = 0;
    std::uint64_t poseVersion = 0; // its transform's pose stamp when the step last checked it
    std::size_t listIndex = 0;     // in the world's list of colliders
    ColliderRec* nextWatched = nullptr; // the next collider on the same transform (its change feed)
};

struct BodyRec {
    Rigidbody* rb = nullptr;
    int serial = 0; // tells the broadphase filter which objects belong to one body
    std::unique_ptr<btRigidBody, PooledBody> bt;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> emptyShape;
    ObjectRec objRec;
    std::vector<ColliderRec*> solids;   // in compound child order when compound
    std::vector<ColliderRec*> triggers; // their own objects, following the body
    glm::vec3 comLocal{0.0f};           // centre of mass from the pivot, in the body's frame
    Pose pose;                          // object pose, last synced
    bool hasMove = false, hasMoveRotation = false;
    glm::vec3 movePosition{0.0f};
    glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 preStepVelocity{0.0f};
    bool inWorld = false;
    bool valid = true;
    float dampingStep = 0.0f; // the step the damping was computed for
    std::uint64_t poseVersion = 0; // its transform's pose stamp when the step last checked it
};

// The physics world: an engine module that steps Bullet inside the fixed steps and tells
// contacts after each step. Made on first use; dropped when the last collider and body are gone
// at a scene unload (FrameLoop::Reset leaves a fresh world for the next test).
class PhysicsWorld : public EngineModule {
public:
    static PhysicsWorld& Get();
    static PhysicsWorld* IfExists();

    // Component hooks.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ColliderShapeChanged(Collider* c);
    void ColliderTriggerChanged(Collider* c);
    void ColliderMaterialChanged(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void BodySettingsChanged(Rigidbody* rb); // mass, drag, gravity, constraints, detection
    void BodyKinematicChanged(Rigidbody* rb);
    void TeleportBody(Rigidbody* rb); // its transform was just written
    void SettingsChanged();           // gravity or the layer matrix
    void AddJoint(ConeTwistJoint* joint);
    void RemoveJoint(ConeTwistJoint* joint);
    bool JointConnected(const ConeTwistJoint* joint) const;
    // The rotation that turns +X (a joint's twist axis in Bullet) onto `axis`.
    static glm::quat AxisFrame(const glm::vec3& axis);

    // Collider pairs that pass through each other, by collider id; kept while the colliders are
    // disabled, forgotten when one is destroyed.
    void IgnoreCollision(Collider* a, Collider* b, bool ignore);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;
    void ForgetIgnoresOf(std::uint64_t colliderId);
    // Whether every collider pair between the two objects is ignored (the broadphase filter).
    bool IgnoredObjects(const btCollisionObject* a, const btCollisionObject* b) const;

    // Queries (Physics.h).
    bool Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, int mask, bool hitTriggers,
                 RaycastHit* hit, std::vector<RaycastHit>* all);
    int OverlapSphere(const glm::vec3& center, float radius, int mask, bool hitTriggers,
                      std::vector<Collider*>& out);
    void SyncTransforms();
    void Step(float dt);

    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }

    // Module hooks.
    void OnPhysicsStep(float fixedDelta) override { Step(fixedDelta); }
    void OnSceneUnloaded() override;

    // Bullet access for the body's own reads and pushes (Rigidbody.cpp).
    static btRigidBody* BulletBody(const Rigidbody* rb);
    glm::vec3 BodyPosition(const BodyRec& b) const;
    glm::quat BodyRotation(const BodyRec& b) const;

private:
    PhysicsWorld();
    void EnsureWorld();
    void DropWorld();

    BodyRec* FindBodyFor(Collider* c, Rigidbody* excluding);
    void Attach(ColliderRec& rec, BodyRec* body);
    void Detach(ColliderRec& rec);
    void BuildShape(ColliderRec& rec, const glm::vec3& scale);
    btCollisionShape* ChildShape(ColliderRec& rec);
    void UpdateWorldShape(ColliderRec& rec);
    void RebuildBody(BodyRec& b);
    void ApplyBodySettings(BodyRec& b);
    void ApplyMaterial(btCollisionObject& obj, const ColliderRec* rec);
    void RefreshObjectBits(ObjectRec& o);
    void Stamp(btCollisionObject& obj, const ObjectRec& o) const;
    bool HasIgnores(const ObjectRec& o) const;
    void RefilterCollider(Collider* c);
    void DropJointsOf(const BodyRec& b);
    void ConnectJoints();
    void AddObject(ColliderRec& rec);
    void RemoveObject(ColliderRec& rec);
    void AddBodyToWorld(BodyRec& b);
    void RemoveBodyFromWorld(BodyRec& b);
    void Refilter(btCollisionObject* obj);
    void WakeAround(const btCollisionObject* obj);
    void ForgetPairsOf(std::uint64_t colliderId);
    void SetStandalonePose(ColliderRec& rec, const Pose& pose);
    btTransform BodyTransformFor(const BodyRec& b, const Pose& pose) const;

    void PreStep(float dt);
    void PostStep();
    void CollectContacts();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::unordered_map<const Collider*, std::unique_ptr<ColliderRec>> colliders_;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyRec>> bodies_;
    // Iteration lists in registration order, so stepping is deterministic.
    // In the order they came; a removed one leaves a hole (a section going takes hundreds at
    // once, and closing each gap alone would move the thousands after it every time), closed
    // before the list is next walked.
    std::vector<ColliderRec*> colliderList_;
    bool colliderListHoles_ = false;
    void CloseColliderListHoles();
    std::vector<BodyRec*> bodyList_;
    // Colliders are watched through their transforms' change feed: a step looks only at those
    // whose pose, parent or layer changed, not at the thousands of still ones.
    void Watch(ColliderRec& rec);
    void Unwatch(ColliderRec& rec);
    std::vector<const Transform*> movers_; // kinematic bodies moved by request this step
    std::vector<Transform*> changedTransforms_;
    std::vector<std::size_t> changedColliders_; // list indices, in list order

    // Collider pairs touching after the last step, sorted by (a, b), a the lower collider id.
    // A listed pair's records stay valid: removing a collider forgets its pairs first.
    struct Pair {
        std::uint64_t a = 0, b = 0;
        ColliderRec* ra = nullptr;
        ColliderRec* rb = nullptr;
        bool trigger = false;
    };
    struct Touch { // one manifold seen this step
        std::uint64_t a, b;
        ColliderRec* ra;
        ColliderRec* rb;
        bool trigger;
        bool swapped; // the manifold's first body is the pair's b
        const btPersistentManifold* manifold;
    };
    bool HasPair(std::uint64_t a, std::uint64_t b) const;
    std::vector<Pair> pairs_;
    std::vector<Pair> nextPairs_;
    std::vector<Touch> touches_;
    std::uint64_t stepIndex_ = 0;
    int nextBodySerial_ = 1;
    struct ShapeKey {
        int type, axis, layer;
        float a, b, c;
        auto operator<=>(const ShapeKey&) const = default;
    };
    std::map<ShapeKey, std::weak_ptr<btCollisionShape>> shapes_;
    struct JointRec {
        ConeTwistJoint* joint = nullptr;
        std::unique_ptr<btConeTwistConstraint> bt;
        // The body on the joint's object, as last found: a joint waiting to connect (a ragdoll's
        // limbs while they are kinematic) is tried every step, and the lookup is the dear part.
        Ref<Rigidbody> own;
    };
    std::vector<std::unique_ptr<JointRec>> joints_;
    std::vector<std::pair<int, BodyRec*>> postOrder_; // bodies to write back after a step, by depth
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs_; // lower id first
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairsByHigher_; // the same, higher first
    std::unordered_map<std::uint64_t, int> ignoreCounts_;            // entries per collider id
    bool registered_ = false;
    bool stepping_ = false;
    friend struct ContactGather;
};

} // namespace engine::physics_detail
