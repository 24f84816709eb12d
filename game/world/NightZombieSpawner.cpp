/*
 * Runs a timer that advances only at night and makes one spawn attempt each time it runs out.
 * Update calls TrySpawn, which takes the configuration for the current night, draws the next
 * cooldown, then tries random points on a ring around the player. A point must lie near the
 * navigation mesh and outside the camera's view; the first that passes gets the zombie.
 * SectionAround then supplies its parent, before the zombie's Init runs.
 */
#include "game/world/NightZombieSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/combat/ZombieAI.h"
#include "game/journey/TimeManager.h"
#include "game/player/Player.h"
#include "game/world/LevelSection.h"
#include "game/world/NightZombieSpawnerConfig.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {
constexpr int kTries = 20;
constexpr float kFullTurn = 6.2831855f;
constexpr float kMeshSampleDistance = 2.0f;
// Within about 60 degrees of where the camera looks counts as in view.
constexpr float kInViewDot = 0.5f;
constexpr float kSectionProbeRadius = 1.0f;
} // namespace

void NightZombieSpawner::Update() {
    TimeManager* clock = TimeManager::Instance();
    if (!clock || !clock->IsNight()) return;
    spawnTimer += engine::Time::deltaTime();
    // The timer restarts from zero even when the attempt placed nothing, so a failed attempt waits
    // a full cooldown. Overshoot is dropped: at 2.3 seconds against a cooldown of 2, the 0.3 is
    // not carried over.
    if (spawnTimer >= spawnCooldown) {
        TrySpawn();
        spawnTimer = 0.0f;
    }
}

// Without a clock the night counts as Default. The chosen field may be unset, so the caller must
// check for null.
NightZombieSpawnerConfig* NightZombieSpawner::GetActiveConfig() const {
    TimeManager* clock = TimeManager::Instance();
    const NightType night = clock ? clock->NightType() : NightType::Default;
    if (night == NightType::BloodMoon) return bloodMoonNightConfig;
    if (night == NightType::FullMoon) return fullMoonNightConfig;
    return defaultNightConfig;
}

void NightZombieSpawner::TrySpawn() {
    _activeConfig = GetActiveConfig();
    if (!_activeConfig) {
        if (!_warnedNoConfig) engine::Log::Warning("NightZombieSpawner: no configuration for this night", this);
        _warnedNoConfig = true;
        return;
    }
    // Drawn before the checks below, so an attempt that fails on them still gets a cooldown from
    // this night's range.
    spawnCooldown = engine::Random::Range(_activeConfig->MinSpawnCooldown, _activeConfig->MaxSpawnCooldown);
    Player* player = Player::Instance();
    if (!player) return;
    const glm::vec3 center = player->transform()->position();
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const float angle = engine::Random::Range(0.0f, kFullTurn);
        const float radius = engine::Random::Range(_activeConfig->MinSpawnRadius, _activeConfig->MaxSpawnRadius);
        const glm::vec3 candidate{center.x + std::cos(angle) * radius, center.y,
                                  center.z + std::sin(angle) * radius};
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(candidate, hit, kMeshSampleDistance)) continue;
        // The mesh point is tested, not the candidate, because sampling may have moved it.
        if (WithinView(hit.position, center)) continue;
        engine::TemplateRef zombie;
        // A failure from here on ends the whole attempt, since its cause is not the chosen point.
        if (!_activeConfig->ZombiesToSpawn || !_activeConfig->ZombiesToSpawn->TryGetRandomZombiePrefab(zombie))
            return;
        if (!engine::Templates::Exists(zombie.name)) {
            engine::Log::Warning("NightZombieSpawner: no template '" + zombie.name + "'; no zombie this time", this);
            return;
        }
        auto* ai = engine::Templates::Instantiate<ZombieAI>(zombie.name, hit.position, engine::Quat::Identity());
        if (!ai) return;
        if (engine::Transform* section = SectionAround()) ai->transform()->SetParent(section, true);
        ai->Init();
        return;
    }
}

// Compares the direction from the player to the point with the camera's forward: straight ahead
// gives 1, directly sideways 0. A point on the player gives a zero direction and counts as out of
// view, and without a camera no point is rejected.
bool NightZombieSpawner::WithinView(const glm::vec3& point, const glm::vec3& playerPosition) const {
    Player* player = Player::Instance();
    engine::Camera* camera = player ? player->Camera.Get() : nullptr;
    if (!camera) return false;
    const glm::vec3 offset = point - playerPosition;
    const float length = glm::length(offset);
    const glm::vec3 dir = length > 1e-5f ? offset / length : glm::vec3(0.0f);
    return glm::dot(dir, camera->transform()->forward()) >= kInViewDot;
}

// Returns the first section found on a touched collider's own object; parents are not searched.
engine::Transform* NightZombieSpawner::SectionAround() const {
    // Triggers included whatever the global setting: a section is found by its trigger volume.
    for (engine::Collider* c : engine::Physics::OverlapSphere(transform()->position(), kSectionProbeRadius,
                                                               engine::Physics::AllLayers,
                                                               engine::QueryTriggerInteraction::Collide))
        if (c && c->gameObject())
            if (auto* section = c->gameObject()->GetComponent<LevelSection>()) return section->transform();
    return nullptr;
}

} // namespace game
