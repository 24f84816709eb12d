#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider;
class NavMeshAgent;
} // namespace engine

namespace game {

class EnemyAttackTrigger;
class EnemyHealth;
class PlayerHealth;

// A zombie's mind: it patrols around where it was made (alone or after a group leader), chases
// the living player once within detection range and never gives up, and within attack range
// swings on a cooldown by opening its attack trigger for a moment. Death is a flag, not a state:
// a dead zombie keeps its frames and ignores them.
//
// Its creator calls Init right after making it (or it calls Init itself at its first frame with
// initOnStart). Init wires it once; a second call changes nothing.
class ZombieAI : public engine::Behaviour {
public:
    enum class State : std::int32_t { Patrolling = 0, Chasing = 1, Attacking = 2, Dying = 3 };

    ZombieAI();

    // Once in the zombie's life: at its death, or at its destruction if it never died.
    engine::Event<> OnDieOrDestroyEvent;
    // At death, after OnDieOrDestroyEvent.
    engine::Event<> OnDieEvent;

    State currentState = State::Patrolling;
    float detectionRange = 10.0f;
    float patrolRadius = 5.0f;
    engine::Ref<engine::Animator> animator;
    bool randomizeAttackAnimation = false;
    std::string attackIndexAnimationParameter;
    int attackAnimationsCount = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip* attackWooshSound = nullptr;
    engine::AudioClip* attackHitSound = nullptr;
    engine::AudioClip* dieClip = nullptr;
    float attackRange = 2.0f;
    float attackCooldown = 1.0f;
    engine::Ref<EnemyAttackTrigger> attackTrigger;
    float damage = 10.0f;
    float showAttackTriggerDelay = 0.5f;
    engine::Ref<EnemyHealth> enemyHealth;
    // Switched off at death (the attack trigger's among them, so a pending swing cannot land).
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool initOnStart = false;
    bool moveInGroups = false;
    float maxFindLeaderRadius = 0.0f;

    void Init();

    bool IsDead() const { return isDead; }
    bool IsGroupLeader() const { return _isGroupLeader; }
    ZombieAI* FollowedLeader() const { return _followedLeader.Get(); }
    glm::vec3 SpawnPoint() const { return spawnPoint; }
    glm::vec3 PatrolDestination() const { return patrolDestination; }
    float AttackTimer() const { return attackTimer; }
    engine::NavMeshAgent* Agent() const { return agent.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Patrol();
    void PatrolAlone();
    void FindGroup();
    void FollowLeader(ZombieAI* leader);
    void HandleLeaderLost();
    void Chase();
    void Attack();
    void HandleHit();
    void HandleTakeDamage();
    void HandlePlayerDied();
    void HandleDied();
    void ChooseNewPatrolDestination();

    bool PlayerInRange(float range) const;
    glm::vec3 PlayerPosition() const;
    // Sends the agent unless it is off the mesh; true when a path was asked for.
    bool SendAgent(const glm::vec3& target);
    glm::vec3 RandomPatrolPoint() const;
    void PlaySound(engine::AudioClip* clip);
    void TellDieOrDestroyOnce();
    engine::Routine ShowAttackTriggerLater();

    engine::Ref<engine::NavMeshAgent> agent;
    glm::vec3 spawnPoint{0.0f};
    bool isDead = false;
    float attackTimer = 0.0f;
    glm::vec3 patrolDestination{0.0f};
    bool _isGroupLeader = false;
    engine::Ref<ZombieAI> _followedLeader;

    bool _initialized = false;
    bool _toldDieOrDestroy = false;
    // The last patrol point never reached the agent (off the mesh, or nothing of the mesh near
    // it): the next patrol frame draws again instead of waiting to come near a point it is not
    // walking to.
    bool _patrolPointUnsent = false;
    bool _warnedNoOrganizer = false;
    engine::Ref<PlayerHealth> _playerHealth;
};

} // namespace game
