// The real game over a data directory that is killed, damaged, unusable or taken: what it keeps
// on disk, and what it refuses to start with.
#include "content/EconomyContent.h"
#include "content/InventoryContent.h"
#include "engine/storage/Json.h"
#include "tests/support/StoreFile.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One run of stoker, its stdout and stderr read line by line as they come.
class Game {
public:
    explicit Game(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv{const_cast<char*>(STOKER_BINARY)};
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(STOKER_BINARY, argv.data());
            _exit(127);
        }
        close(fds[1]);
        fd_ = fds[0];
    }
    ~Game() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            End();
        }
        if (fd_ >= 0) close(fd_);
    }

    // Reads until a line passes `stop` (true) or the output ends or a minute passes (false).
    bool ReadUntil(const std::function<bool(const std::string&)>& stop) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < giveUp) {
            for (std::size_t eol; (eol = pending_.find('\n')) != std::string::npos;) {
                lines.push_back(pending_.substr(0, eol));
                pending_.erase(0, eol + 1);
                if (stop(lines.back())) return true;
            }
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 200) <= 0) continue;
            char buf[4096];
            const ssize_t n = read(fd_, buf, sizeof buf);
            if (n <= 0) return false;
            pending_.append(buf, static_cast<std::size_t>(n));
        }
        return false;
    }
    bool WaitFor(const std::string& line) {
        return ReadUntil([&](const std::string& l) { return l == line; });
    }
    void Signal(int sig) { kill(pid_, sig); }
    // Reads what is left and reaps the process: its exit code, or -1 when a signal ended it.
    int End() {
        ReadUntil([](const std::string&) { return false; });
        int status = 0;
        waitpid(pid_, &status, 0);
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Text() const {
        std::string s;
        for (const std::string& l : lines)
            s += l + "\n";
        return s;
    }

    std::vector<std::string> lines;

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    bool ended_ = false;
    std::string pending_;
};

std::string IdOf(const std::string& itemRecord) {
    std::string id;
    if (auto item = engine::ParseJson(itemRecord)) engine::TryGet(*item, "ID", id);
    return id;
}

// Units of the kind `id` in an inventory text and in a world items text; -1 when one cannot be read.
int UnitsInRecords(const std::string& inventory, const std::string& worldItems, const std::string& id) {
    int units = 0;
    if (!inventory.empty()) {
        auto record = engine::ParseJson(inventory);
        std::vector<std::string> slots;
        if (!record || !engine::TryGet(*record, "slotsData", slots)) return -1;
        for (const std::string& slot : slots) {
            if (slot.empty()) continue;
            auto stack = engine::ParseJson(slot);
            int count = 0;
            std::string item;
            if (!stack || !engine::TryGet(*stack, "Count", count) || !engine::TryGet(*stack, "InstanceData", item))
                return -1;
            if (IdOf(item) == id) units += count;
        }
    }
    if (!worldItems.empty()) {
        std::vector<std::string> entries;
        auto list = engine::ParseJson(worldItems);
        if (!list || !engine::TryGetValue(*list, entries)) return -1;
        for (const std::string& entry : entries) {
            auto record = engine::ParseJson(entry);
            std::string item;
            if (!record || !engine::TryGet(*record, "InstanceData", item)) return -1;
            if (IdOf(item) == id) ++units;
        }
    }
    return units;
}

void WriteStore(const fs::path& dir, const std::string& sql) {
    fs::create_directories(dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, ("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);" + sql).c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

class StoreRun : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("stoker-store-run-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        // The default store of these runs: no test may reach the real one, and each checks it
        // stays untouched.
        setenv("HOME", (root / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
        dataDir = root / "data";
    }
    void TearDown() override { fs::remove_all(root); }

    std::string Script(const std::vector<std::string>& lines) {
        const fs::path path = root / ("script" + std::to_string(scripts++) + ".txt");
        std::ofstream out(path);
        for (const std::string& l : lines)
            out << l << "\n";
        return path.string();
    }
    std::vector<std::string> Args(const std::string& script, const fs::path& dir) {
        return {"--headless", "--seconds", "3600", "--seed", "3", "--data-dir", dir.string(), "--script", script};
    }
    bool DefaultStoreUntouched() const { return !fs::exists(root / "xdg") && !fs::exists(root / "home"); }

    fs::path root, dataDir;
    int scripts = 0;
};

// The shelf by the start sells turret ammunition boxes.
struct Goods {
    std::string id;
    int price = 0;
};
Goods ShelfGoods() {
    std::ifstream in(std::string(STOKER_ASSETS_DIR) + "/Resources/ItemConfigs/Special/TurretAmmoBox.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Goods goods;
    if (auto kind = engine::ParseJson(text)) {
        engine::TryGet(*kind, "ID", goods.id);
        if (const engine::Json* price = engine::FindMember(*kind, "PriceConfig")) engine::TryGet(*price, "BasePrice", goods.price);
    }
    return goods;
}

// Buying and selling, killed at random moments again and again on one data directory: every kill
// leaves the balance, the inventory record and the world items record of one same frame (money
// plus the goods' worth never changes, however the goods lie between wallet, inventory and world),
// a purchase is a world item, and SQLite finds the file sound.
TEST_F(StoreRun, AKillAtAnyMomentOfBuyingAndSellingLeavesMoneyAndGoodsInStep) {
    const Goods goods = ShelfGoods();
    ASSERT_FALSE(goods.id.empty());
    ASSERT_GT(goods.price, 0);
    constexpr int kStart = 100000;
    WriteStore(dataDir, "INSERT INTO prefs VALUES('" + std::string(content::kMoneyBalanceKey) + "', 0, " +
                            std::to_string(kStart) + ")");
    std::vector<std::string> lines = {"wait-scene Game", "wait 3"};
    for (int i = 0; i < 60; ++i)
        lines.insert(lines.end(), {"buy", "wait 25", "inventory.pickup 1", i % 3 ? "wait 1" : "sell " + goods.id, "wait 1"});
    lines.push_back("wait 100000");
    const std::string script = Script(lines);

    std::mt19937 rng(20261229);
    int roundsWithGoodsInTheWorld = 0, trades = 0;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Game game(Args(script, dataDir));
        const int actions = std::uniform_int_distribution<int>(0, 40)(rng);
        int seen = 0;
        game.ReadUntil([&](const std::string& l) {
            const bool action = l.starts_with("script: bought") || l.starts_with("script: sold") ||
                                l.starts_with("script: picked up");
            return action && ++seen > actions;
        });
        trades += seen;
        usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 20000)(rng)));
        game.Signal(SIGKILL);
        ASSERT_EQ(game.End(), -1) << "killed, not ended by itself\n" << game.Text();

        const auto store = testing_support::StoreFile::Read(dataDir);
        ASSERT_EQ(store.integrity, "ok");
        const auto money = store.rows.find(content::kMoneyBalanceKey);
        ASSERT_NE(money, store.rows.end());
        const std::string inventory = store.rows.count(content::kPlayerInventoryKey) ? store.rows.at(content::kPlayerInventoryKey) : "";
        const std::string world = store.rows.count(content::kWorldItemsKey) ? store.rows.at(content::kWorldItemsKey) : "";
        const int units = UnitsInRecords(inventory, world, goods.id);
        ASSERT_GE(units, 0) << "the records read";
        EXPECT_EQ(std::stoll(money->second) + static_cast<long long>(goods.price) * units, kStart)
            << "balance " << money->second << ", " << units << " units\n" << inventory << "\n" << world;
        if (UnitsInRecords("", world, goods.id) > 0) ++roundsWithGoodsInTheWorld;
    }
    EXPECT_GT(trades, 20) << "the runs bought and sold";
    EXPECT_GT(roundsWithGoodsInTheWorld, 0) << "a purchase is stored as a world item";
    EXPECT_TRUE(DefaultStoreUntouched());
}

