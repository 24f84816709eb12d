/*
 * Runs an enemy as a state machine stepped each frame: it patrols, chases once the player is
 * within detection range, attacks within attack range and chases again beyond it. Walking is left
 * to the nav mesh agent, and hits to an attack trigger shown a while after the swing begins. On
 * patrol in groups, a zombie follows a leader registered with the organizer or registers as one
 * itself. Init connects the listeners and OnDestroy takes them off. Death is kept in isDead, which
 * the state steps test before acting.
 */
#include "game/combat/ZombieAI.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/combat/AiGroupsOrganizer.h"
#include "game/combat/EnemyAttackTrigger.h"
#include "game/combat/EnemyHealth.h"
#include "game/player/HealthContainer.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"

#include <glm/geometric.hpp>

namespace game {

namespace {
// A patrol point this close counts as reached, and a new one is drawn.
constexpr float kPatrolPointReached = 3.0f;
// How far from a drawn patrol point the mesh may be.
constexpr float kPatrolSampleDistance = 2.0f;
} // namespace

ZombieAI::ZombieAI() {
    SetFramePhases(kUpdatePhase);
}

void ZombieAI::Awake() {
    agent = gameObject()->GetComponent<engine::NavMeshAgent>();
    // Patrol points are drawn around this place, however far a chase leads the zombie.
    spawnPoint = transform()->position();
    currentState = State::Patrolling;
}

void ZombieAI::Start() {
    // With initOnStart off the zombie still updates, but hears of no hit, damage or death until
    // Init is called.
    if (initOnStart) Init();
}

void ZombieAI::Init() {
    // A second run would add every listener again.
    if (_initialized) return;
    _initialized = true;
    if (EnemyAttackTrigger* trigger = attackTrigger.Get()) {
        trigger->damage = damage;
        trigger->OnHit.AddListener(this, &ZombieAI::HandleHit);
    }
    Player* player = Player::Instance();
    // Kept so that OnDestroy unhooks from this same health, whatever Player::Instance() returns by
    // then.
    _playerHealth = player ? player->PlayerHealth.Get() : nullptr;
    if (PlayerHealth* health = _playerHealth.Get())
        health->OnUnAliveEvent.AddListener(this, &ZombieAI::HandlePlayerDied);
    else
        engine::Log::Warning("ZombieAI: no player with health in the scene; the zombie only patrols", this);
    if (EnemyHealth* health = enemyHealth.Get()) {
        health->OnDied.AddListener(this, &ZombieAI::HandleDied);
        health->OnTakeDamage.AddListener(this, &ZombieAI::HandleTakeDamage);
    }
    if (engine::NavMeshAgent* a = agent.Get()) a->Warp(transform()->position());
    // The distance to this point is 0, which counts as reached, so the first patrol step draws a
    // real one.
    patrolDestination = transform()->position();
}

void ZombieAI::Update() {
    // Runs down in every state, so stepping out of range and back does not reset the wait between
    // swings.
    if (attackTimer > 0.0f) attackTimer -= engine::Time::deltaTime();
    switch (currentState) {
    case State::Patrolling:
        Patrol();
        break;
    case State::Chasing:
        Chase();
        break;
    case State::Attacking:
        Attack();
        break;
    case State::Dying:
        // Nothing enters it: death is the isDead flag.
        break;
    }
}

// ---- Patrol ----

void ZombieAI::Patrol() {
    engine::NavMeshAgent* a = agent.Get();
    if (isDead || !a || !a->enabled()) return;
    if (PlayerInRange(detectionRange)) {
        currentState = State::Chasing;
        return;
    }
    // Tried on each patrol step until the zombie leads or follows; one that has lost its leader
    // searches again here.
    FindGroup();
    // Read after FindGroup, which may have just set it.
    ZombieAI* leader = _followedLeader.Get();
    if (moveInGroups && !_isGroupLeader && leader)
        SendAgent(leader->transform()->position());
    else
        PatrolAlone();
}

void ZombieAI::PatrolAlone() {
    // Patrol has already tested the agent for null.
    engine::NavMeshAgent* a = agent.Get();
    const glm::vec3 here = transform()->position();
    // Walks on while the point is 3 or more away. An unsent point is not waited for, since the
    // agent is not on its way to it.
    if (glm::distance(here, patrolDestination) >= kPatrolPointReached && !_patrolPointUnsent) return;
    // Off the mesh (its tiles not built yet): nothing to draw for; try again next frame.
    if (!a->isOnNavMesh()) {
        _patrolPointUnsent = true;
        return;
    }
    patrolDestination = RandomPatrolPoint();
    engine::NavMeshHit hit;
    // The agent goes to a mesh point at most 2 from the drawn one. That is less than the 3 that
    // counts as reached, so arriving there ends the walk.
    if (engine::NavMesh::SamplePosition(patrolDestination, hit, kPatrolSampleDistance) &&
        a->SetDestination(hit.position)) {
        _patrolPointUnsent = false;
        return;
    }
    patrolDestination = RandomPatrolPoint();
    // Makes the next step draw afresh, however far away this point lies.
    _patrolPointUnsent = true;
}

void ZombieAI::ChooseNewPatrolDestination() {
    patrolDestination = RandomPatrolPoint();
    engine::NavMeshHit hit;
    // When sampling or sending fails, the flag leaves it to PatrolAlone to try again.
    _patrolPointUnsent = !(engine::NavMesh::SamplePosition(patrolDestination, hit, kPatrolSampleDistance) &&
                           SendAgent(hit.position));
}

glm::vec3 ZombieAI::RandomPatrolPoint() const {
    const glm::vec3 p = engine::Random::insideUnitSphere();
    // The draw's height is ignored and the spawn's is kept. With patrolRadius 10, a draw of (0.5,
    // 0.8, -0.2) gives a point 5 along x and -2 along z from the spawn.
    return {spawnPoint.x + p.x * patrolRadius, spawnPoint.y, spawnPoint.z + p.z * patrolRadius};
}

void ZombieAI::FindGroup() {
    if (!moveInGroups || _isGroupLeader || _followedLeader) return;
    AiGroupsOrganizer* organizer = AiGroupsOrganizer::Instance();
    if (!organizer) {
        if (!_warnedNoOrganizer)
            engine::Log::Warning("ZombieAI: no AiGroupsOrganizer in the scene; the zombie patrols alone", this);
        _warnedNoOrganizer = true;
        return;
    }
    const glm::vec3 here = transform()->position();
    for (auto& ref : organizer->GetActiveLeaders()) {
        ZombieAI* leader = ref.Get();
        if (!leader || leader == this) continue;
        // The first leader in range is taken, which need not be the nearest.
        if (glm::distance(here, leader->transform()->position()) <= maxFindLeaderRadius) {
            FollowLeader(leader);
            return;
        }
    }
    // No leader is near, so this zombie becomes one; the test at the top then ends its searching.
    _isGroupLeader = true;
    organizer->AddLeader(this);
}

void ZombieAI::FollowLeader(ZombieAI* leader) {
    _followedLeader = leader;
    leader->OnDieOrDestroyEvent.AddListener(this, &ZombieAI::HandleLeaderLost);
}

void ZombieAI::HandleLeaderLost() {
    // A destination at its own feet counts as reached, so if the zombie ends up leading it draws a
    // new point at once.
    patrolDestination = transform()->position();
    // The listener comes off before Reset, which drops the reference to the leader.
    if (ZombieAI* leader = _followedLeader.Get())
        leader->OnDieOrDestroyEvent.RemoveListener(this, &ZombieAI::HandleLeaderLost);
    _followedLeader.Reset();
}

// ---- Chase and attack ----

void ZombieAI::Chase() {
    if (isDead) return;
    // Sent again on each step, since the player moves. Distance does not end a chase;
    // HandlePlayerDied returns the zombie to patrol.
    SendAgent(PlayerPosition());
    if (PlayerInRange(attackRange)) currentState = State::Attacking;
}

void ZombieAI::Attack() {
    engine::NavMeshAgent* a = agent.Get();
    if (isDead || !a || !a->enabled()) return;
    if (attackTimer <= 0.0f) {
        // Drops the path so that the zombie does not walk on through its swing.
        a->ResetPath();
        const glm::vec3 toPlayer = PlayerPosition() - transform()->position();
        // Standing exactly on the player gives no direction to face, so the rotation is left
        // alone.
        if (glm::length(toPlayer) > 1e-5f) transform()->SetRotation(engine::Quat::LookRotation(toPlayer));
        if (engine::Animator* anim = animator.Get()) {
            // The index goes in before the trigger, so the animator has it when the attack starts.
            if (randomizeAttackAnimation)
                anim->SetInteger(attackIndexAnimationParameter, engine::Random::Range(0, attackAnimationsCount));
            anim->SetTrigger("attack");
        }
        attackTimer = attackCooldown;
        PlaySound(attackWooshSound);
        StartRoutine(ShowAttackTriggerLater());
    }
    // Tested after the swing, so one begun in this step goes on even if the player is already out
    // of range.
    if (!PlayerInRange(attackRange)) {
        currentState = State::Chasing;
        SendAgent(PlayerPosition());
    }
}

engine::Routine ZombieAI::ShowAttackTriggerLater() {
    co_await engine::WaitForSeconds(showAttackTriggerDelay);
    // Looked up after the wait, as the trigger may have gone in the meantime.
    if (EnemyAttackTrigger* trigger = attackTrigger.Get()) trigger->Show();
}

// ---- What it hears ----

void ZombieAI::HandleHit() {
    PlaySound(attackHitSound);
}

void ZombieAI::HandleTakeDamage() {
    // One chase step towards where the player stood; the state stays as it is.
    if (currentState != State::Attacking) Chase();
}

void ZombieAI::HandlePlayerDied() {
    currentState = State::Patrolling;
    ChooseNewPatrolDestination();
}

void ZombieAI::HandleDied() {
    // Set before any listener is told, so code called from here on finds the zombie dead.
    isDead = true;
    if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger("die");
    for (auto& c : colliders)
        if (engine::Collider* collider = c.Get()) collider->SetEnabled(false);
    PlaySound(dieClip);
    // Off the organizer's list before the followers are told, so their next search does not find
    // this leader.
    if (_isGroupLeader)
        if (AiGroupsOrganizer* organizer = AiGroupsOrganizer::Instance()) organizer->RemoveLeader(this);
    TellDieOrDestroyOnce();
    OnDieEvent.Invoke();
}

void ZombieAI::OnDestroy() {
    if (EnemyAttackTrigger* trigger = attackTrigger.Get())
        trigger->OnHit.RemoveListener(this, &ZombieAI::HandleHit);
    if (PlayerHealth* health = _playerHealth.Get())
        health->OnUnAliveEvent.RemoveListener(this, &ZombieAI::HandlePlayerDied);
    if (EnemyHealth* health = enemyHealth.Get()) {
        health->OnDied.RemoveListener(this, &ZombieAI::HandleDied);
        health->OnTakeDamage.RemoveListener(this, &ZombieAI::HandleTakeDamage);
    }
    if (ZombieAI* leader = _followedLeader.Get())
        leader->OnDieOrDestroyEvent.RemoveListener(this, &ZombieAI::HandleLeaderLost);
    if (_isGroupLeader)
        if (AiGroupsOrganizer* organizer = AiGroupsOrganizer::Instance()) organizer->RemoveLeader(this);
    // Does nothing after a death, which has already told the followers; a zombie removed alive
    // tells them here.
    TellDieOrDestroyOnce();
}

void ZombieAI::TellDieOrDestroyOnce() {
    if (_toldDieOrDestroy) return;
    // Set before the event goes out, so a listener that leads back here cannot send it twice.
    _toldDieOrDestroy = true;
    OnDieOrDestroyEvent.Invoke();
}

// ---- Helpers ----

bool ZombieAI::PlayerInRange(float range) const {
    Player* player = Player::Instance();
    if (!player) return false;
    // A dead player is never in range, so a zombie back on patrol does not take up the chase
    // again. A player without health or its container counts as alive.
    if (PlayerHealth* health = player->PlayerHealth.Get())
        if (HealthContainer* container = health->HealthContainer.Get())
            if (container->IsDead()) return false;
    return glm::distance(transform()->position(), player->transform()->position()) < range;
}

glm::vec3 ZombieAI::PlayerPosition() const {
    Player* player = Player::Instance();
    // Without a player this is the zombie's own place: it stays where it is and has no direction
    // to turn to.
    return player ? player->transform()->position() : transform()->position();
}

bool ZombieAI::SendAgent(const glm::vec3& target) {
    engine::NavMeshAgent* a = agent.Get();
    // False tells the patrol code that the point was not sent and must be tried again.
    if (!a || !a->isOnNavMesh()) return false;
    return a->SetDestination(target);
}

void ZombieAI::PlaySound(engine::AudioClip* clip) {
    if (!clip) return;
    if (engine::AudioSource* source = audioSource.Get()) source->PlayOneShot(clip);
}

} // namespace game
