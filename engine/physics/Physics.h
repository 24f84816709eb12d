#pragma once

#include "engine/core/MathUtil.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"

#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// Whether a query sees trigger colliders: as the global setting says, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// What a ray cast found. The pointers are valid until the end of the frame.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
    GameObject* gameObject() const;
};

// The physics world's queries and settings. The world itself steps inside the frame loop's fixed
// steps (after FixedUpdate), then tells contacts. Queries see the colliders as of the last step,
// plus those enabled since; call SyncTransforms first to see transform writes made since then.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // Settings. They belong to the game, not to a scene: ResetSettings restores the defaults.
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Colliders on layers a and b pass through each other (and raise no contacts).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // These two colliders pass through each other (and raise no contacts), whatever their layers;
    // kept while either is disabled, forgotten when either is destroyed. For a body made of several
    // colliders the pair of bodies is left out only when every collider pair between them is.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    // Gravity (0, -9.81, 0), queries hit triggers, every layer pair collides except
    // "Ignore Player" with "Player", spare layer names forgotten.
    static void ResetSettings();

    // Closest hit along the ray within maxDistance (infinity allowed) on the mask's layers,
    // leaving out every collider that contains the origin. A zero-length ray hits nothing.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray hits (one hit each), nearest first.
    static std::vector<RaycastHit>
    RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Mathf::Infinity,
               int layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders touching the sphere, in the order of their ids, into the caller's buffer: returns
    // how many were stored (at most `capacity`; the rest are dropped).
    static int OverlapSphereNonAlloc(const glm::vec3& position, float radius, Collider** results,
                                     int capacity, int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills `results` up to its current size.
    static int OverlapSphereNonAlloc(const glm::vec3& position, float radius, std::vector<Collider*>& results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*>
    OverlapSphere(const glm::vec3& position, float radius, int layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const glm::vec3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Brings every body and collider in line with its transform now (as the next step would).
    static void SyncTransforms();
    // One physics step of `step` seconds outside the frame loop, contacts included (tools,
    // benchmarks). Inside a frame the loop does this itself.
    static void Simulate(float step);
    // Bodies and colliders in the world (tests, diagnostics).
    static int bodyCount();
    static int colliderCount();
};

} // namespace engine
