#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

#include <glm/vec3.hpp>

namespace game {

// A physical shot: pushed once, it flies on its own body until it strikes something or its
// lifetime runs out. A strike on something damageable deals `damage` as Ranged damage through
// the damage pipeline; every strike destroys the bullet, dealt or not.
class Bullet : public engine::Behaviour {
public:
    Bullet() { SetFramePhases(0); }

    // Taken from the bullet's own object at creation.
    engine::Ref<engine::Rigidbody> rb;
    float lifeTime = 3.0f;
    float damage = 0.0f;

    // An immediate velocity change of `force`.
    void AddForce(const glm::vec3& force);
    void Show();
    void Hide();
    // Zero linear and angular velocity.
    void ResetPhysics();
    // World origin, no rotation.
    void ResetTransform();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // Where a struck-surface effect would go; there is none.
    void SpawnImpactEffect(const engine::Collision& collision) { (void)collision; }
};

} // namespace game
