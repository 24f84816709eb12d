#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <chrono>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <pwd.h>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {
namespace {

// Stored in the `kind` column; the value column has no declared type, so SQLite keeps each value in
// the storage class it was bound with.
enum Kind : int { KindInt = 0, KindFloat = 1, KindText = 2 };

// A row whose value is not of the storage class its kind says (edited by hand, say): damage, kept
// as its text so it can be set aside under the backup key.
struct Mismatched {
    std::string text;
    bool operator==(const Mismatched&) const = default;
};

// monostate: a row whose kind this build does not know; it exists (HasKey) but reads as the default.
// Integers are held as 64-bit, as SQLite stores them, and checked against the reader's range.
using Value = std::variant<std::monostate, std::int64_t, float, std::string, Mismatched>;

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using Cache = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

constexpr const char* kFileName = "prefs.sqlite3";
constexpr const char* kLockName = "prefs.lock";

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
    // <dir>/prefs.lock, held locked (flock) while open: one running game per data directory.
    int lockFd = -1;
    std::string lastError;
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

// Closes the connection; the directory lock stays (CloseLocked releases both).
void CloseDb(Store& s) {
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

void CloseLocked(Store& s) {
    CloseDb(s);
    // In a forked child this only drops the child's copy: the lock stays with the parent.
    if (s.lockFd >= 0) close(s.lockFd);
    s.lockFd = -1;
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

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

// The value of a row from its kind (column `col`) and value (column `col + 1`).
Value ReadValue(sqlite3_stmt* stmt, int col) {
    const int type = sqlite3_column_type(stmt, col + 1);
    switch (sqlite3_column_int(stmt, col)) {
    case KindInt:
        if (type == SQLITE_INTEGER) return sqlite3_column_int64(stmt, col + 1);
        break;
    case KindFloat:
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
            return static_cast<float>(sqlite3_column_double(stmt, col + 1));
        break;
    case KindText:
        if (type == SQLITE_TEXT) return ColumnText(stmt, col + 1);
        break;
    default:
        return std::monostate{};
    }
    return Mismatched{ColumnText(stmt, col + 1)};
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
        cache.insert_or_assign(std::move(key), ReadValue(stmt, 1));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        LogSqlError("reading the preferences", db);
        return false;
    }
    return true;
}

enum class OpenResult { Ok, Failed, Unreadable, Foreign };

// Logs and remembers why the store cannot be used, for the caller to show the player.
void Fail(Store& s, std::string message) {
    Log::Error("PlayerPrefs: " + message);
    s.lastError = std::move(message);
}

std::string QueryText(sqlite3* db, const char* sql, int* rc = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    int code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (!result.empty()) result += "; ";
            result += ColumnText(stmt, 0);
        }
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    if (rc) *rc = code;
    return result;
}

// The file belongs to something else when it holds tables other than ours, or a prefs table whose
// columns are not ours: it is neither used nor moved aside.
bool IsForeign(sqlite3* db) {
    int rc = SQLITE_OK;
    const std::string others =
        QueryText(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'prefs' AND "
                      "name NOT LIKE 'sqlite%'",
                  &rc);
    if (rc != SQLITE_OK || !others.empty()) return rc == SQLITE_OK;
    const std::string columns = QueryText(db, "SELECT name FROM pragma_table_info('prefs')", &rc);
    return rc == SQLITE_OK && !columns.empty() && columns != "key; kind; value";
}

OpenResult TryOpen(Store& s, const std::filesystem::path& file) {
    const int opened =
        sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    s.owner = getpid(); // even on failure the handle is ours to close
    if (opened != SQLITE_OK) {
        Fail(s, "cannot open " + file.string() + ": " + (s.db ? sqlite3_errmsg(s.db) : "out of memory"));
        CloseDb(s);
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(s.db, 0);
    // The data directory is locked for this game alone (prefs.lock); a tool looking at the file
    // may still hold SQLite's lock for a moment.
    sqlite3_busy_timeout(s.db, 2000);

    // A file whose pages are damaged may still open and then answer with duplicate rows or fail
    // every later set: it is checked before anything is read or written.
    int rc = SQLITE_OK;
    const std::string check = QueryText(s.db, "PRAGMA quick_check", &rc);
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || (rc == SQLITE_OK && check != "ok")) {
        Log::Error("PlayerPrefs: " + file.string() + " is damaged (" +
                   (rc == SQLITE_OK ? check.substr(0, 200) : std::string(sqlite3_errstr(rc))) + ")");
        CloseDb(s);
        return OpenResult::Unreadable;
    }
    if (rc == SQLITE_OK && IsForeign(s.db)) {
        Fail(s, file.string() + " is not a Stoker preference store; it is left as it is");
        CloseDb(s);
        return OpenResult::Foreign;
    }

    // Durability: in WAL mode a commit appends the transaction to the -wal file with write() before
    // returning, so it is in the OS's page cache and survives the process being killed at any point
    // after the commit returns. synchronous=NORMAL skips only the fsync per commit, which matters for
    // a power cut or OS crash (the newest frames may roll back, the file stays consistent), not for
    // a killed process; FULL would add a disk flush, milliseconds, to every frame.
    bool ok =
        rc == SQLITE_OK && Exec(s.db, "PRAGMA journal_mode=WAL", "selecting the WAL journal") &&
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
    const int code = rc != SQLITE_OK ? rc : sqlite3_errcode(s.db);
    Fail(s, "cannot use " + file.string() + ": " + sqlite3_errstr(code));
    CloseDb(s);
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? OpenResult::Unreadable : OpenResult::Failed;
}

// A file SQLite cannot read, or whose check failed, is moved aside, not deleted, so the player's
// old data can still be looked at; its -wal file goes with it under the name SQLite looks for.
std::optional<std::filesystem::path> MoveAside(Store& s, const std::filesystem::path& file) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::filesystem::path aside = file.string() + ".unreadable-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Fail(s, "cannot move the unreadable " + file.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    const std::filesystem::path wal = file.string() + "-wal";
    if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, aside.string() + "-wal", ec);
    std::filesystem::remove(file.string() + "-shm", ec); // only an index of the -wal file
    return aside;
}

