#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <pwd.h>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {
namespace {

// Stored in the `kind` column; the value column has no declared type, so SQLite keeps each value in
// the storage class it was bound with.
enum Kind : int { KindInt = 0, KindFloat = 1, KindText = 2 };

// monostate: a row whose kind this build does not know; it exists (HasKey) but reads as the default.
using Value = std::variant<std::monostate, int, float, std::string>;

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using Cache = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

constexpr const char* kFileName = "prefs.sqlite3";

struct Store;
void CloseLocked(Store& s);

struct Store {
    // Closing at exit checkpoints the -wal file back into the main file; nothing is lost without it.
    ~Store() { CloseLocked(*this); }

    std::mutex mutex;
    sqlite3* db = nullptr;
    pid_t owner = 0; // the process that opened db
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    Cache cache;
    std::filesystem::path dir;
    bool openAttempted = false;
    // Frames: depth of BeginFrame calls; the transaction is begun at the frame's first write.
    int frameDepth = 0;
    bool inTransaction = false;
    std::vector<std::pair<int, std::function<void()>>> writers;
    int nextWriterId = 1;
};

Store& State() {
    static Store store;
    return store;
}

void LogSqlError(std::string_view what, sqlite3* db) {
    std::string message = "PlayerPrefs: ";
    message += what;
    message += " failed: ";
    message += db ? sqlite3_errmsg(db) : "out of memory";
    Log::Error(message);
}

// SQLite binds a null pointer as SQL NULL, not as the empty text, so an empty view needs a real one.
const char* TextPointer(std::string_view text) {
    return text.data() ? text.data() : "";
}

bool BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return false;
    // SQLITE_STATIC: the statement is reset and its bindings cleared before the text goes away.
    return sqlite3_bind_text(stmt, index, TextPointer(text), static_cast<int>(text.size()), SQLITE_STATIC) ==
           SQLITE_OK;
}

// Runs a bound write statement to completion. Outside an explicit transaction each statement is its
// own transaction, committed by the time sqlite3_step returns SQLITE_DONE.
// `what` and `key` name the operation in the log line, built only when it fails: sets are frequent.
bool StepWrite(sqlite3* db, sqlite3_stmt* stmt, std::string_view what, std::string_view key = {}) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        std::string message(what);
        if (!key.empty()) message.append(" '").append(key).append("'");
        LogSqlError(message, db);
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

bool Exec(sqlite3* db, const char* sql, std::string_view what);
bool LoadCache(sqlite3* db, Cache& cache);
void CommitLocked(Store& s);

void CloseLocked(Store& s) {
    if (s.db && getpid() == s.owner) CommitLocked(s);
    s.inTransaction = false;
    if (s.db && getpid() != s.owner) {
        // A forked child holds a copy of its parent's connection, without the parent's file locks:
        // closing it here could checkpoint and delete the -wal file under the parent. Drop it unused.
        s.upsert = s.remove = s.removeAll = nullptr;
        s.db = nullptr;
    }
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.remove);
    sqlite3_finalize(s.removeAll);
    s.upsert = s.remove = s.removeAll = nullptr;
    if (s.db) sqlite3_close(s.db); // the last connection to close also checkpoints the WAL
    s.db = nullptr;
    s.cache.clear();
    s.dir.clear();
}

bool Exec(sqlite3* db, const char* sql, std::string_view what) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        LogSqlError(what, db);
        return false;
    }
    return true;
}

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt** stmt) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
        LogSqlError("preparing a statement", db);
        return false;
    }
    return true;
}

// Inside a frame the first write begins the frame's transaction; outside, each statement commits
// on its own. False (logged) when the transaction cannot begin: the write is then skipped.
bool EnsureTransaction(Store& s) {
    if (s.frameDepth == 0 || s.inTransaction) return true;
    if (!Exec(s.db, "BEGIN", "beginning the frame's transaction")) return false;
    s.inTransaction = true;
    return true;
}

void CommitLocked(Store& s) {
    if (!s.inTransaction || !s.db) return;
    s.inTransaction = false;
    if (Exec(s.db, "COMMIT", "committing the frame's values")) return;
    // The frame's values are lost together, never one without the others; the mirror is read
    // back so it shows what the file holds.
    Exec(s.db, "ROLLBACK", "rolling the frame back");
    s.cache.clear();
    LoadCache(s.db, s.cache);
}

