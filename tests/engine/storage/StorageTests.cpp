/*
 * Checks the SQLite preference store and the JSON helpers used for the records kept in it. Reads
 * of an open store come from memory, so the tests reopen it or look at the file separately to
 * learn what was committed. Outside a frame a set commits at once, while inside one the changes
 * wait for the frame's end or a Commit(). The kill tests run the store in a forked child, end it
 * with SIGKILL and examine the file it left. The JSON tests send values through text and back, and
 * check that input that does not fit is refused without an exception.
 */
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/StoreFile.h"

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <random>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// mkdtemp creates the directory and writes its name over the X's in the string's own buffer, so
// the pattern has to be a writable string and is the result afterwards.
fs::path MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "stoker-storage-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    return pattern;
}

// Reads in binary so that files can be compared byte by byte. A file that cannot be opened reads
// as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets its own store directory, opened before the test and removed after it.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The log is shared by the whole process. Cleared here, a later count of zero errors
        // speaks for this test only.
        Log::Clear();
        dir = MakeTempDir();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a store that did not open.
        ASSERT_TRUE(PlayerPrefs::Open(dir));
    }
    void TearDown() override {
        PlayerPrefs::Close();
        // With an error code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
        Log::SetEcho(true);
    }
    // Closes and opens the same directory, so the next reads come from the file, not from memory.
    void Reopen() {
        // Close comes first because a directory takes one open store at a time. A failed ASSERT
        // here leaves only Reopen(), and the calling test goes on.
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir));
    }

    fs::path dir;
};

// Every value is checked right after the sets and again after a reopen: the first reads the
// in-memory mirror, the second what was committed to the file.
TEST_F(PlayerPrefsTest, ValuesRoundTripBeforeAndAfterReopen) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"neg", -42}, {"min", INT_MIN}, {"max", INT_MAX}, {"", 7}};
    // Values that a detour through decimal text or a plain comparison could lose: the sign of
    // -0.0, the smallest denormal and the largest float.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f}, {"negzero", -0.0f}, {"denorm", 1e-45f}, {"fmax", FLT_MAX}, {"pi", 3.14159274f}};
    // The explicit length of 3 keeps the NUL inside the text, which a C string would end at. The
    // key with the quote would break a statement put together from pasted text.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"utf8", "Grüße, 機関車 🚂"},
        {"nul", std::string("a\0b", 3)},
        {"quote'); DROP TABLE prefs;--", "it's \"quoted\""},
        {"json", R"({"slotsCount":6,"slotsData":["",""]})"},
        {"long", std::string(100000, 'x')}};

    for (auto& [k, v] : ints)
        PlayerPrefs::SetInt("i." + k, v);
    for (auto& [k, v] : floats)
        PlayerPrefs::SetFloat("f." + k, v);
    for (auto& [k, v] : texts)
        PlayerPrefs::SetString("s." + k, v);
    PlayerPrefs::SetInt("", 5); // the empty key is a key like any other, however it is spelled
    // A default string_view has a null data pointer, and SQLite binds a null text pointer as NULL.
    // Such a key needs care to end up in the same row as the others.
    PlayerPrefs::SetInt(std::string_view(), 6);
    PlayerPrefs::SetInt("", 7);

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
        for (auto& [k, v] : ints)
            EXPECT_EQ(PlayerPrefs::GetInt("i." + k, 99), v) << k;
        // Compared by bits, because -0.0f == 0.0f is true and would hide a lost sign.
        for (auto& [k, v] : floats)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat("f." + k, 99.0f)),
                      std::bit_cast<std::uint32_t>(v))
                << k;
        for (auto& [k, v] : texts)
            EXPECT_EQ(PlayerPrefs::GetString("s." + k, "default"), v) << k;
        EXPECT_EQ(PlayerPrefs::GetInt(std::string_view(), 0), 7);
        // Only the first pass reopens, so the second one repeats the same checks on values loaded
        // from the file.
        if (pass == 0) Reopen();
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(PlayerPrefsTest, KeyHoldingAnotherTypeReadsAsDefault) {
    PlayerPrefs::SetInt("int", 12);
    PlayerPrefs::SetFloat("float", 1.5f);
    PlayerPrefs::SetString("text", "12");
    // The second set replaces both type and value. The old integer must not stay beside the text,
    // which is why GetInt gives the default below.
    PlayerPrefs::SetInt("retyped", 3);
    PlayerPrefs::SetString("retyped", "now text");

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
        // There is no conversion between types: the integer 12 does not read as 12.0, nor the text
        // "12" as 12.
        EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("text", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("retyped", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("retyped"), "now text");
        EXPECT_EQ(PlayerPrefs::GetInt("missing", 77), 77);
        EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
        EXPECT_TRUE(PlayerPrefs::HasKey("text"));
        if (pass == 0) Reopen();
    }
}