// Every row of the damaged file that still reads: the table is walked from both ends, so a damaged
// page in the middle loses only its own rows. The first reading of a key wins.
std::vector<std::pair<std::string, Value>> RecoverRows(const std::filesystem::path& aside) {
    std::vector<std::pair<std::string, Value>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(aside.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        Cache seen;
        for (const char* sql : {"SELECT key, kind, value FROM prefs ORDER BY rowid",
                                "SELECT key, kind, value FROM prefs ORDER BY rowid DESC"}) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) break;
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) continue;
                std::string key = ColumnText(stmt, 0);
                if (seen.count(key)) continue;
                Value value = ReadValue(stmt, 1);
                seen.emplace(key, value);
                rows.emplace_back(std::move(key), std::move(value));
            }
            sqlite3_finalize(stmt);
        }
    }
    sqlite3_close(db);
    std::error_code ec;
    std::filesystem::remove(aside.string() + "-shm", ec); // made by the reading; only an index
    return rows;
}

bool BindValue(sqlite3_stmt* stmt, int index, const Value& value);

// Writes the recovered rows into the fresh store, in one transaction.
int Restore(Store& s, const std::vector<std::pair<std::string, Value>>& rows) {
    int written = 0;
    Exec(s.db, "BEGIN", "beginning the recovery");
    for (const auto& [key, value] : rows) {
        if (std::holds_alternative<std::monostate>(value) || std::holds_alternative<Mismatched>(value)) continue;
        const int kind = std::holds_alternative<std::int64_t>(value) ? KindInt
                         : std::holds_alternative<float>(value)      ? KindFloat
                                                                     : KindText;
        if (!BindText(s.upsert, 1, key) || sqlite3_bind_int(s.upsert, 2, kind) != SQLITE_OK ||
            !BindValue(s.upsert, 3, value)) {
            sqlite3_reset(s.upsert);
            sqlite3_clear_bindings(s.upsert);
            continue;
        }
        if (StepWrite(s.db, s.upsert, "recovering", key)) {
            s.cache.insert_or_assign(key, value);
            ++written;
        }
    }
    if (!Exec(s.db, "COMMIT", "committing the recovery")) {
        Exec(s.db, "ROLLBACK", "rolling the recovery back");
        s.cache.clear();
        return 0;
    }
    return written;
}