bool LoadCache(sqlite3* db, Cache& cache) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
        LogSqlError("reading the preferences", db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        Value value;
        switch (sqlite3_column_int(stmt, 1)) {
        case KindInt:
            value = sqlite3_column_int(stmt, 2);
            break;
        case KindFloat:
            value = static_cast<float>(sqlite3_column_double(stmt, 2));
            break;
        case KindText: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            value = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
            break;
        }
        default:
            break;
        }
        cache.insert_or_assign(std::move(key), std::move(value));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        LogSqlError("reading the preferences", db);
        return false;
    }
    return true;
}

enum class OpenResult { Ok, Failed, Unreadable };

OpenResult TryOpen(Store& s, const std::filesystem::path& file) {
    const int opened =
        sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    s.owner = getpid(); // even on failure the handle is ours to close
    if (opened != SQLITE_OK) {
        LogSqlError("opening " + file.string(), s.db);
        CloseLocked(s);
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(s.db, 0);
    // Another connection (a second tool looking at the file) may hold the write lock briefly.
    sqlite3_busy_timeout(s.db, 2000);

    // Durability: in WAL mode a commit appends the transaction to the -wal file with write() before
    // returning, so it is in the OS's page cache and survives the process being killed at any point
    // after the set returns. synchronous=NORMAL skips only the fsync per commit, which matters for
    // a power cut or OS crash (the newest sets may roll back, the file stays consistent), not for a
    // killed process; FULL would add a disk flush, milliseconds, to every set.
    bool ok =
        Exec(s.db, "PRAGMA journal_mode=WAL", "selecting the WAL journal") &&
        Exec(s.db, "PRAGMA synchronous=NORMAL", "setting synchronous mode") &&
        Exec(s.db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)",
             "creating the preferences table") &&
        Prepare(s.db,
                "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                &s.upsert) &&
        Prepare(s.db, "DELETE FROM prefs WHERE key = ?1", &s.remove) &&
        Prepare(s.db, "DELETE FROM prefs", &s.removeAll) && LoadCache(s.db, s.cache);
    if (ok) return OpenResult::Ok;
    const int code = sqlite3_errcode(s.db);
    CloseLocked(s);
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? OpenResult::Unreadable : OpenResult::Failed;
}

// A file SQLite cannot read is moved aside, not deleted, so the player's old data can still be looked
// at; the store starts empty in its place.
bool MoveAside(const std::filesystem::path& file) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string suffix = ".unreadable-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file, file.string() + suffix, ec);
    if (ec) {
        Log::Error("PlayerPrefs: cannot move the unreadable " + file.string() + " aside: " + ec.message());
        return false;
    }
    const std::filesystem::path wal = file.string() + "-wal";
    if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, wal.string() + suffix, ec);
    std::filesystem::remove(file.string() + "-shm", ec); // only an index of the -wal file
    Log::Error("PlayerPrefs: " + file.string() + " is unreadable; kept as " + file.string() + suffix +
               ", starting empty");
    return true;
}

bool OpenLocked(Store& s, const std::filesystem::path& dataDir) {
    CloseLocked(s);
    s.openAttempted = true;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Log::Error("PlayerPrefs: cannot create " + dataDir.string() + ": " + ec.message());
        return false;
    }
    const auto file = dataDir / kFileName;
    OpenResult result = TryOpen(s, file);
    if (result == OpenResult::Unreadable && MoveAside(file)) result = TryOpen(s, file);
    if (result != OpenResult::Ok) return false;
    s.dir = dataDir;
    return true;
}

// Called with the lock held by every operation.
bool EnsureOpen(Store& s) {
    if (!s.db && !s.openAttempted) OpenLocked(s, PlayerPrefs::DefaultDataDir());
    return s.db != nullptr;
}

void LogNotOpen(std::string_view what) {
    std::string message = "PlayerPrefs: the store is not open; ";
    message += what;
    message += " ignored";
    Log::Warning(message);
}

template <class Bind> void SetValue(std::string_view key, Kind kind, Value value, Bind bindValue) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!EnsureOpen(s)) {
        LogNotOpen("set '" + std::string(key) + "'");
        return;
    }
    if (!EnsureTransaction(s)) return;
    if (!BindText(s.upsert, 1, key) || sqlite3_bind_int(s.upsert, 2, kind) != SQLITE_OK ||
        !bindValue(s.upsert)) {
        LogSqlError("binding the value of '" + std::string(key) + "'", s.db);
        sqlite3_clear_bindings(s.upsert);
        return;
    }
    if (!StepWrite(s.db, s.upsert, "setting", key)) return;
    // Mirrored only after the write took (outside a frame: committed), so the cache never shows a
    // value the file does not hold; a frame whose commit fails reads the file back.
    auto it = s.cache.find(key);
    if (it != s.cache.end())
        it->second = std::move(value);
    else
        s.cache.emplace(std::string(key), std::move(value));
}