TEST_F(PlayerPrefsTest, HasDeleteAndDeleteAll) {
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.0f);
    PlayerPrefs::SetString("c", "3");
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));

    PlayerPrefs::DeleteKey("a");
    // Deleting a key that is not there is no error, as the error count at the end confirms.
    PlayerPrefs::DeleteKey("never set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    // After the reopen the reads come from the file, so the delete has to have been committed and
    // not just dropped from memory.
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));

    PlayerPrefs::SetInt("a", 4); // the store is usable after a delete all
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

// The child sets values and then keeps setting a counter, reporting each completed set with one
// byte; it is killed mid-stream. Everything it reported as set must be in the file.
TEST_F(PlayerPrefsTest, ValueSetBeforeSigkillSurvives) {
    // Starts below any value the child sets, so a counter that never reached the file cannot pass
    // the check at the end.
    PlayerPrefs::SetInt("counter", -1);
    PlayerPrefs::Close(); // a connection must not cross fork()

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child keeps only the writing end of the pipe. It leaves through _exit, which skips
        // the exit handlers and buffered output it inherited from the test program, and each exit
        // code names a different failure.
        close(fds[0]);
        if (!PlayerPrefs::Open(dir)) _exit(1);
        PlayerPrefs::SetString("name", "stoker");
        PlayerPrefs::SetFloat("speed", 12.25f);
        for (int i = 1; i < 1000000; ++i) {
            PlayerPrefs::SetInt("counter", i);
            // The byte is sent after SetInt has returned, so n bytes received mean that values 1
            // to n were already set.
            const char byte = 1;
            if (write(fds[1], &byte, 1) != 1) _exit(2);
        }
        _exit(3);
    }
    // The parent must give up its copy of the writing end. Otherwise read() would wait forever,
    // instead of reporting the end, if the child stopped early.
    close(fds[1]);
    constexpr int kReported = 50;
    int received = 0;
    char byte;
    while (received < kReported && read(fds[0], &byte, 1) == 1)
        ++received;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    ASSERT_EQ(received, kReported) << "the child stopped early, status " << status;
    // Confirms that the child died from the signal, not through one of its own exits, so no
    // orderly close could have saved the values.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_EQ(PlayerPrefs::GetString("name"), "stoker");
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 12.25f);
    // The child may have gone on after the 50th byte was read, so the counter can be higher than
    // 50 but not lower.
    EXPECT_GE(PlayerPrefs::GetInt("counter"), kReported);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

// What another connection (the next run, after a kill) would find in the file.
std::map<std::string, std::string> CommittedRows(const fs::path& dir) {
    return testing_support::StoreFile::Read(dir).rows;
}

