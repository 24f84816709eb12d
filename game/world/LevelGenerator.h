#pragma once

#include "game/world/LevelSection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"

#include <cstdint>
#include <deque>
#include <vector>
#include <glm/vec3.hpp>

namespace game {

// Lays the land ahead of the train: each request places the next section where the previous
// one's socket is, makes it a town, a village or loose houses by the interval rule, and keeps
// only the five newest generated sections (the scene-placed firstSection is never counted or
// destroyed). One per game scene.
//
// A request places the section at once and removes the oldest beyond the window (its lying
// items with it; its bodies, zombies and scenery are freed over the next frames). The section's
// filling (the town, village or house filler, then each decoration spawner) follows one piece
// every other frame, in request order, so no frame pays for a whole section. The first request
// (the preload, while the game starts) fills its sections at once.
class LevelGenerator : public engine::Behaviour {
public:
    LevelGenerator() { SetFramePhases(kUpdatePhase); }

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
    // Whether pieces of requested sections' filling are still waiting for their frames.
    bool HasPendingWork() const { return !pending_.empty(); }

    float GetTownInterval() const { return townInterval; }
    float GetSectionLength() const { return sectionLength; }
    float GetLastTownActualDistance() const { return lastTownActualDistance; }
    float GetLastVillageActualDistance() const { return lastVillageActualDistance; }
    const std::deque<engine::Ref<LevelSection>>& GetActiveSections() const { return activeSections; }
    glm::vec3 GetNextSpawnPosition() const { return nextSpawnPosition; }
    bool HasPreloaded() const { return hasPreloaded; }

    void Awake() override;
    void Update() override;

    // What is left of removed sections while it is freed: their bodies and zombies first, a few
    // a frame, then their scenery, a few hundred objects a frame (their lying items and avoid
    // areas went at once).
    engine::GameObject* GetRemovedSectionsHolder() const { return removedHolder_.Get(); }

private:
    // One piece of a requested section's work.
    struct Job {
        enum class Kind { Fill, Decoration };
        Kind kind;
        engine::Ref<LevelSection> section;
        LevelSection::Kind sectionKind = LevelSection::Kind::Houses;
        engine::Ref<Spawner> spawner;
    };

    void LayOneSection();
    void RunJob(const Job& job);
    void RemoveSection(LevelSection* section);
    // Destroys bodies and zombies of removed sections until the frame's share is spent; false
    // when there was nothing left to look at.
    bool DestroySomeZombiesAndBodies();
    engine::Transform* RemovedSectionsHolder();
    engine::Routine ClearRemovedSections();

    // About a tenth of a loose-houses section (a town takes a few frames more): freeing them
    // costs about a sixth of a millisecond of the frame's main-thread time.
    static constexpr int kRemovedObjectsPerFrame = 150;
    // Looking for the bodies and zombies of removed sections: objects looked at, and bodies
    // destroyed (a zombie counts as eight), a frame; taking a body out of the physics world is
    // the costly part. Siblings go together past the share, up to the most of one parent.
    static constexpr int kMoverSearchPerFrame = 800;
    static constexpr int kMoversPerFrame = 8;
    static constexpr int kMostSiblingsPerFrame = 32;
    static constexpr int kRemovalDelayFrames = 32;
    static constexpr std::uint64_t kFramesPerJob = 2;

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
    std::deque<Job> pending_;
    // The first frame the next piece may run in.
    std::uint64_t nextJobFrame_ = 0;
    // Parts of removed sections still to be searched for bodies and zombies.
    std::vector<engine::Ref<engine::GameObject>> moverSearch_;
};

} // namespace game