template <class T> T GetValue(std::string_view key, const T& defaultValue) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!EnsureOpen(s)) return defaultValue;
    auto it = s.cache.find(key);
    if (it == s.cache.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

} // namespace

bool PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return OpenLocked(s, dataDir);
}

void PlayerPrefs::Close() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
    s.openAttempted = true;
}

bool PlayerPrefs::IsOpen() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.db != nullptr;
}

std::filesystem::path PlayerPrefs::DataDir() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.dir;
}

std::filesystem::path PlayerPrefs::DefaultDataDir() {
    // XDG asks that a relative XDG_DATA_HOME be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "stoker";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw && pw->pw_dir ? pw->pw_dir : ".";
    }
    return std::filesystem::path(home) / ".local" / "share" / "stoker";
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    SetValue(key, KindInt, value,
             [value](sqlite3_stmt* st) { return sqlite3_bind_int(st, 3, value) == SQLITE_OK; });
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetValue<int>(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // SQLite would keep NaN as NULL, which reads back as 0: refused rather than changed.
    if (std::isnan(value)) {
        Log::Error("PlayerPrefs: '" + std::string(key) + "' set to a float that is not a number; ignored");
        return;
    }
    // float to double is exact, and so is the way back for every value that started as a float.
    SetValue(key, KindFloat, value, [value](sqlite3_stmt* st) {
        return sqlite3_bind_double(st, 3, static_cast<double>(value)) == SQLITE_OK;
    });
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetValue<float>(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    SetValue(key, KindText, std::string(value), [value](sqlite3_stmt* st) { return BindText(st, 3, value); });
}

std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
    return GetValue<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return EnsureOpen(s) && s.cache.find(key) != s.cache.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!EnsureOpen(s)) {
        LogNotOpen("delete '" + std::string(key) + "'");
        return;
    }
    if (!EnsureTransaction(s)) return;
    if (!BindText(s.remove, 1, key)) {
        LogSqlError("binding the key '" + std::string(key) + "'", s.db);
        sqlite3_clear_bindings(s.remove);
        return;
    }
    if (!StepWrite(s.db, s.remove, "deleting", key)) return;
    if (auto it = s.cache.find(key); it != s.cache.end()) s.cache.erase(it);
}

void PlayerPrefs::DeleteAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!EnsureOpen(s)) {
        LogNotOpen("delete all");
        return;
    }
    if (!EnsureTransaction(s)) return;
    if (StepWrite(s.db, s.removeAll, "deleting all preferences")) s.cache.clear();
}

void PlayerPrefs::BeginFrame() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    ++s.frameDepth;
}

namespace {

// Copies the writers out first: a writer's sets take the store's lock.
void RunCommitWriters() {
    auto& s = State();
    std::vector<int> ids;
    {
        std::lock_guard lock(s.mutex);
        for (auto& [id, writer] : s.writers)
            ids.push_back(id);
    }
    for (int id : ids) {
        std::function<void()> writer;
        {
            std::lock_guard lock(s.mutex);
            for (auto& [wid, w] : s.writers)
                if (wid == id) writer = w;
        }
        if (writer) writer();
    }
}

} // namespace

void PlayerPrefs::EndFrame() {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (s.frameDepth == 0) return;
        if (s.frameDepth > 1) {
            --s.frameDepth;
            return;
        }
    }
    RunCommitWriters();
    std::lock_guard lock(s.mutex);
    CommitLocked(s);
    s.frameDepth = 0;
}

void PlayerPrefs::Commit() {
    RunCommitWriters();
    auto& s = State();
    std::lock_guard lock(s.mutex);
    CommitLocked(s);
}

bool PlayerPrefs::InFrame() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.frameDepth > 0;
}

int PlayerPrefs::AddCommitWriter(std::function<void()> writer) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextWriterId++;
    s.writers.emplace_back(id, std::move(writer));
    return id;
}

void PlayerPrefs::RemoveCommitWriter(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.writers, [id](const auto& entry) { return entry.first == id; });
}

} // namespace engine