// A frame's sets, deletes and commit writers reach the file together at the frame's end (or at
// a Commit inside it); this process reads them at once all the same.
TEST_F(PlayerPrefsTest, AFrameIsOneCommitAtItsEnd) {
    PlayerPrefs::SetInt("gone", 1);
    int writes = 0;
    // The writer runs as part of each commit, and what it sets joins that same commit. The number
    // in its text shows which commit a row came from.
    const int writer = PlayerPrefs::AddCommitWriter([&] {
        ++writes;
        PlayerPrefs::SetString("record", "written at commit " + std::to_string(writes));
    });

    PlayerPrefs::BeginFrame();
    PlayerPrefs::SetInt("money", 10);
    PlayerPrefs::SetString("items", "sack");
    PlayerPrefs::DeleteKey("gone");
    EXPECT_EQ(PlayerPrefs::GetInt("money"), 10);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // The store already answers with the new values, while the file still shows the state before
    // the frame: "gone" is there and "money" is not.
    EXPECT_EQ(CommittedRows(dir), (std::map<std::string, std::string>{{"gone", "1"}}));
    {
        PlayerPrefs::FrameScope nested; // a nested frame does not commit at its end
        PlayerPrefs::SetInt("money", 11);
    }
    EXPECT_EQ(CommittedRows(dir).count("money"), 0u);
    EXPECT_EQ(writes, 0);

    PlayerPrefs::Commit(); // pause or quit in the middle of a frame
    EXPECT_EQ(CommittedRows(dir), (std::map<std::string, std::string>{
                                      {"money", "11"}, {"items", "sack"}, {"record", "written at commit 1"}}));
    // The frame is still open after the Commit(), so this set waits for EndFrame(), which makes
    // the second commit and runs the writer once more.
    PlayerPrefs::SetInt("money", 12);
    PlayerPrefs::EndFrame();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(CommittedRows(dir)["money"], "12");
    EXPECT_EQ(CommittedRows(dir)["record"], "written at commit 2");

    // The writer refers to the local counter, so it has to be removed before the test returns and
    // the store is closed.
    PlayerPrefs::RemoveCommitWriter(writer);
    PlayerPrefs::SetInt("outside", 3); // outside a frame a set commits at once
    EXPECT_EQ(CommittedRows(dir)["outside"], "3");
    EXPECT_FALSE(PlayerPrefs::InFrame());
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

// A child runs frames that each change a balance, a record and a written-at-commit record to the
// frame's number, and is killed at random moments: every kill leaves all three from one frame.
TEST_F(PlayerPrefsTest, AKillNeverSplitsAFrame) {
    // Closed before the forks: each child opens a connection of its own, and the parent opens one
    // again only after the last round.
    PlayerPrefs::Close();
    std::mt19937 rng(77);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            if (!PlayerPrefs::Open(dir)) _exit(1);
            // A child carries on from the frame that the previous, killed one had committed, so
            // the numbers grow from round to round over the same file.
            int frame = PlayerPrefs::GetInt("balance");
            // Holds the frame number by reference, so each commit writes the number current at
            // that moment.
            PlayerPrefs::AddCommitWriter([&] { PlayerPrefs::SetString("world", std::to_string(frame)); });
            // The loop has no end of its own. The child is killed, or leaves with code 2 when the
            // pipe can no longer be written.
            for (;;) {
                ++frame;
                PlayerPrefs::BeginFrame();
                PlayerPrefs::SetInt("balance", frame);
                // The length changes with the frame as well: frame 905 gives five letters and
                // "905", 8 characters in all.
                PlayerPrefs::SetString("inventory", std::string(static_cast<std::size_t>(frame % 900), 'i') +
                                                        std::to_string(frame));
                PlayerPrefs::EndFrame();
                const char byte = 1;
                if (write(fds[1], &byte, 1) != 1) _exit(2);
            }
        }
        close(fds[1]);
        // Waits for 1 to 300 reported frames. The generator's seed is fixed, so the planned counts
        // repeat between runs, though the exact moment of a kill does not.
        const int frames = std::uniform_int_distribution<int>(1, 300)(rng);
        char byte;
        for (int i = 0; i < frames && read(fds[0], &byte, 1) == 1; ++i) {
        }
        // About half of the rounds wait up to 2 ms more, so that kills do not just follow the
        // report of a finished frame.
        if (rng() % 2) usleep(static_cast<useconds_t>(rng() % 2000)); // somewhere inside a frame
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;

        auto rows = CommittedRows(dir);
        const std::string balance = rows["balance"];
        ASSERT_FALSE(balance.empty());
        // The balance is set inside the frame and "world" by the commit writer, so equal numbers
        // mean that both came from one commit.
        EXPECT_EQ(rows["world"], balance);
        // Checks the ending and the length, since an ending alone could match by chance: balance
        // 905 needs 905 % 900 + 3 = 8 characters.
        EXPECT_TRUE(rows["inventory"].ends_with(balance) &&
                    rows["inventory"].size() == std::stoul(balance) % 900 + balance.size());
        EXPECT_EQ(testing_support::StoreFile::Read(dir).integrity, "ok");
    }
    ASSERT_TRUE(PlayerPrefs::Open(dir));
}

TEST_F(PlayerPrefsTest, UnopenableDirectoryLeavesStoreClosedAndHarmless) {
    PlayerPrefs::SetInt("kept", 1);
    // A regular file where a parent directory is needed, so "sub" cannot be created below it.
    const fs::path blocker = dir / "file";
    std::ofstream(blocker) << "not a directory";

    // The failed Open() also gives up the store that was open before. That is why "kept" cannot be
    // found further down although it is still in the old file.
    EXPECT_FALSE(PlayerPrefs::Open(blocker / "sub"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "PlayerPrefs"));
    EXPECT_FALSE(PlayerPrefs::IsOpen()); // and it did not fall back to the user's directory
    // On a closed store sets and deletes do nothing and reads give the default. DeleteAll()
    // matters most here, as it must not reach the old file.
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::DeleteKey("x");
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(PlayerPrefs::GetInt("x", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("x", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));

    Reopen(); // nothing reached the old file while closed
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
}

TEST_F(PlayerPrefsTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
    PlayerPrefs::Close();
    const std::string garbage(4096, 'G');
    // Overwrites the whole store with bytes that lack SQLite's file header, so it cannot be read
    // as a database at all.
    std::ofstream(dir / "prefs.sqlite3", std::ios::binary) << garbage;

    // Open() still succeeds, with an empty store, and the old bytes stay beside it under another
    // name.
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "unreadable"));
    PlayerPrefs::SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);

    int kept = 0;
    // The file set aside must hold the same bytes as before, and there must be exactly one,
    // although the store was opened again since.
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.sqlite3.unreadable-")) {
            ++kept;
            EXPECT_EQ(ReadFile(entry.path()), garbage);
        }
    EXPECT_EQ(kept, 1);
}

