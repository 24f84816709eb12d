#pragma once

#include "game/world/LevelSection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"

#include <cstdint>
#include <deque>
#include <glm/vec3.hpp>

namespace game {

// Lays the land ahead of the train: each request places the next section where the previous
// one's socket is, makes it a town, a village or loose houses by the interval rule, and keeps
// only the five newest generated sections (the scene-placed firstSection is never counted or
// destroyed). One per game scene.
class LevelGenerator : public engine::Behaviour {
public:
    LevelGenerator() { SetFramePhases(0); }

    // The last created generator; never cleared (reads none once destroyed).
    static LevelGenerator* Instance() { return instance_.Get(); }

    // Root of every generated section; must carry a LevelSection.
    engine::TemplateRef sectionPrefab;
    engine::Ref<LevelSection> firstSection;
    std::int32_t preloadCount = 3;
    // Least Z distance between the starts of two town sections, and of two village sections.
    float townInterval = 200.0f;
    float villageInterval = 2000.0f;

    // How many generated sections are kept alive.
    static constexpr int kMaxActiveSections = 5;

    // Called by section triggers: the first request lays preloadCount sections, later ones one.
    void SpawnSection();

    float GetTownInterval() const { return townInterval; }
    float GetSectionLength() const { return sectionLength; }
    float GetLastTownActualDistance() const { return lastTownActualDistance; }
    float GetLastVillageActualDistance() const { return lastVillageActualDistance; }
    const std::deque<engine::Ref<LevelSection>>& GetActiveSections() const { return activeSections; }
    glm::vec3 GetNextSpawnPosition() const { return nextSpawnPosition; }
    bool HasPreloaded() const { return hasPreloaded; }

    void Awake() override;

    // What is left of removed sections while it is freed, a few hundred objects a frame: static
    // scenery only (their bodies, lying items and avoid areas went at once).
    engine::GameObject* GetRemovedSectionsHolder() const { return removedHolder_.Get(); }

private:
    void LayOneSection();
    void RemoveSection(LevelSection* section);
    static void DestroyZombiesAndBodies(engine::Transform& part);
    engine::Transform* RemovedSectionsHolder();
    engine::Routine ClearRemovedSections();

    // About a sixth of a loose-houses section (a town takes a few frames more): freeing them
    // costs about half a millisecond of the frame's main-thread time.
    static constexpr int kRemovedObjectsPerFrame = 250;
    static constexpr int kRemovalDelayFrames = 32;

    static inline engine::Ref<LevelGenerator> instance_;

    // Fixed; only the distance display reads it.
    float sectionLength = 300.0f;
    float lastTownActualDistance = 0.0f;
    float lastVillageActualDistance = 0.0f;
    glm::vec3 nextSpawnPosition{0.0f};
    // Oldest first.
    std::deque<engine::Ref<LevelSection>> activeSections;
    bool hasPreloaded = false;
    engine::Ref<engine::GameObject> removedHolder_;
    bool clearing_ = false;
    bool navigationPending_ = false;
};

} // namespace game