// A data directory the game cannot keep its store in stops it with a reason and a non-zero exit;
// it never plays on into the default store.
TEST_F(StoreRun, AnUnusableDataDirectoryStopsTheGame) {
    const fs::path plainFile = root / "plain";
    std::ofstream(plainFile) << "a file";
    const fs::path foreign = root / "foreign";
    fs::create_directories(foreign);
    {
        sqlite3* db = nullptr;
        sqlite3_open((foreign / "prefs.sqlite3").c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE ledger(entry TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    struct Case {
        const char* name;
        std::string dir;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a file", plainFile.string(), "cannot keep saved data"},
        {"a folder no one may write in", "/proc/self", "cannot keep saved data"},
        {"a foreign database", foreign.string(), "not a Stoker preference store"},
        {"an empty path", "", "--data-dir needs a directory"},
    };
    const std::string script = Script({"wait-scene Game", "echo played", "quit"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(Args(script, c.dir));
        const int code = game.End();
        EXPECT_NE(code, 0) << game.Text();
        EXPECT_NE(game.Text().find(c.says), std::string::npos) << game.Text();
        EXPECT_EQ(game.Text().find("script: played"), std::string::npos) << "never played";
        EXPECT_TRUE(DefaultStoreUntouched());
    }
}

// A second game on a data directory in use is refused the same way; the first plays on and
// stores as usual.
TEST_F(StoreRun, ASecondGameOnALockedStoreIsRefusedAndTheFirstIsUnharmed) {
    Game first(Args(Script({"wait-scene Game", "wait 5", "inventory.pickup 2", "wait 30", "echo ready", "wait 100000"}),
                    dataDir));
    ASSERT_TRUE(first.WaitFor("script: ready")) << first.Text();

    Game second(Args(Script({"wait-scene Game", "echo played", "quit"}), dataDir));
    EXPECT_NE(second.End(), 0) << second.Text();
    EXPECT_NE(second.Text().find("in use by another running game"), std::string::npos) << second.Text();
    EXPECT_EQ(second.Text().find("script: played"), std::string::npos);

    first.Signal(SIGTERM); // a normal quit: the records are written
    EXPECT_EQ(first.End(), 0) << first.Text();
    const auto store = testing_support::StoreFile::Read(dataDir);
    EXPECT_EQ(store.integrity, "ok");
    EXPECT_TRUE(store.rows.count(content::kPlayerInventoryKey));
    EXPECT_TRUE(store.rows.count(content::kWorldItemsKey));
    EXPECT_TRUE(DefaultStoreUntouched());
}

// A balance stored beyond the wallets' 32 bits is damage, not a wrapped negative balance: kept under
// the backup key, and the wallet starts from its default.
TEST_F(StoreRun, ABalanceOutside32BitsIsKeptAsDamage) {
    const std::string key = content::kMoneyBalanceKey;
    WriteStore(dataDir, "INSERT INTO prefs VALUES('" + key + "', 0, 3000000000)");
    Game game(Args(Script({"wait-scene Game", "buy", "quit"}), dataDir));
    EXPECT_EQ(game.End(), 0) << game.Text();
    EXPECT_NE(game.Text().find("outside the 32-bit range"), std::string::npos) << game.Text();
    EXPECT_NE(game.Text().find("could not buy"), std::string::npos) << "a balance of 0, not -1294967296";
    const auto store = testing_support::StoreFile::Read(dataDir);
    EXPECT_EQ(store.rows.at(key + ".unreadable"), "3000000000");
}

} // namespace
