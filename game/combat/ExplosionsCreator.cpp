/*
 * Turns an explosion request into single hits on the damageable objects around a point. The static
 * calls forward to the current resolver, which queries a sphere, filters the colliders by layer
 * and target, drops repeats of the same identity object, picks the amount and sends it through
 * DamageHandler. The list of identities is shared state, emptied at the start of each explosion.
 */
#include "game/combat/ExplosionsCreator.h"

#include "game/combat/DamageHandler.h"
#include "game/combat/IDamageable.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace game {

engine::Ref<ExplosionsCreator> ExplosionsCreator::Instance;

void ExplosionsCreator::Awake() {
    Instance = this;
    if (maxCollidersPerExplosion < 0) {
        engine::Log::Error("maxCollidersPerExplosion must not be negative; explosions here find nothing", this);
        maxCollidersPerExplosion = 0;
    }
}

void ExplosionsCreator::TryCreateExplosion(const glm::vec3& position, const ExplosionSettings& settings) {
    // Without a custom mask an empty one is passed, which CreateExplosion replaces with its
    // default.
    TryCreateExplosion(position, settings.GetRadius(), settings.GetDamage(),
                       settings.GetUseCustomMask() ? settings.GetCustomMask() : engine::LayerMask(),
                       settings.GetUseMasksWithAnotherDamage(), &settings.GetMasksWithAnotherDamage());
}

void ExplosionsCreator::TryCreateExplosion(const glm::vec3& position, float radius, float damage,
                                           engine::LayerMask layerMask, bool useMasksWithAnotherDamage,
                                           const std::vector<MaskWithAnotherDamage>* masksWithAnotherDamage) {
    if (ExplosionsCreator* creator = Instance.Get())
        creator->CreateExplosion(position, radius, damage, layerMask, useMasksWithAnotherDamage,
                                 masksWithAnotherDamage);
}

void ExplosionsCreator::CreateExplosion(const glm::vec3& position, float radius, float damage,
                                        engine::LayerMask layerMask, bool useMasksWithAnotherDamage,
                                        const std::vector<MaskWithAnotherDamage>* masks) {
    // An empty mask counts as none given, so a custom mask with no layers also ends up as the
    // default.
    if (layerMask.value == 0) layerMask = defaultMask;
    // The buffer's size is the limit on colliders: with 16 slots, a seventeenth collider in the
    // sphere is not considered, even if it belongs to an enemy not yet hit.
    std::vector<engine::Collider*> found(static_cast<std::size_t>(std::max(maxCollidersPerExplosion, 0)));
    const int count = engine::Physics::OverlapSphereNonAlloc(position, radius, found, layerMask);
    _damagedByLastExplosion.clear();
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = found[static_cast<std::size_t>(i)];
        engine::GameObject* go = collider->gameObject();
        if (!layerMask.Includes(go->layer())) continue;
        auto* target = go->GetComponent<IDamageableByExplosion>();
        if (!target) continue;
        // An enemy with three hitboxes in range gives the same identity three times; the first one
        // found takes the damage, with its own multiplier, and the other two are skipped.
        engine::GameObject* identity = target->GetDamageableObject();
        const bool already = std::any_of(_damagedByLastExplosion.begin(), _damagedByLastExplosion.end(),
                                         [identity](const engine::Ref<engine::GameObject>& r) { return r == identity; });
        if (already) continue;
        // Starts from the base amount for each target, so an override does not carry over to the
        // next: with a base of 50 and an entry of 80, only objects on that entry's layers take 80.
        float amount = damage;
        if (useMasksWithAnotherDamage && masks)
            for (const auto& entry : *masks)
                if (entry.TryChangeDamageIfInMask(amount, go->layer())) break;
        _damagedByLastExplosion.emplace_back(identity);
        DamageHandler::ApplyDamage(target, {amount, DamageType::Explosion, false});
        target->OnExplosion();
    }
}

} // namespace game
