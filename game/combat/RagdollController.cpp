/*
 * Switches a body between animation and physics. The bones are gathered once into two lists, and
 * EnableRagdoll then walks those lists, flips the animator the opposite way and tells the
 * listeners last. The AddForce overloads use the same lists, so they do nothing until the bones
 * have been gathered.
 */
#include "game/combat/RagdollController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

// The engine's default text of a vector: two decimals, in brackets.
std::string VectorText(const glm::vec3& v) {
    return "(" + engine::ToFixed(v.x, 2) + ", " + engine::ToFixed(v.y, 2) + ", " + engine::ToFixed(v.z, 2) + ")";
}

} // namespace

void RagdollController::Awake() {
    CollectBones();
}

void RagdollController::Start() {
    EnableRagdoll(enableOnStart);
}

engine::Collider* RagdollController::MainCollider() {
    // The flag, not the reference, remembers the search, so an object without a collider is not
    // searched again on each call.
    if (!_colliderLookedUp) {
        _collider = GetComponent<engine::Collider>();
        _colliderLookedUp = true;
    }
    return _collider.Get();
}

engine::Animator* RagdollController::Anim() {
    if (!_animLookedUp) {
        // The choice is made at the first call and kept; setting `animator` afterwards has no
        // effect.
        _anim = animator.Get() ? animator.Get() : GetComponent<engine::Animator>();
        _animLookedUp = true;
    }
    return _anim.Get();
}

void RagdollController::CollectBones() {
    if (_isInit) return;
    engine::Transform* root = _rootBone.Get();
    // Leaves _isInit false, so a later EnableRagdoll can still gather the bones once a root bone
    // is set.
    if (!root) return;
    _isInit = true;
    for (auto* rb : root->gameObject()->GetComponentsInChildren<engine::Rigidbody>()) _rigs.emplace_back(rb);
    for (auto* c : root->gameObject()->GetComponentsInChildren<engine::Collider>()) _colliders.emplace_back(c);
    // Limp bones would otherwise push one another and the capsule they lie in apart.
    engine::Collider* main = MainCollider();
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        // Starting at i + 1 visits each pair once: three colliders give 0-1, 0-2 and 1-2, plus one
        // pair each with the main collider.
        for (std::size_t j = i + 1; j < _colliders.size(); ++j)
            engine::Physics::IgnoreCollision(_colliders[i].Get(), _colliders[j].Get());
        if (main) engine::Physics::IgnoreCollision(_colliders[i].Get(), main);
    }
}

void RagdollController::EnableRagdoll(bool enable) {
    // Covers a switch requested before Awake has run; after the first success this returns at
    // once.
    CollectBones();
    for (auto& rb : _rigs)
        if (engine::Rigidbody* body = rb.Get()) body->SetIsKinematic(!enable);
    if (!disableColliderChanges)
        for (auto& c : _colliders)
            if (engine::Collider* collider = c.Get()) collider->SetEnabled(enable);
    // The animator is on exactly when the bodies are kinematic, so animation and physics do not
    // both drive the bones.
    if (engine::Animator* anim = Anim()) anim->SetEnabled(!enable);
    OnRagdollEnabled.Invoke(enable);
}

void RagdollController::ResetRootPosition() {
    engine::Transform* root = _rootBone.Get();
    if (!root) return;
    root->SetLocalPosition(rootBoneDefaultLocalPosition);
    root->SetLocalEulerAngles(rootBoneDefaultLocalRotation);
    engine::Log::Info(engine::Format("{0} | {1}", VectorText(root->position()), VectorText(root->localEulerAngles())),
                      this);
}

void RagdollController::AddForce(const glm::vec3& sourcePoint, float force) {
    for (auto& rb : _rigs)
        if (engine::Rigidbody* body = rb.Get()) body->AddExplosionForce(force, sourcePoint, 10.0f);
}

void RagdollController::AddForce(const glm::vec3& force) {
    for (auto& rb : _rigs)
        if (engine::Rigidbody* body = rb.Get()) {
            // A velocity change leaves mass out, so light and heavy bones gain the same speed. The
            // same vector serves as the turning axis below.
            body->AddForce(force, engine::ForceMode::VelocityChange);
            body->AddTorque(force, engine::ForceMode::VelocityChange);
        }
}

// Acts on the main collider of this object, not on the root bone. EnableRagdoll does not call it,
// so a caller that wants the capsule switched along with the bones makes both calls.
void RagdollController::EnablePhysicsOnRoot(bool enable) {
    if (engine::Collider* c = MainCollider()) c->SetEnabled(enable);
}

} // namespace game
