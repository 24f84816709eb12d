/*
 * Forwards the static physics calls to the physics world and edits the global settings. Settings
 * live outside the world, so they can be read and changed before one exists; gravity and layer
 * changes are then announced to an existing world through Changed. Queries go through IfExists and
 * report nothing found when there is no world. The sphere queries all rest on the OverlapSphere
 * that returns a vector.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using physics_detail::GlobalSettings;
using physics_detail::PhysicsWorld;

// An explicit Collide or Ignore overrides the global flag; only UseGlobal reads it.
bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && GlobalSettings().queriesHitTriggers);
}

void Changed() {
    if (auto* w = PhysicsWorld::IfExists()) w->SettingsChanged();
}

} // namespace

Transform* Collision::transform() const {
    return gameObject ? gameObject->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

glm::vec3 Physics::gravity() {
    return GlobalSettings().gravity;
}

void Physics::SetGravity(const glm::vec3& g) {
    // Tested before anything is stored, so a refused vector leaves the old gravity whole.
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
        Log::Error("Physics gravity must be finite; the change is refused");
        return;
    }
    GlobalSettings().gravity = g;
    Changed();
}

// Ignored collider pairs are kept by the world, not in the global settings as the layer rows are,
// so this call needs Get where the getter makes do with IfExists.
void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    PhysicsWorld::Get().IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    auto* w = PhysicsWorld::IfExists();
    return w && w->GetIgnoreCollision(a, b);
}

bool Physics::queriesHitTriggers() {
    return GlobalSettings().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    // No call to Changed is needed here, as HitTriggers reads the flag afresh for each query.
    GlobalSettings().queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Error("IgnoreLayerCollision: layers must be 0 to 31");
        return;
    }
    // A set bit means the two layers collide. Both rows are written to keep the table symmetric:
    // ignoring 7 and 10 clears bit 10 of row 7 and bit 7 of row 10. The getter relies on this, as
    // it reads one row only.
    auto& rows = GlobalSettings().rows;
    if (ignore) {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    } else {
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    }
    Changed();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // Layers out of range are reported as not ignored.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return ((GlobalSettings().rows[a] >> b) & 1u) == 0;
}

void Physics::ResetSettings() {
    // The whole struct is replaced before Changed runs, so the world is told once, with every
    // default in place.
    GlobalSettings() = physics_detail::Settings{};
    LayerMask::ResetSpareNames();
    Changed();
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    auto* w = PhysicsWorld::IfExists();
    // The result goes to a local first, so the caller's hit keeps its old content on a miss.
    RaycastHit found;
    if (!w || !w->Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers), &found, nullptr))
        return false;
    hit = found;
    return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    auto* w = PhysicsWorld::IfExists();
    // With both outputs null the world's ray cast serves as a plain yes or no test.
    return w &&
           w->Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers), nullptr, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (auto* w = PhysicsWorld::IfExists())
        w->Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers), nullptr, &hits);
    return hits;
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& position, float radius, Collider** results, int capacity,
                                   int layerMask, QueryTriggerInteraction triggers) {
    if (!results || capacity <= 0) return 0;
    // The full result is gathered first and then cut: five colliders found with a capacity of 3
    // store the first three and return 3. Slots past the returned count are left as they were.
    auto found = OverlapSphere(position, radius, layerMask, triggers);
    int n = std::min(capacity, static_cast<int>(found.size()));
    std::copy_n(found.begin(), n, results);
    return n;
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& position, float radius, std::vector<Collider*>& results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    // The vector's size, not its reserved capacity, is the limit, and it is never resized. An
    // empty vector therefore gets 0; size it beforehand and read only as many entries as the
    // return value says.
    return OverlapSphereNonAlloc(position, radius, results.data(), static_cast<int>(results.size()),
                                 layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (auto* w = PhysicsWorld::IfExists())
        w->OverlapSphere(position, radius, layerMask, HitTriggers(triggers), out);
    return out;
}

bool Physics::CheckSphere(const glm::vec3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

void Physics::SyncTransforms() {
    if (auto* w = PhysicsWorld::IfExists()) w->SyncTransforms();
}

void Physics::Simulate(float step) {
    if (auto* w = PhysicsWorld::IfExists()) w->Step(step);
}

int Physics::bodyCount() {
    auto* w = PhysicsWorld::IfExists();
    return w ? w->bodyCount() : 0;
}

int Physics::colliderCount() {
    auto* w = PhysicsWorld::IfExists();
    return w ? w->colliderCount() : 0;
}

} // namespace engine
