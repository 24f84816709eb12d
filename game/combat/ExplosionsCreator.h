#pragma once

#include "game/combat/ExplosionSettings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

// The scene's explosion resolver: one sphere query per explosion into a buffer of a fixed size,
// then each damageable thing found is hit once, through the damage pipeline.
class ExplosionsCreator : public engine::Behaviour {
public:
    ExplosionsCreator() { SetFramePhases(0); }

    // The last one created.
    static engine::Ref<ExplosionsCreator> Instance;

    // The layers queried when an explosion brings none.
    engine::LayerMask defaultMask;
    // Colliders one explosion considers; those beyond are not. 0 finds nothing; a negative size
    // is refused at creation (and read as 0).
    int maxCollidersPerExplosion = 0;

    // Nothing without a resolver in the scene. The settings' custom mask when it is used, else
    // the default mask.
    static void TryCreateExplosion(const glm::vec3& position, const ExplosionSettings& settings);
    static void TryCreateExplosion(const glm::vec3& position, float radius, float damage, engine::LayerMask layerMask,
                                   bool useMasksWithAnotherDamage,
                                   const std::vector<MaskWithAnotherDamage>* masksWithAnotherDamage);

    void Awake() override;

private:
    void CreateExplosion(const glm::vec3& position, float radius, float damage, engine::LayerMask layerMask,
                         bool useMasksWithAnotherDamage, const std::vector<MaskWithAnotherDamage>* masks);

    // Identity objects hit by the explosion in progress.
    std::vector<engine::Ref<engine::GameObject>> _damagedByLastExplosion;
};

} // namespace game