// Runs one statement on the file through a second connection (what a hand edit or another build
// might have left there).
void RawExec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // The create flag lets this also make a new database where none exists. The function returns
    // void because ASSERT can only be used in such a function, and a failure here does not stop
    // the calling test.
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A row that cannot be read as asked is damage: the caller gets its default, the value is kept
// under the backup key (once, however often it is read), and every other key reads as before.
TEST_F(PlayerPrefsTest, AValueOfAnotherKindOrOutside32BitsIsKeptAsDamage) {
    PlayerPrefs::SetInt("good", 5);
    PlayerPrefs::SetString("record", "{\"slotsCount\":6}");
    PlayerPrefs::SetInt("counted", 12);
    PlayerPrefs::SetFloat("ratio", 0.5f);
    PlayerPrefs::Close();
    // 3000000000 is above the largest int, 2147483647, and -2147483649 is one below the smallest.
    // The third row holds text where its key is read as an integer. The store is closed meanwhile,
    // so the next Open() finds the rows in place.
    RawExec(dir / "prefs.sqlite3", "INSERT INTO prefs VALUES('big', 0, 3000000000);"
                                   "INSERT INTO prefs VALUES('low', 0, -2147483649);"
                                   "INSERT INTO prefs VALUES('edited', 0, 'twelve')");
    ASSERT_TRUE(PlayerPrefs::Open(dir));

    // Each case holds the mismatched read as a function, so the loop can repeat it and compare the
    // result with the default that was passed in.
    struct Case {
        const char* key;
        std::function<bool()> readsDefault;
        std::string kept; // the backup key's value as text
    };
    const std::vector<Case> cases = {
        {"big", [] { return PlayerPrefs::GetInt("big", -1) == -1; }, "3000000000"},
        {"low", [] { return PlayerPrefs::GetInt("low", -1) == -1; }, "-2147483649"},
        {"edited", [] { return PlayerPrefs::GetInt("edited", -1) == -1; }, "twelve"},
        {"record", [] { return PlayerPrefs::GetInt("record", -1) == -1; }, "{\"slotsCount\":6}"},
        {"counted", [] { return PlayerPrefs::GetString("counted", "d") == "d"; }, "12"},
        {"ratio", [] { return PlayerPrefs::GetString("ratio", "d") == "d"; }, "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Log::Clear();
        // The first read makes the backup and the second must not make another: backup number 1
        // exists and number 2 does not.
        EXPECT_TRUE(c.readsDefault());
        EXPECT_TRUE(c.readsDefault()) << "and again";
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.key));
        const std::string backup = PlayerPrefs::BackupKey(c.key, 1);
        EXPECT_EQ(CommittedRows(dir)[backup], c.kept) << "kept in the file at once";
        EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrefs::BackupKey(c.key, 2))) << "kept once";
    }
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    // The failed reads left the values themselves in place, so a read with the right type still
    // finds them.
    EXPECT_EQ(PlayerPrefs::GetString("record"), "{\"slotsCount\":6}");
    EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 0.5f);
    PlayerPrefs::SetInt("big", 7); // the caller's next set replaces it; the backup stays
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("big"), 7);
    // Cut to 32 bits the number would read as 3000000000 - 4294967296 = -1294967296. The default
    // comes back instead.
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefs::BackupKey("big", 1) , 0), 0) << "3,000,000,000 is not wrapped";
}

