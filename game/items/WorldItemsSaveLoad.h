#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

namespace game {

class WorldItemObject;

// Stores the world items made at run time and makes them again at the next start.
//
// At its first frame it recreates every stored entry at its stored pose (the key stays; the next
// store replaces it). The record is written in the frame the stored set changes in: a world item
// made, picked up, dropped, sold or destroyed, or coming to rest after moving, marks it dirty
// (never every frame while an item rolls), and the store's frame commit writes it once, with the
// inventory and the balances of that frame. It is also written when the application quits or
// pauses and when its scene unloads (a restart re-reads the record), never before it has restored,
// so an early unload cannot wipe the record. An entry that cannot be read is skipped with a log
// line, and the stored text is then kept under a backup key.
//
// Stored: every active world item of this scene that the factory made (ShouldBeSaved), holds an
// instance and is not consumed, in the order of the objects' ids; left out are items still lying
// untouched in the live section whose spawner laid them (fresh loot comes with every start).
class WorldItemsSaveLoad : public engine::Behaviour {
public:
    std::string saveKey;

    // The land every start lays (the first section and the generator's first sections), set by
    // the scene. The land comes over several frames, so a restore judges by this span, not by a
    // ray: an entry stored outside it (left a few kilometres down the line, where no ground is at
    // the next start) is restored at safePlace instead, and so is an item that falls below the
    // span's floor in play, each with a log line. Without a span nothing is moved.
    bool hasLandSpan = false;
    glm::vec3 landMin{0.0f};
    glm::vec3 landMax{0.0f};
    // Near the start, on open ground; items put back there are laid side by side from it.
    glm::vec3 safePlace{0.0f};

    // The world items record of this scene now: a structured JSON array of world record texts.
    std::string GetSaveData() const;
    // Writes GetSaveData under saveKey (refused, with a warning, before the stored one was
    // restored).
    void Store();
    // Recreates the stored entries; returns how many were made.
    int Restore();
    bool HasRestored() const { return _restored; }

    // A stored world item appeared, went, or changed what its record says (world items call it).
    static void NoteChange() { ++changes_; }
    // The record no longer says what the world holds.
    bool IsDirty() const { return _writtenAt != changes_; }

    void Awake() override;
    void Start() override;
    // Finds the items that came to rest this frame.
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool IsStored(const WorldItemObject* item, bool includeDying) const;
    bool OnLand(const glm::vec3& position) const;
    void PutAtSafePlace(WorldItemObject* item, const char* why);
    std::string SaveData(bool includeDying) const;

    static inline std::uint64_t changes_ = 1;
    bool _restored = false;
    std::uint64_t _writtenAt = 0;
    int _commitWriter = 0;
    int _putBack = 0;
};

} // namespace game
