/*
 * Hands the text to the engine's preference store and logs a warning that names both the record
 * and its backup key.
 */
#include "game/items/inventory/StoredRecordBackup.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

std::string StoredRecordBackup::BackupKey(std::string_view key, int i) {
    return engine::PlayerPrefs::BackupKey(key, i);
}

std::string StoredRecordBackup::Keep(std::string_view key, std::string_view text) {
    const std::string chosen = engine::PlayerPrefs::KeepBackup(key, text);
    // An empty key means nothing was kept, so the warning below must not claim otherwise.
    if (chosen.empty()) return chosen;
    engine::Log::Warning("The stored record '" + std::string(key) +
                         "' could not be read in full; its text is kept under '" + chosen + "'");
    return chosen;
}

} // namespace game
