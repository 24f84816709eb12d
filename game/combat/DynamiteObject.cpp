/*
 * Runs the fuse: a hit or a fire sets the lit flag and the countdown, Update drains it by frame
 * time, and Detonate resolves the explosion, spawns the effect and schedules the removal.
 */
#include "game/combat/DynamiteObject.h"

#include "game/combat/ExplosionsCreator.h"
#include "game/interaction/Interactive.h"
#include "game/toolkit/StaticFunctions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void DynamiteObject::Start() {
    // Applies the unlit state at the start, so fuse objects left active in the template are
    // hidden.
    OnIsIgnitedUpdated();
}

void DynamiteObject::OnIsIgnitedUpdated() {
    StaticFunctions::SetActive(showWhenIgnited, _isIgnited);
}

void DynamiteObject::Ignite() {
    _isIgnited = true;
    _timeUntilDetonation = detonationDelay;
    if (Interactive* pickUp = pickUpInteractive.Get()) pickUp->Disable(this);
    StaticFunctions::SetActive(showWhenIgnited, true);
}

void DynamiteObject::TakeDamage(float) {
    Ignite();
}

void DynamiteObject::Update() {
    if (_hasDetonated || !_isIgnited) return;
    _timeUntilDetonation -= engine::Time::deltaTime();
    if (_timeUntilDetonation <= 0.0f) Detonate();
}

void DynamiteObject::Detonate() {
    if (_hasDetonated) return;
    const glm::vec3 position = transform()->position();
    ExplosionsCreator::TryCreateExplosion(position, explosionSettings);
    _hasDetonated = true;
    if (explosionFxPrefab) engine::Templates::Instantiate(explosionFxPrefab.name, position, glm::quat(1, 0, 0, 0));
    // The object lives on for 0.1 s; _hasDetonated keeps Update from exploding it again meanwhile.
    engine::Object::Destroy(gameObject(), 0.1f);
}

} // namespace game
