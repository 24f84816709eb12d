#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// A zombie's melee reach: a trigger on its own object, inactive until the zombie swings. Opened
// by Show for at most 0.1 s; the first entry of the player's body in that window lowers the
// player's health directly (outside the damage pipeline) and closes it again, so one swing hits
// at most once.
class EnemyAttackTrigger : public engine::Behaviour {
public:
    EnemyAttackTrigger() { SetFramePhases(0); }

    // Taken from the player's health per hit; the zombie writes it in its Init.
    float damage = 0.0f;
    // Told when the trigger hits the player, before the health is lowered.
    engine::Event<> OnHit;

    void Init(float newDamage) { damage = newDamage; }
    // Opens the trigger and closes it again after 0.1 s.
    void Show();
    // Closes it; this also ends a pending close.
    void Hide();

    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine HideLater();
};

} // namespace game
