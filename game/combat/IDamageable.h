#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Anything that takes hits. It receives only the final, already processed amount.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(float damage) = 0;
};

// A damageable thing that explosions reach. One explosion hits each identity object once, so
// every hitbox of one enemy answers with the same object.
class IDamageableByExplosion : public IDamageable {
public:
    virtual engine::GameObject* GetDamageableObject() = 0;
    // Told after the explosion's damage was applied.
    virtual void OnExplosion() {}
};

} // namespace game