bool BindValue(sqlite3_stmt* stmt, int index, const Value& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(stmt, index, *i) == SQLITE_OK;
    if (const auto* f = std::get_if<float>(&value))
        return sqlite3_bind_double(stmt, index, static_cast<double>(*f)) == SQLITE_OK;
    if (const auto* t = std::get_if<std::string>(&value)) return BindText(stmt, index, *t);
    return false;
}

// Held for as long as the store is open, released by the kernel if the game dies: a second game
// on the same data directory is refused instead of freezing at every set and saving nothing.
bool LockDirectory(Store& s, const std::filesystem::path& dataDir) {
    const std::filesystem::path lockFile = dataDir / kLockName;
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(s, "cannot write in " + dataDir.string() + ": " + std::strerror(errno));
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        Fail(s, error == EWOULDBLOCK ? dataDir.string() + " is in use by another running game"
                                     : "cannot lock " + lockFile.string() + ": " + std::strerror(error));
        return false;
    }
    s.lockFd = fd;
    return true;
}

bool OpenLocked(Store& s, const std::filesystem::path& dataDir) {
    CloseLocked(s);
    s.openAttempted = true;
    s.lastError.clear();
    if (dataDir.empty()) {
        Fail(s, "no data directory given");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir, ec)) {
        Fail(s, "cannot use " + dataDir.string() + " as the data directory: " +
                    (ec ? ec.message() : std::string("not a directory")));
        return false;
    }
    if (!LockDirectory(s, dataDir)) return false;
    const auto file = dataDir / kFileName;
    OpenResult result = TryOpen(s, file);
    if (result == OpenResult::Unreadable) {
        std::optional<std::filesystem::path> aside = MoveAside(s, file);
        if (aside) {
            auto rows = RecoverRows(*aside);
            result = TryOpen(s, file);
            if (result == OpenResult::Ok) {
                const int recovered = Restore(s, rows);
                Log::Error("PlayerPrefs: " + file.string() + " could not be used as it was; kept as " +
                           aside->string() + ", " + std::to_string(recovered) +
                           " readable values recovered into a new store");
            }
        }
    }
    if (result != OpenResult::Ok) {
        if (s.lastError.empty()) s.lastError = "cannot open " + file.string();
        CloseLocked(s);
        return false;
    }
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

const char* KindName(const Value& v) {
    switch (v.index()) {
    case 1: return "an integer";
    case 2: return "a float";
    case 3: return "a text";
    default: return "a damaged value";
    }
}

// Writes a row, into the frame's transaction when one is open, with the lock held.
bool WriteLocked(Store& s, std::string_view key, const Value& value) {
    const int kind = std::holds_alternative<std::int64_t>(value) ? KindInt
                     : std::holds_alternative<float>(value)      ? KindFloat
                                                                 : KindText;
    if (!EnsureTransaction(s)) return false;
    if (!BindText(s.upsert, 1, key) || sqlite3_bind_int(s.upsert, 2, kind) != SQLITE_OK ||
        !(std::holds_alternative<Mismatched>(value) ? BindText(s.upsert, 3, std::get<Mismatched>(value).text)
                                                    : BindValue(s.upsert, 3, value))) {
        LogSqlError("binding the value of '" + std::string(key) + "'", s.db);
        sqlite3_reset(s.upsert);
        sqlite3_clear_bindings(s.upsert);
        return false;
    }
    if (!StepWrite(s.db, s.upsert, "setting", key)) return false;
    // Mirrored only after the write took (outside a frame: committed), so the mirror never shows
    // a value the file does not hold; a frame whose commit fails reads the file back.
    s.cache.insert_or_assign(std::string(key), std::holds_alternative<Mismatched>(value)
                                                   ? Value(std::get<Mismatched>(value).text)
                                                   : value);
    return true;
}

