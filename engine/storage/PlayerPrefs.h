#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The preference store: integers, floats and texts by key, kept in an SQLite file
// (<data dir>/prefs.sqlite3).
//
// Frames: between BeginFrame and EndFrame every set, delete and record write joins one
// transaction, committed at EndFrame (the frame loop brackets each frame so), so a kill loses at
// most the frame it lands in and never keeps one value of a frame without the others. Commit
// commits what the frame has so far at once (quit, pause). A set outside any frame is its own
// committed transaction: once it returns, the value survives the process being killed. Save()
// exists only for callers that expect to flush.
//
// Records kept in memory (the inventory, the world items) are not written at every change but
// by a commit writer: just before each frame commit the writers run, and what they set joins that
// commit.
//
// A key holds one type at a time: setting it with another type replaces it. Reading it as a type
// it does not hold is damage: reported, the value kept under the key's backup key (BackupKey),
// and the default returned. Integers are stored 64-bit; GetInt treats one outside the 32-bit
// range the same way, never wrapping it. Storage errors are logged and the call returns the
// default or does nothing; nothing here throws.
//
// Open checks the file (PRAGMA quick_check): a damaged or unreadable one is moved aside with its
// readable rows recovered into a new store, and the log says so. A data directory that cannot be
// used (not a directory, not writable, a foreign database, an empty path) or that another running
// game holds (<dir>/prefs.lock) makes Open fail with LastOpenError saying why; the store then
// stays closed and never falls back to another directory.
//
// Reads are answered from an in-memory mirror loaded at Open: a set shows at once, and a frame
// whose commit fails reads the file back, so the mirror never shows what the file does not hold.
// This process is the file's only writer while it has it open (the lock file sees to it); a
// change made by a tool while the game is closed is seen at the next Open.
//
// The first call made before any Open opens DefaultDataDir(), so code that never chose a directory
// still persists; the application opens its --data-dir before that, and tests open a temp dir.
//
// Safe to call from any thread; frames and commit writers belong to the main thread. A forked
// child must not use the store it inherited: its Open() drops the parent's connection untouched
// (as the child's exit does) and is then refused while the parent holds the directory. Close() in
// the parent before forking.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // Opens (creating if needed) <dataDir>/prefs.sqlite3, creating the directory too. Closes the
    // store opened before. Returns false and logs when the file cannot be opened; the store then
    // stays closed (sets do nothing, gets return defaults) until the next Open.
    static bool Open(const std::filesystem::path& dataDir);
    // Why the last Open failed, for the player; empty after a successful one.
    static std::string LastOpenError();
    // Closes the file. Later calls do nothing until the next Open.
    static void Close();
    static bool IsOpen();
    // The directory given to the last successful Open; empty when closed.
    static std::filesystem::path DataDir();
    // $XDG_DATA_HOME/stoker, or $HOME/.local/share/stoker when that is unset, empty or relative.
    static std::filesystem::path DefaultDataDir();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");

    // ---- Frames ----
    // Frames nest: only the outermost EndFrame commits. Reads see the frame's sets at once.
    static void BeginFrame();
    // Runs the commit writers, then commits the frame's transaction.
    static void EndFrame();
    // Runs the commit writers and commits what the frame has set so far; the frame goes on.
    // Outside a frame the writers run and their sets commit one by one.
    static void Commit();
    static bool InFrame();
    // Brackets a frame for a scope (quit, pause and teardown outside the frame loop).
    class FrameScope {
    public:
        FrameScope() { BeginFrame(); }
        ~FrameScope() { EndFrame(); }
        FrameScope(const FrameScope&) = delete;
        FrameScope& operator=(const FrameScope&) = delete;
    };

    // A writer runs on the main thread before every frame commit, in the order added; it may set
    // and delete keys (they join the commit) but must not add or remove writers. Returns an id
    // for RemoveCommitWriter (never 0).
    static int AddCommitWriter(std::function<void()> writer);
    static void RemoveCommitWriter(int id);

    // Where damaged values are kept: "<key>.unreadable", then ".unreadable.2" up to
    // ".unreadable.<kMaxBackups>" (the last one is replaced once all are taken). Nothing in the game
    // reads them again: they are there for a later version or a person to recover.
    static constexpr int kMaxBackups = 8;
    static std::string BackupKey(std::string_view key, int i);
    // Keeps `text` under the first free backup key of `key` (or the one already holding it) and
    // returns that key; empty when the store is closed.
    static std::string KeepBackup(std::string_view key, std::string_view text);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Outside a frame every set is already committed; inside one the frame's end commits.
    static void Save() {}
};

} // namespace engine
