/*
 * Gives the combat tests a common ground: a fixture that clears shared combat state around each
 * test, a counter for log entries, a ready-wired enemy and a target that records its damage. In
 * the enemy, both hitboxes pass their hits to one EnemyHealth, each with its own multiplier. The
 * bar shows what is left of the hit points, and death sets off the ragdoll and switches off the
 * lamp. Because the parts find each other through fields filled in by hand, MakeEnemy must finish
 * the wiring before their creation steps run.
 */
#pragma once

#include "game/combat/DamageHandler.h"
#include "game/combat/DisableOnEnemyDeath.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/EnemyHealthCollider.h"
#include "game/combat/EnemyHealthbar.h"
#include "game/combat/EnemyRagdollOnDeath.h"
#include "game/combat/IDamageable.h"
#include "game/combat/RagdollController.h"
#include "tests/game/toolkit/GameFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace combat_tests {

// A clean world with the run-long combat statics emptied before and after each test.
class CombatFixture : public game_tests::GameFixture {
protected:
    // The base world is set up first and the statics are emptied on top of it.
    void SetUp() override {
        GameFixture::SetUp();
        game::DamageHandler::ResetRunState();
    }
    // The reverse order of SetUp. Listeners and processors may point into the test or its objects,
    // so they are dropped before the base fixture ends the world they belong to.
    void TearDown() override {
        game::DamageHandler::ResetRunState();
        engine::Physics::ResetSettings();
        GameFixture::TearDown();
    }

    // Counts over whatever the log holds at the call, so entries from earlier steps of the same
    // test are included. The level must match exactly, and an empty fragment matches every message
    // of that level.
    static int LogCount(engine::LogLevel level, const std::string& fragment) {
        int n = 0;
        for (auto& e : engine::Log::Entries())
            if (e.level == level && e.message.find(fragment) != std::string::npos) ++n;
        return n;
    }

    // A hand-built enemy standing at `at`: 100 hit points, a capsule, a hidden bar, a hips bone
    // (hitbox x1) and a head bone (hitbox x2) joined to it, a ragdoll that switches the bones'
    // colliders unless `bonesAreHitboxes`, and a lamp switched off at death. Values are the
    // test's own, not the game's template.
    struct Enemy {
        // Plain pointers that own nothing: after `root` is destroyed the others must not be used
        // either.
        engine::GameObject* root = nullptr;
        game::EnemyHealth* health = nullptr;
        game::EnemyHealthbar* bar = nullptr;
        engine::Image* fill = nullptr;
        game::EnemyHealthCollider* hips = nullptr;
        game::EnemyHealthCollider* head = nullptr;
        engine::ConeTwistJoint* neck = nullptr;
        game::RagdollController* ragdoll = nullptr;
        engine::Animator* animator = nullptr;
        engine::GameObject* lamp = nullptr;
    };
    Enemy MakeEnemy(glm::vec3 at, bool bonesAreHitboxes = true) {
        Enemy e;
        // Holds back the components' creation steps until the function returns, so that they find
        // the fields below already filled in.
        engine::BuildScope scope;
        e.root = Make("Enemy");
        e.root->transform()->SetPosition(at);
        auto* capsule = e.root->AddComponent<engine::CapsuleCollider>();
        // Centre 0.9 and height 1.8 make the capsule reach from 0 to 1.8 above the root, so `at`
        // is where the feet stand.
        capsule->SetCenter({0, 0.9f, 0});
        capsule->SetHeight(1.8f);
        capsule->SetRadius(0.3f);
        e.animator = e.root->AddComponent<engine::Animator>();
        e.health = e.root->AddComponent<game::EnemyHealth>();
        auto* barGo = Make("Bar", e.root->transform());
        barGo->transform()->SetLocalPosition({0, 2.1f, 0});
        e.fill = barGo->AddComponent<engine::Image>();
        e.bar = barGo->AddComponent<game::EnemyHealthbar>();
        e.bar->bar = e.fill;
        barGo->SetActive(false);
        e.health->healthbar = e.bar;

        auto bone = [&](const char* name, engine::Transform* parent, glm::vec3 local, float multiplier) {
            auto* go = Make(name, parent);
            go->transform()->SetLocalPosition(local);
            auto* rb = go->AddComponent<engine::Rigidbody>();
            // Kinematic while alive; the ragdoll lets the bones go at death.
            rb->SetIsKinematic(true);
            go->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.4f, 0.3f});
            auto* hitbox = go->AddComponent<game::EnemyHealthCollider>();
            hitbox->enemyHealth = e.health;
            hitbox->damageMultiplier = multiplier;
            return hitbox;
        };
        e.hips = bone("Hips", e.root->transform(), {0, 1.0f, 0}, 1.0f);
        // A child of the hips, so it stands 1.0 + 0.6 = 1.6 above the root.
        e.head = bone("Head", e.hips->transform(), {0, 0.6f, 0}, 2.0f);
        e.neck = e.head->gameObject()->AddComponent<engine::ConeTwistJoint>();
        e.neck->connectedBody = e.hips->GetComponent<engine::Rigidbody>();
        // In the head's own space: 0.6 - 0.3 puts the joint 0.3 above the centre of the hips,
        // halfway between the two bone boxes. Tests that measure the neck rely on this point.
        e.neck->anchor = {0, -0.3f, 0};

        e.ragdoll = e.root->AddComponent<game::RagdollController>();
        e.ragdoll->_rootBone = e.hips->transform();
        e.ragdoll->disableColliderChanges = bonesAreHitboxes;
        // The same as the local position the hips were built with, so a reset brings the bone back
        // to where it started.
        e.ragdoll->rootBoneDefaultLocalPosition = {0, 1.0f, 0};
        auto* onDeath = e.root->AddComponent<game::EnemyRagdollOnDeath>();
        onDeath->enemyHealth = e.health;
        onDeath->ragdollController = e.ragdoll;
        e.lamp = Make("Lamp", e.root->transform());
        auto* off = e.root->AddComponent<game::DisableOnEnemyDeath>();
        off->health = e.health;
        // The null entry means that death has to get past an empty target as well as switch off
        // the lamp.
        off->disableTargets = {e.lamp, nullptr};
        return e;
    }
};

// A target that writes down every amount it takes.
class RecordingTarget : public engine::Behaviour, public game::IDamageable {
public:
    // In the order taken and with repeats kept, so the size is also the number of hits.
    std::vector<float> taken;
    void TakeDamage(float damage) override { taken.push_back(damage); }
};

} // namespace combat_tests
