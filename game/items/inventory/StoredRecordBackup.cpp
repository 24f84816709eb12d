#include "game/items/inventory/StoredRecordBackup.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

std::string StoredRecordBackup::BackupKey(std::string_view key, int i) {
    return engine::PlayerPrefs::BackupKey(key, i);
}

std::string StoredRecordBackup::Keep(std::string_view key, std::string_view text) {
    using engine::PlayerPrefs;
    if (!PlayerPrefs::IsOpen()) return std::string();
    std::string chosen;
    for (int i = 1; i <= kMaxBackups; ++i) {
        std::string candidate = BackupKey(key, i);
        if (!PlayerPrefs::HasKey(candidate)) {
            chosen = candidate;
            break;
        }
        if (PlayerPrefs::GetString(candidate) == text) return candidate;
    }
    if (chosen.empty()) chosen = BackupKey(key, kMaxBackups);
    PlayerPrefs::SetString(chosen, text);
    engine::Log::Warning("The stored record '" + std::string(key) +
                         "' could not be read in full; its text is kept under '" + chosen + "'");
    return chosen;
}

} // namespace game
