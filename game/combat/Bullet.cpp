/*
 * Runs a bullet from launch to strike. Enabling it starts a lifetime timer and disabling it
 * cancels that timer, while a collision deals damage and destroys the bullet. The reset methods
 * return it to a neutral state for reuse.
 */
#include "game/combat/Bullet.h"

#include "game/combat/DamageHandler.h"
#include "game/combat/IDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

void Bullet::Awake() {
    rb = GetComponent<engine::Rigidbody>();
}

void Bullet::OnEnable() {
    // A bullet that meets nothing is gone after its lifetime; a hidden one waits.
    engine::Ref<engine::GameObject> self(gameObject());
    // The full lifeTime starts again on every enable: a bullet hidden after 2 seconds and shown
    // again gets the default 3 seconds anew.
    Invoke([self] { engine::Object::Destroy(self.Get()); }, lifeTime);
}

void Bullet::OnDisable() {
    CancelInvoke();
}

void Bullet::OnCollisionEnter(const engine::Collision& collision) {
    // Two contacts in one step report twice; the first one is the strike.
    if (gameObject()->IsDestroyRequested()) return;
    SpawnImpactEffect(collision);
    // Prefers the body's object, so a hit on a child collider still finds the IDamageable placed
    // beside the rigidbody.
    engine::GameObject* struck = collision.rigidbody ? collision.rigidbody->gameObject() : collision.gameObject;
    if (IDamageable* target = struck ? struck->GetComponent<IDamageable>() : nullptr) {
        DamageInfo info;
        info.Damage = damage;
        info.DamageType = DamageType::Ranged;
        info.IsTowardsPlayer = false;
        DamageHandler::ApplyDamage(target, info);
    }
    engine::Object::Destroy(gameObject());
}

void Bullet::AddForce(const glm::vec3& force) {
    if (engine::Rigidbody* body = rb.Get()) body->AddForce(force, engine::ForceMode::VelocityChange);
}

void Bullet::Show() {
    gameObject()->SetActive(true);
}

void Bullet::Hide() {
    gameObject()->SetActive(false);
}

void Bullet::ResetPhysics() {
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void Bullet::ResetTransform() {
    transform()->SetPosition(glm::vec3(0.0f));
    // glm takes w first, so this is the identity rotation.
    transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace game
