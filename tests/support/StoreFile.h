#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

// The preference store's file as another connection reads it (the next run, after a kill): its
// committed rows, every value as text, and PRAGMA integrity_check's answer ("ok" when sound).
// Empty when the file cannot be opened.
struct StoreFile {
    std::map<std::string, std::string> rows;
    std::string integrity;

    static StoreFile Read(const std::filesystem::path& dataDir);
};

} // namespace testing_support
