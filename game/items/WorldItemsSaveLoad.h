#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

class WorldItemObject;

// Stores the world items made at run time and makes them again at the next start.
//
// At its first frame it recreates every stored entry at its stored pose (the key stays; the next
// store replaces it). It stores when the application quits, when it pauses (a phone may kill a
// backgrounded game without a quit) and when its scene unloads (a restart re-reads the record),
// never before it has restored, so an early unload cannot wipe the record. An entry that cannot
// be read is skipped with a log line, and the stored text is then kept under a backup key.
//
// Stored: every active world item of this scene that the factory made (ShouldBeSaved), holds an
// instance and is not consumed, in the order of the objects' ids; left out are items still lying
// untouched in the live section whose spawner laid them (fresh loot comes with every start).
class WorldItemsSaveLoad : public engine::Behaviour {
public:
    std::string saveKey;

    // The world items record of this scene now: a structured JSON array of world record texts.
    std::string GetSaveData() const;
    // Writes GetSaveData under saveKey (refused, with a warning, before the stored one was
    // restored).
    void Store();
    // Recreates the stored entries; returns how many were made.
    int Restore();
    bool HasRestored() const { return _restored; }

    void Start() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    bool IsStored(const WorldItemObject* item, bool includeDying) const;
    std::string SaveData(bool includeDying) const;

    bool _restored = false;
};

} // namespace game
