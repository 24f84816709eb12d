/*
 * Lays level sections end to end, each starting at the Socket of the one before. Awake takes the
 * first position from firstSection, so it must run before SpawnSection. Each section gets a town,
 * a village or plain houses by the distance since the last of each, and the oldest sections are
 * destroyed once too many are active.
 */
#include "LevelGenerator/LevelGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

namespace game {

void LevelGenerator::Awake() {
    instance_ = this;
    LevelSection* first = firstSection.Get();
    engine::Transform* socket = first ? first->Socket.Get() : nullptr;
    if (socket) {
        nextSpawnPosition = socket->position();
    } else {
        engine::Log::Error("LevelGenerator: firstSection or its Socket is not set; sections start at the generator",
                           this);
        nextSpawnPosition = transform()->position();
    }
}

// The first call lays preloadCount sections and each later call lays one.
void LevelGenerator::SpawnSection() {
    int n = 1;
    if (!hasPreloaded) {
        n = preloadCount;
        hasPreloaded = true;
    }
    for (int i = 0; i < n; ++i)
        LayOneSection();
}

void LevelGenerator::LayOneSection() {
    // Read before nextSpawnPosition moves on to the new section's socket.
    const float z = nextSpawnPosition.z;
    // Built under the generator at its world place: the same as placing it and re-parenting with
    // the world pose kept.
    engine::GameObject* root =
        engine::Templates::Instantiate(sectionPrefab.name, nextSpawnPosition, engine::Quat::Identity(), transform());
    if (!root) return; // the template registry logged the unknown name
    LevelSection* section = root->GetComponent<LevelSection>();
    if (!section) {
        engine::Log::Error("LevelGenerator: template '" + sectionPrefab.name + "' has no LevelSection at its root",
                           this);
        engine::Object::Destroy(root);
        return;
    }

    // The town test comes first, and both compare where the section is placed, not its socket.
    if (z >= lastTownActualDistance + townInterval) {
        // With a last town at 1000 and an interval of 500, a section at 1500 gets a town. If a
        // village was due as well, its marker stays put, so the village falls to the next section
        // where no town is due.
        section->SpawnTown();
        lastTownActualDistance = section->transform()->position().z;
    } else if (z >= lastVillageActualDistance + villageInterval) {
        section->SpawnVillage();
        lastVillageActualDistance = section->transform()->position().z;
    } else {
        section->SpawnHouses();
    }

    if (engine::Transform* socket = section->Socket.Get())
        nextSpawnPosition = socket->position();
    else
        engine::Log::Error("LevelGenerator: the section template has no Socket; the next section would overlap it",
                           this);

    activeSections.emplace_back(section);
    while (static_cast<int>(activeSections.size()) > kMaxActiveSections) {
        // The entry may already read null if the section was destroyed elsewhere; it is dropped
        // from the list either way.
        if (LevelSection* oldest = activeSections.front().Get()) engine::Object::Destroy(oldest->gameObject());
        activeSections.pop_front();
    }
}

} // namespace game
