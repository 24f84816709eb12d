/*
 * Opens the preference database read-only through its own connection and copies its rows and
 * integrity answer into plain strings.
 */
#include "tests/support/StoreFile.h"

#include <sqlite3.h>

namespace testing_support {

namespace {

template <class Row> void Each(sqlite3* db, const char* sql, Row row) {
    sqlite3_stmt* stmt = nullptr;
    // A statement that cannot be prepared, say for a missing table, yields no rows; finalizing the
    // null statement then does nothing.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            row(stmt);
    sqlite3_finalize(stmt);
}

std::string Text(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // SQL NULL comes back as a null pointer, which std::string must not be built from.
    return text ? text : "";
}

} // namespace

StoreFile StoreFile::Read(const std::filesystem::path& dataDir) {
    StoreFile file;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dataDir / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        Each(db, "PRAGMA integrity_check", [&](sqlite3_stmt* stmt) { file.integrity += Text(stmt, 0); });
        Each(db, "SELECT key, CAST(value AS TEXT) FROM prefs",
             [&](sqlite3_stmt* stmt) { file.rows[Text(stmt, 0)] = Text(stmt, 1); });
    }
    sqlite3_close(db);
    return file;
}

} // namespace testing_support
