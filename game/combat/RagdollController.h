#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

// Turns a body limp and back. The bones are the rigid bodies and colliders under the root bone:
// kinematic (and, unless disableColliderChanges, without colliders) while the body lives, dynamic
// and colliding when the ragdoll is on, held together by their joints. The bones never collide with
// each other nor with the main collider on this component's own object (an enemy's or the
// player's capsule).
class RagdollController : public engine::Behaviour {
public:
    RagdollController() { SetFramePhases(0); }

    // After every switch, with the new state.
    engine::Event<bool> OnRagdollEnabled;

    TransformRef _rootBone;
    // Leave the bones' colliders as they are (bones that are also hitboxes stay hittable).
    bool disableColliderChanges = false;
    glm::vec3 rootBoneDefaultLocalPosition{0.0f};
    glm::vec3 rootBoneDefaultLocalRotation{0.0f}; // degrees
    // The state applied at the first frame; off for living bodies.
    bool enableOnStart = false;
    // The animator to switch; this object's own when none.
    engine::Ref<engine::Animator> animator;

    engine::Transform* RootTransform() const { return _rootBone.Get(); }
    engine::Collider* MainCollider();

    void EnableRagdoll(bool enable);
    void EnableRagdoll() { EnableRagdoll(true); }
    void DisableRagdoll() { EnableRagdoll(false); }
    // The root bone back at its rest pose, logged as "<world position> | <local angles>".
    void ResetRootPosition();
    // An explosion push of `force` from `sourcePoint` (radius 10) on every bone.
    void AddForce(const glm::vec3& sourcePoint, float force);
    // `force` as an immediate velocity change, and as an immediate turn, on every bone.
    void AddForce(const glm::vec3& force);
    void EnablePhysicsOnRoot(bool enable);

    const std::vector<engine::Ref<engine::Rigidbody>>& Rigs() const { return _rigs; }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }

    void Awake() override;
    void Start() override;

private:
    // Once: the bones among the active objects under the root bone, and the pairs they ignore.
    void CollectBones();
    engine::Animator* Anim();

    std::vector<engine::Ref<engine::Rigidbody>> _rigs;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Ref<engine::Collider> _collider;
    bool _colliderLookedUp = false;
    engine::Ref<engine::Animator> _anim;
    bool _animLookedUp = false;
    bool _isInit = false;
};

} // namespace game
