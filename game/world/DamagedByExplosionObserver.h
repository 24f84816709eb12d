#pragma once

#include "game/combat/IDamageable.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// A sensor that explosions reach (with a collider on a layer they query): it takes no damage,
// it only says an explosion got it.
class DamagedByExplosionObserver : public engine::Behaviour, public IDamageableByExplosion {
public:
    DamagedByExplosionObserver() { SetFramePhases(0); }

    engine::Event<> OnExplosionDetectedEvent;

    engine::GameObject* GetDamageableObject() override { return gameObject(); }
    void OnExplosion() override { OnExplosionDetectedEvent.Invoke(); }
    void TakeDamage(float) override {}
};

} // namespace game