// A file whose pages are damaged but which still opens is not used as it is: moved aside, with
// every row that still reads carried into a new store.
TEST_F(PlayerPrefsTest, AStoreDamagedInAPageIsMovedAsideAndItsReadableRowsRecovered) {
    constexpr int kRows = 3000;
    // One frame around the loop turns 3000 sets into one commit.
    PlayerPrefs::BeginFrame();
    for (int i = 0; i < kRows; ++i)
        PlayerPrefs::SetString("key" + std::to_string(i), "value " + std::to_string(i) + std::string(60, 'v'));
    PlayerPrefs::EndFrame();
    // Closed before the file is overwritten, so no open connection works on the pages or holds
    // them in memory.
    PlayerPrefs::Close();
    const fs::path file = dir / "prefs.sqlite3";
    {
        const auto size = fs::file_size(file);
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        // Rounds down to the start of the middle page. With 100 pages, 100 / 2 = 50 gives offset
        // 50 x 4096 = 204800, so one page is overwritten and its neighbours stay whole.
        f.seekp(static_cast<std::streamoff>((size / 4096 / 2) * 4096));
        const std::string garbage(4096, '\x5a');
        f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    ASSERT_NE(testing_support::StoreFile::Read(dir).integrity, "ok") << "the damage is real";

    Log::Clear();
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "damaged"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "recovered"));
    int aside = 0;
    // A write-ahead log may be moved aside along with its database. It is left out, so that this
    // counts moved stores and not files.
    for (auto& entry : fs::directory_iterator(dir))
        aside += entry.path().filename().string().starts_with("prefs.sqlite3.unreadable-") &&
                 !entry.path().string().ends_with("-wal");
    EXPECT_EQ(aside, 1);
    int recovered = 0;
    for (int i = 0; i < kRows; ++i) {
        const std::string key = "key" + std::to_string(i);
        // Rows that were on the overwritten page may be missing. A key that is there must have its
        // exact value, since a wrong one would be worse than none.
        if (!PlayerPrefs::HasKey(key)) continue;
        ++recovered;
        EXPECT_EQ(PlayerPrefs::GetString(key), "value " + std::to_string(i) + std::string(60, 'v'));
    }
    EXPECT_GT(recovered, kRows / 2) << "a page in the middle loses only what it held";
    PlayerPrefs::SetInt("after", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
    PlayerPrefs::Close();
    // The new store is a sound database of its own, not a repaired copy that still carries the
    // damage.
    EXPECT_EQ(testing_support::StoreFile::Read(dir).integrity, "ok");
}

// A directory that cannot hold the store is refused with a reason, never replaced by another one,
// and whatever it holds is left untouched.
TEST_F(PlayerPrefsTest, AnUnusableDataDirectoryIsRefusedWithAReason) {
    const fs::path plainFile = dir / "plain";
    std::ofstream(plainFile) << "a file";
    const fs::path foreign = dir / "foreign";
    fs::create_directories(foreign);
    RawExec(foreign / "prefs.sqlite3", "CREATE TABLE accounts(id INTEGER PRIMARY KEY, owner TEXT)");
    const fs::path alien = dir / "alien";
    fs::create_directories(alien);
    // This table has the right name but other columns, so the name alone must not be enough to
    // accept a file as a store.
    RawExec(alien / "prefs.sqlite3", "CREATE TABLE prefs(name TEXT, data BLOB)");
    // Taken before the attempts and compared afterwards, so even a small write into a foreign
    // database would show.
    const std::string foreignBytes = ReadFile(foreign / "prefs.sqlite3");

    struct Case {
        const char* name;
        fs::path dataDir;
        const char* reason;
    };
    // Each directory fails for its own reason, and the text has to tell them apart. /proc/self
    // exists on Linux but takes no new files, whatever rights the user has.
    const std::vector<Case> cases = {
        {"a file", plainFile, "cannot use"},
        {"below a file", plainFile / "sub", "cannot use"},
        {"a folder no one may write in", "/proc/self", "cannot write"},
        {"a foreign database", foreign, "not a Stoker preference store"},
        {"a foreign prefs table", alien, "not a Stoker preference store"},
        {"an empty path", fs::path(), "no data directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PlayerPrefs::Open(c.dataDir));
        EXPECT_NE(PlayerPrefs::LastOpenError().find(c.reason), std::string::npos) << PlayerPrefs::LastOpenError();
        EXPECT_FALSE(PlayerPrefs::IsOpen());
        // The default comes back because no store is open. Neither the fixture's directory nor the
        // user's own steps in for the refused one.
        EXPECT_EQ(PlayerPrefs::GetInt("x", 9), 9) << "no fallback to another store";
    }
    EXPECT_EQ(ReadFile(foreign / "prefs.sqlite3"), foreignBytes);
    EXPECT_FALSE(fs::exists(foreign / "prefs.sqlite3.unreadable")) << "not moved aside either";
    Reopen();
    // A successful Open() clears the reason left by the failed ones.
    EXPECT_TRUE(PlayerPrefs::LastOpenError().empty());
}

// One game per data directory: a second one (here a forked child) is refused while the first holds
// it, and the first goes on unharmed; once the first is gone the directory can be opened again.
TEST_F(PlayerPrefsTest, ASecondGameOnTheSameDirectoryIsRefused) {
    PlayerPrefs::SetInt("first", 1);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child reports through its exit code, 0 if it was refused for the expected reason. A
        // failed expectation inside it would be lost with its process.
        const bool refused = !PlayerPrefs::Open(dir) &&
                             PlayerPrefs::LastOpenError().find("in use by another running game") != std::string::npos;
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The parent's store stayed open throughout, and the child's attempt must not have taken its
    // hold on the directory or stopped its writes.
    PlayerPrefs::SetInt("first", 2);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("first"), 2);
}

