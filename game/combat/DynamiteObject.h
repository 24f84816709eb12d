#pragma once

#include "game/combat/ExplosionSettings.h"
#include "game/combat/IDamageable.h"
#include "game/combat/IIgnitable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

#include <vector>

namespace game {

class Interactive;

// A stick of dynamite. Any hit or a fire lights it; lit, it can no longer be picked up, shows its
// burning fuse and, after its delay, explodes once, shows its effect and removes itself. Not
// damageable by explosions, so one stick never lights another.
class DynamiteObject : public engine::Behaviour, public IIgnitable, public IDamageable {
public:
    DynamiteObject() { SetFramePhases(kUpdatePhase); }

    engine::Ref<Interactive> pickUpInteractive;
    // Fuse time, seconds; every lighting starts it again.
    float detonationDelay = 3.0f;
    ExplosionSettings explosionSettings;
    // Shown while lit (the burning fuse).
    std::vector<engine::Ref<engine::GameObject>> showWhenIgnited;
    engine::TemplateRef explosionFxPrefab;

    void Ignite() override;
    // Whatever the amount: lights the fuse.
    void TakeDamage(float damage) override;
    void OnIsIgnitedUpdated();

    bool IsIgnited() const { return _isIgnited; }
    bool HasDetonated() const { return _hasDetonated; }
    float TimeUntilDetonation() const { return _timeUntilDetonation; }

    void Start() override;
    void Update() override;

private:
    void Detonate();

    bool _hasDetonated = false;
    bool _isIgnited = false;
    float _timeUntilDetonation = 0.0f;
};

} // namespace game
