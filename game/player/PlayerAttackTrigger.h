#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace game {

// A melee hit box: switched on for one swing, it deals one Melee hit, through the damage
// pipeline, to the first damageable collider that enters, then closes. It also closes when it
// is disabled (its view or object hidden), so a box shown again never hits without a swing.
class PlayerAttackTrigger : public engine::Behaviour {
public:
    PlayerAttackTrigger() { SetFramePhases(0); }

    // Raised on each hit, before the damage is applied.
    engine::Event<> OnHitEvent;
    // The hit sound.
    engine::Ref<engine::AudioSource> audioSource;
    // The hit box; off unless a swing or Show switched it on.
    engine::Ref<engine::Collider> triggerCollider;
    float _damage = 0.0f;
    float _attackDuration = 0.0f;

    // Opens the box for `attackDuration` seconds of game time; a new attack restarts the window.
    void Attack(float attackDamage, float attackDuration);
    void Show();
    void Hide();
    void Init(float damage) { _damage = damage; }
    bool IsOpen() const;

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine FinishAttack(float seconds);
};

// The player body's melee hit box, reached by the shovel's third-person swing. The newest
// instance wins and the slot is never cleared.
class GlobalPlayerMeleeAttackTrigger : public engine::Behaviour {
public:
    GlobalPlayerMeleeAttackTrigger() { SetFramePhases(0); }

    static GlobalPlayerMeleeAttackTrigger* Instance() { return instance_.Get(); }

    engine::Ref<::game::PlayerAttackTrigger> PlayerAttackTrigger;

    void Awake() override { instance_.Reset(this); }

private:
    static inline engine::Ref<GlobalPlayerMeleeAttackTrigger> instance_;
};

} // namespace game