// Remembers an environment variable and puts it back when the scope ends, also when a failed
// ASSERT leaves the test early. The name is kept as a pointer, so it must outlive the object, as a
// string literal does.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name) : name_(name) {
        // Copied into a string, because a later setenv may invalidate the pointer that getenv
        // returned. The optional stays empty if the variable was not set, so the destructor can
        // remove it again rather than set it to nothing.
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A null pointer removes the variable, which is not the same as setting it to an empty value.
    void Set(const char* value) {
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PlayerPrefsDefaultDir, FollowsXdgDataHomeThenHome) {
    // Both variables are saved before either is changed, and both are restored at the end of the
    // test.
    ScopedEnv xdg("XDG_DATA_HOME"), home("HOME");
    home.Set("/home/tester");
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/stoker"},
        {nullptr, "/home/tester/.local/share/stoker"},
        {"", "/home/tester/.local/share/stoker"},
        {"relative/dir", "/home/tester/.local/share/stoker"}, // XDG says to ignore relative paths
    };
    for (const auto& c : cases) {
        xdg.Set(c.xdg);
        EXPECT_EQ(PlayerPrefs::DefaultDataDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

// Runs in a fresh copy of this test program (the threadsafe death-test style re-executes it), where
// nothing has opened the store yet.
TEST(PlayerPrefsDefaultDir, FirstUseWithoutOpenUsesDefaultDirectory) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, so its changed environment and its exit do not touch
    // this one. The child's exit code carries the result. No Open() is called: the first SetInt
    // has to open the store by itself.
    EXPECT_EXIT(
        {
            const fs::path root = MakeTempDir();
            setenv("XDG_DATA_HOME", root.c_str(), 1);
            PlayerPrefs::SetInt("first", 1);
            const bool ok = PlayerPrefs::IsOpen() && PlayerPrefs::DataDir() == root / "stoker" &&
                            fs::exists(root / "stoker" / "prefs.sqlite3") &&
                            PlayerPrefs::GetInt("first") == 1;
            PlayerPrefs::Close();
            fs::remove_all(root);
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// --- JSON ---

TEST(Json, StructuredWriterLayout) {
    // Members are written in the order they were added, so "Count" comes before "Alpha" in the
    // expected text. An alphabetical order would fail here.
    Json record;
    record["ID"] = "bag";
    record["InstanceSpecificData"] = nullptr;
    record["Count"] = 3;
    record["Alpha"] = Json::array({1, "two", Json::object({{"x", 0.5}})});
    record["Empty"] = Json::array();
    record["None"] = Json::object();

    // Four spaces per level, one space after the colon, each element on its own line and no line
    // break at the end. Empty arrays and objects stay on one line as [] and {}.
    EXPECT_EQ(ToStructuredJson(record), "{\n"
                                        "    \"ID\": \"bag\",\n"
                                        "    \"InstanceSpecificData\": null,\n"
                                        "    \"Count\": 3,\n"
                                        "    \"Alpha\": [\n"
                                        "        1,\n"
                                        "        \"two\",\n"
                                        "        {\n"
                                        "            \"x\": 0.5\n"
                                        "        }\n"
                                        "    ],\n"
                                        "    \"Empty\": [],\n"
                                        "    \"None\": {}\n"
                                        "}");
    EXPECT_EQ(ToStructuredJson(Json::array()), "[]");
    EXPECT_EQ(ToStructuredJson(Json::array({"a"})), "[\n    \"a\"\n]");
}

TEST(Json, CompactWriterKeepsOrderAndEscapes) {
    Json record;
    record["slotsCount"] = 2;
    record["slotsData"] = Json::array({"", "x"});
    record["Zeta"] = true;
    record["Alpha"] = "q\"b\\s\n\t\x01/";
    EXPECT_EQ(ToCompactJson(record),
              R"({"slotsCount":2,"slotsData":["","x"],"Zeta":true,"Alpha":"q\"b\\s\n\t\u0001/"})");
}

// Records nest as strings inside strings, each level escaped once more; all levels come back.
TEST(Json, NestedRecordsRoundTrip) {
    Json inner = {{"ID", "water"}, {"InstanceSpecificData", "25"}};
    Json slot;
    slot["Count"] = 1;
    slot["InstanceData"] = ToStructuredJson(inner);
    // The inner record passes through three strings on its way into the bag. Each one doubles the
    // backslashes before a quote and adds one, so its quotes carry 1, then 3, then 7 of them.
    Json bag = {{"ID", "bag"},
                {"InstanceSpecificData", ToCompactJson({{"slotsData", {ToStructuredJson(slot)}}})}};
    const std::string text = ToStructuredJson(bag);

    // Unwraps in the reverse order: bag, inventory, slot, inner record. Each text comes out of the
    // one before, so the checks are ASSERTs, as the next line uses the result.
    auto outer = ParseJson(text);
    ASSERT_TRUE(outer);
    std::string data;
    ASSERT_TRUE(TryGet(*outer, "InstanceSpecificData", data));
    auto inventory = ParseJson(data);
    ASSERT_TRUE(inventory);
    std::vector<std::string> slots;
    ASSERT_TRUE(TryGet(*inventory, "slotsData", slots));
    ASSERT_EQ(slots.size(), 1u);
    auto slotBack = ParseJson(slots[0]);
    ASSERT_TRUE(slotBack);
    std::string instance;
    ASSERT_TRUE(TryGet(*slotBack, "InstanceData", instance));
    EXPECT_EQ(ParseJson(instance), inner);
}

TEST(Json, InvalidUtf8IsReplacedNotThrown) {
    // U+FFFD, the Unicode replacement character, as its three UTF-8 bytes.
    const std::string replacement = "\xEF\xBF\xBD";
    Json record;
    // The literal is split because a hex escape takes in as many hex digits as follow it, and the
    // "e" of "end" would be read as part of \xFF. E2 82 is the start of a three-byte character
    // that breaks off, and it gives one replacement, not two. The key has a broken character too,
    // since keys need the same care.
    record["name\xC3"] = std::string("ok\xFF") + "end\xE2\x82";
    std::string compact, structured;
    ASSERT_NO_THROW(compact = ToCompactJson(record));
    ASSERT_NO_THROW(structured = ToStructuredJson(record));
    EXPECT_EQ(compact, "{\"name" + replacement + "\":\"ok" + replacement + "end" + replacement + "\"}");
    EXPECT_NE(structured.find("ok" + replacement + "end"), std::string::npos);
    EXPECT_TRUE(ParseJson(compact)); // the replaced text is valid JSON
    // Valid multi-byte text is written as is.
    EXPECT_EQ(ToCompactJson(Json("Grüße 🚂")), "\"Grüße 🚂\"");
}

TEST(Json, MalformedTextParsesToNothing) {
    // The last two cases give their length, because a string built from a plain literal would stop
    // at the NUL and leave valid JSON behind. With it, 7 characters, the NUL and "junk" make 12,
    // and the text must be refused as a whole.
    const std::string cases[] = {
        "",
        "   ",
        "{",
        R"({"a":})",
        "[1,2",
        "nul",
        R"({"a":1} trailing)",
        R"({'a':1})",
        R"({"a":1,})",
        "\"bad \xFF utf8\"",
        "\"unterminated",
        std::string("{\"a\":1}\0junk", 12), // the parser underneath stops at a NUL
        std::string("[1]\0", 4),
    };
    for (const auto& text : cases) {
        std::string error;
        std::optional<Json> parsed;
        ASSERT_NO_THROW(parsed = ParseJson(text, &error)) << text;
        EXPECT_FALSE(parsed) << text;
        EXPECT_FALSE(error.empty()) << text;
        // The error pointer may be left out, and a parse that fails must cope with that too.
        EXPECT_NO_THROW(ParseJson(text)) << text;
    }
    // White space around and inside the text is valid JSON, so strictness about what follows the
    // value must not reject it.
    auto ok = ParseJson(" \n\t{\"a\" : [ 1 , 2 ] }\r\n");
    ASSERT_TRUE(ok);
    EXPECT_EQ((*ok)["a"][1], 2);
}

TEST(Json, DoublesReadBackExactly) {
    // Chosen for their limits: the smallest denormal, the largest double and minus zero.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal is already
    // 9007199254740992 and that is the value expected back.
    const double cases[] = {
        0.1,  1.0 / 3.0,           -2.5e-300, 4.9406564584124654e-324, DBL_MAX,
        -0.0, 123456789.123456789, 1e21,      9007199254740993.0,      0.30000000000000004};
    for (double d : cases) {
        const std::string text = ToCompactJson(Json::array({d}));
        auto back = ParseJson(text);
        ASSERT_TRUE(back) << text;
        double out = 0;
        ASSERT_TRUE(TryGetValue((*back)[0], out)) << text;
        // Compares the bits, since -0.0 == 0.0 would accept a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(out), std::bit_cast<std::uint64_t>(d)) << text;
    }
}

// Floats both ways: widened to double, and through FloatJson's shortest text; the random sweep
// covers the whole exponent range including denormals.
TEST(Json, FloatsReadBackExactly) {
    std::vector<float> values = {0.1f, 1.1f, -0.0f, FLT_MIN, FLT_MAX, -FLT_MAX, 1e-45f, 16777217.0f, 3.4e38f};
    std::mt19937 rng(1234);
    while (values.size() < 20000) {
        // Takes 32 random bits as a float, which reaches all exponents evenly. A random number
        // from a range would hardly ever hit the very small ones.
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        // Infinities and NaN are left out, as JSON has no number for them.
        if (std::isfinite(f)) values.push_back(f);
    }
    for (float f : values) {
        for (const Json& j : {Json(static_cast<double>(f)), FloatJson(f)}) {
            const std::string text = ToStructuredJson(j);
            auto back = ParseJson(text);
            ASSERT_TRUE(back) << text;
            float out = 0;
            ASSERT_TRUE(TryGetValue(*back, out)) << text;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(out), std::bit_cast<std::uint32_t>(f)) << text;
        }
    }
    // The shortest text that still gives the same float. Widened to double, the same value would
    // be written as 0.10000000149011612.
    EXPECT_EQ(ToCompactJson(FloatJson(0.1f)), "0.1");
    EXPECT_EQ(ToCompactJson(FloatJson(-12.25f)), "-12.25");
}

TEST(Json, TryGetChecksTypeAndRange) {
    const auto record = ParseJson(R"({"int":7,"whole":3.0,"frac":3.5,"big":5000000000,"neg":-3,
        "text":"hi","flag":true,"null":null,"list":["a","b"],"mixed":["a",1],"huge":1e39})");
    ASSERT_TRUE(record);

    int i = -100;
    EXPECT_TRUE(TryGet(*record, "int", i) && i == 7);
    // 3.0 has no fraction and is accepted as an integer. 3.5 in the loop below is refused rather
    // than rounded.
    EXPECT_TRUE(TryGet(*record, "whole", i) && i == 3);
    EXPECT_TRUE(TryGet(*record, "neg", i) && i == -3);
    for (const char* key : {"frac", "big", "text", "flag", "null", "list", "missing"}) {
        // Set again for each key to show that a failed read leaves the target alone, so callers
        // can put their default there beforehand. 5000000000 fails because it does not fit an int,
        // and it is read as a 64-bit value afterwards.
        i = -100;
        EXPECT_FALSE(TryGet(*record, key, i)) << key;
        EXPECT_EQ(i, -100) << key;
    }
    std::int64_t wide = 0;
    EXPECT_TRUE(TryGet(*record, "big", wide) && wide == 5000000000);

    float f = 0;
    EXPECT_TRUE(TryGet(*record, "frac", f) && f == 3.5f);
    EXPECT_TRUE(TryGet(*record, "int", f) && f == 7.0f);
    // 1e39 is above the largest float, about 3.4e38, and would turn into infinity.
    EXPECT_FALSE(TryGet(*record, "huge", f));
    EXPECT_FALSE(TryGet(*record, "text", f));

    std::string s = "unchanged";
    EXPECT_FALSE(TryGet(*record, "int", s));
    EXPECT_FALSE(TryGet(*record, "null", s));
    EXPECT_EQ(s, "unchanged");
    EXPECT_TRUE(TryGet(*record, "text", s) && s == "hi");

    bool b = false;
    // A number does not pass as a flag, not even a non-zero one.
    EXPECT_FALSE(TryGet(*record, "int", b));
    EXPECT_TRUE(TryGet(*record, "flag", b) && b);

    std::vector<std::string> list = {"unchanged"};
    // One element of the wrong type fails the whole list, and the "a" before it must not have been
    // stored already.
    EXPECT_FALSE(TryGet(*record, "mixed", list));
    EXPECT_EQ(list, std::vector<std::string>{"unchanged"});
    EXPECT_TRUE(TryGet(*record, "list", list));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));

    Json any;
    // A Json target takes whatever is there, so a member that is null counts as found, unlike one
    // that is missing.
    EXPECT_TRUE(TryGet(*record, "null", any) && any.is_null());
    // Not an object at all: nothing to find, nothing thrown.
    EXPECT_FALSE(TryGet(Json::array({1}), "int", i));
    EXPECT_FALSE(TryGet(Json("text"), "int", i));
    EXPECT_EQ(FindMember(Json(), "int"), nullptr);
}

} // namespace
} // namespace engine
