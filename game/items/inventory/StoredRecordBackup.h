#pragma once

#include <string>
#include <string_view>

namespace game {

// Keeps a stored record that could not be read in full, before the readable part is written
// back over it: the text goes under "<key>.unreadable" (then ".unreadable.2" up to
// ".unreadable.8"; once all are taken the last one is replaced). A text already kept under one
// of them is not kept twice. Nothing in the game reads these keys again: they are there for a
// later version or a person to recover what this run could not.
class StoredRecordBackup {
public:
    static constexpr int kMaxBackups = 8; // as the store's own (PlayerPrefs::kMaxBackups)

    // Returns the key the text is kept under (empty when the store is closed).
    static std::string Keep(std::string_view key, std::string_view text);
    // The i-th backup key of a record key, 1-based.
    static std::string BackupKey(std::string_view key, int i);
};

} // namespace game
