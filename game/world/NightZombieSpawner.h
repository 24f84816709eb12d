#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace game {

class NightZombieSpawnerConfig;

// At night, one zombie at a time on the navigation mesh on a ring around the player, outside
// the camera's view, every few seconds as the kind of night decides. A zombie joins the track
// section found around this spawner's own position (it sits on the player), so it goes with that
// section; with none found it stays at the scene root. By day the timer waits where it was.
class NightZombieSpawner : public engine::Behaviour {
public:
    NightZombieSpawner() { SetFramePhases(kUpdatePhase); }

    NightZombieSpawnerConfig* defaultNightConfig = nullptr;
    NightZombieSpawnerConfig* fullMoonNightConfig = nullptr;
    NightZombieSpawnerConfig* bloodMoonNightConfig = nullptr;
    float spawnCooldown = 2.0f;
    float spawnTimer = 0.0f;

    // One attempt: a new cooldown, then up to 20 candidate points; at most one zombie.
    void TrySpawn();
    NightZombieSpawnerConfig* GetActiveConfig() const;

    void Update() override;

private:
    bool WithinView(const glm::vec3& point, const glm::vec3& playerPosition) const;
    engine::Transform* SectionAround() const;

    NightZombieSpawnerConfig* _activeConfig = nullptr;
    bool _warnedNoConfig = false;
};

} // namespace game
