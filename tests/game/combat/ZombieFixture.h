/*
 * Sets a stage for zombie tests from parts made in code: ground with navigation, a player with
 * health, and zombies whose pieces a test can reach directly. A test normally lays the field,
 * places the player and then makes zombies, because each zombie is initialised as it is made
 * unless the test asks to do that itself. The player's pointers are kept in the fixture, while
 * each zombie's are returned in a small struct.
 */
#pragma once

#include "game/combat/AiGroupsOrganizer.h"
#include "game/combat/EnemyAttackTrigger.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/ZombieAI.h"
#include "game/player/HealthContainer.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "tests/game/combat/CombatFixture.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/physics/Physics.h"

namespace combat_tests {

// A flat field of navigation mesh, a player standing on it with a body the zombies' triggers
// can touch, and hand-built zombies with the game's default numbers.
class ZombieFixture : public CombatFixture {
protected:
    // Plain pointers into one zombie's objects, which the scene owns. root() goes through ai, so
    // it may be called only on a zombie that MakeZombie has filled in.
    struct Zombie {
        game::ZombieAI* ai = nullptr;
        game::EnemyHealth* health = nullptr;
        game::EnemyAttackTrigger* trigger = nullptr;
        engine::Animator* animator = nullptr;
        engine::NavMeshAgent* agent = nullptr;
        engine::Collider* body = nullptr;
        engine::GameObject* root() const { return ai->gameObject(); }
    };

    // A 60 m slab whose top is at y = 0; with `buildTiles` its tiles are built at once.
    void Field(bool buildTiles = true) {
        auto* go = Make("Field");
        // The slab is one unit thick, so its centre goes half a unit down to bring the top to 0.
        go->transform()->SetPosition({0, -0.5f, 0});
        go->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
        go->AddComponent<engine::NavMeshGeometry>();
        if (buildTiles) BuildTiles();
    }
    // Covers the same 60 by 60 as the slab. A test that passed false to Field calls this when it
    // wants the ground to become walkable.
    static void BuildTiles() { engine::NavMesh::AddRegionNow(engine::Bounds({0, 0, 0}, {60, 10, 60})); }

    void MakePlayer(glm::vec3 at) {
        engine::BuildScope scope;
        playerObject = Make("Player");
        playerObject->transform()->SetPosition(at);
        auto* capsule = playerObject->AddComponent<engine::CapsuleCollider>();
        // Half of the 1.8 height, so the feet are at the object's own position and the head 1.8
        // above it.
        capsule->SetCenter({0, 0.9f, 0});
        capsule->SetHeight(1.8f);
        capsule->SetRadius(0.3f);
        playerObject->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        container = playerObject->AddComponent<game::HealthContainer>();
        playerHealth = playerObject->AddComponent<game::PlayerHealth>();
        // Health is reached in steps, from Player to PlayerHealth to HealthContainer; each link is
        // set by hand here, and MakePlayer has to run before any of them is used.
        playerHealth->HealthContainer = container;
        player = playerObject->AddComponent<game::Player>();
        player->PlayerHealth = playerHealth;
    }
    // A jump, not a walk: the transform is set directly. Needs MakePlayer first, as playerObject
    // is null until then.
    void MovePlayer(glm::vec3 to) { playerObject->transform()->SetPosition(to); }

    game::AiGroupsOrganizer* MakeOrganizer() {
        return Make("Groups")->AddComponent<game::AiGroupsOrganizer>();
    }

    // A zombie at `at`, initialised unless told otherwise. Its trigger reaches 0.3 to 1.7 m
    // ahead of it, the way it faces when it swings.
    Zombie MakeZombie(glm::vec3 at, bool init = true, bool groups = false, float leaderRadius = 0.0f) {
        Zombie z;
        {
            // The inner block closes this scope before Init is called below, so Init meets a
            // zombie whose parts and references are complete.
            engine::BuildScope scope;
            auto* root = Make("Zombie");
            root->transform()->SetPosition(at);
            z.agent = root->AddComponent<engine::NavMeshAgent>();
            z.animator = root->AddComponent<engine::Animator>();
            z.health = root->AddComponent<game::EnemyHealth>();
            auto* bodyObject = Make("Body", root->transform());
            z.body = bodyObject->AddComponent<engine::CapsuleCollider>();
            auto* triggerObject = Make("Attack Trigger", root->transform());
            triggerObject->transform()->SetLocalPosition({0, 1.0f, 1.0f});
            auto* box = triggerObject->AddComponent<engine::BoxCollider>();
            box->SetIsTrigger(true);
            // Centred one unit up and one ahead: 1.0 - 0.7 = 0.3 and 1.0 + 0.7 = 1.7 along z, and
            // heights 0.5 to 1.5, which cross the player's capsule. As that capsule has a radius
            // of 0.3, a player straight ahead is touched out to about 2 units between centres.
            box->SetSize({1.0f, 1.0f, 1.4f});
            triggerObject->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            z.trigger = triggerObject->AddComponent<game::EnemyAttackTrigger>();
            // Off from the start, so a zombie that merely stands next to the player touches
            // nothing with it.
            triggerObject->SetActive(false);
            z.ai = root->AddComponent<game::ZombieAI>();
            z.ai->animator = z.animator;
            z.ai->attackTrigger = z.trigger;
            z.ai->enemyHealth = z.health;
            // Both the body and the attack box are listed, so the AI has every collider this
            // zombie was given.
            z.ai->colliders = {z.body, box};
            z.ai->moveInGroups = groups;
            z.ai->maxFindLeaderRadius = leaderRadius;
        }
        // Passing false leaves time to change the zombie's fields or the world first; the test
        // then calls Init itself.
        if (init) z.ai->Init();
        return z;
    }

    // Distance over the ground, with height left out: from (0, 0, 0) to (3, 5, 4) it gives 5.
    static float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec3(a.x - b.x, 0, a.z - b.z)); }

    engine::GameObject* playerObject = nullptr;
    game::Player* player = nullptr;
    game::PlayerHealth* playerHealth = nullptr;
    game::HealthContainer* container = nullptr;
};

} // namespace combat_tests