// The backup key `value` goes under: the first free one, or the one already holding it (then
// nothing is written and `written` is false); once all are taken, the last is replaced.
std::string KeepUnderBackupKey(Store& s, std::string_view key, const Value& value, bool& written) {
    const Value kept = std::holds_alternative<Mismatched>(value) ? Value(std::get<Mismatched>(value).text) : value;
    std::string chosen;
    written = false;
    for (int i = 1; i <= PlayerPrefs::kMaxBackups; ++i) {
        std::string candidate = PlayerPrefs::BackupKey(key, i);
        auto it = s.cache.find(candidate);
        if (it == s.cache.end()) {
            chosen = std::move(candidate);
            break;
        }
        if (it->second == kept) return candidate;
    }
    if (chosen.empty()) chosen = PlayerPrefs::BackupKey(key, PlayerPrefs::kMaxBackups);
    written = WriteLocked(s, chosen, value);
    return chosen;
}

// A value the reader cannot take as asked (another kind, an integer outside 32 bits, a row whose
// value is not of its kind) is damage: reported, and kept under a backup key before the caller,
// given its default, writes over it. The same value is kept and reported once.
void KeepDamaged(Store& s, std::string_view key, const Value& value, const std::string& why) {
    bool written = false;
    const std::string chosen = KeepUnderBackupKey(s, key, value, written);
    if (!written) return;
    Log::Error("PlayerPrefs: '" + std::string(key) + "' " + why + "; its value is kept under '" + chosen +
               "' and the default is used");
}

void SetValue(std::string_view key, Value value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!EnsureOpen(s)) {
        LogNotOpen("set '" + std::string(key) + "'");
        return;
    }
    WriteLocked(s, key, value);
}

template <class T> T GetValue(std::string_view key, const T& defaultValue) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!EnsureOpen(s)) return defaultValue;
    auto it = s.cache.find(key);
    if (it == s.cache.end()) return defaultValue;
    const Value& stored = it->second;
    if (std::holds_alternative<std::monostate>(stored)) return defaultValue; // a later version's kind
    if constexpr (std::is_same_v<T, int>) {
        if (const auto* wide = std::get_if<std::int64_t>(&stored)) {
            if (*wide >= INT_MIN && *wide <= INT_MAX) return static_cast<int>(*wide);
            const Value copy = stored;
            KeepDamaged(s, key, copy, "holds " + std::to_string(*wide) + ", outside the 32-bit range");
            return defaultValue;
        }
    } else {
        if (const T* value = std::get_if<T>(&stored)) return *value;
    }
    const Value copy = stored; // KeepDamaged may rehash the cache
    const char* wanted = std::is_same_v<T, int> ? "an integer" : std::is_same_v<T, float> ? "a float" : "a text";
    KeepDamaged(s, key, copy,
                std::holds_alternative<Mismatched>(copy)
                    ? std::string("holds a value that is not of its stored kind")
                    : std::string("holds ") + KindName(copy) + " where " + wanted + " is read");
    return defaultValue;
}

} // namespace

bool PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return OpenLocked(s, dataDir);
}

std::string PlayerPrefs::LastOpenError() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.lastError;
}

std::string PlayerPrefs::KeepBackup(std::string_view key, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!EnsureOpen(s)) return std::string();
    bool written = false;
    return KeepUnderBackupKey(s, key, Value(std::string(text)), written);
}

std::string PlayerPrefs::BackupKey(std::string_view key, int i) {
    std::string k = std::string(key) + ".unreadable";
    if (i > 1) k += "." + std::to_string(i);
    return k;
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
    SetValue(key, static_cast<std::int64_t>(value));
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
    SetValue(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetValue<float>(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    SetValue(key, std::string(value));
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
