// The one reset of what lasts a run, and the guard that keeps it whole.
//
// The guard reads the sources: every mutable static in game/ and content/ must be on the list
// beside ResetRunState, either with the call that puts it back or with the reason it is kept. A
// new static, or one moved or renamed, fails here by name until someone decides. Reading the
// sources is chosen over a registration that each static makes of itself: a static that forgot
// to register would leak silently, and forgetting is the very fault this guards against.
#include "content/Content.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/economy/BondsWallet.h"
#include "game/economy/MoneyWallet.h"
#include "game/economy/SellTrigger.h"
#include "game/items/WorldItemObject.h"
#include "game/journey/Locomotive.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/presentation/SettingsManager.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/toolkit/CheatingManger.h"
#include "game/toolkit/GameInputManager.h"
#include "game/toolkit/RunState.h"
#include "game/toolkit/StaticObjectsRegistry.h"
#include "game/world/GlobalDecorationsSpawnAvoidAreasRegistry.h"
#include "tests/game/toolkit/MutableStatics.h"
#include "tests/support/SceneFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using toolkit_tests::FindMutableStatics;

// Keeps the order in which the reader reports the names and drops the line numbers, so a case can
// compare against a plain list.
std::vector<std::string> Names(const std::string& source) {
    std::vector<std::string> out;
    for (auto& s : FindMutableStatics(source))
        out.push_back(s.name);
    return out;
}

// ---- The reader of sources ----

struct ScanCase {
    // Printed when the case fails, as the cases share one assertion.
    const char* what;
    const char* source;
    // The names expected, in the order the source declares them. An empty list means that nothing
    // in the source may be reported.
    std::vector<std::string> found;
};

TEST(MutableStaticsReader, FindsEveryKindOfStaticAndOnlyMutableOnes) {
    // Cases that must report a name stand among near misses that must not, such as a pointer to
    // const, which can be reassigned, beside a const pointer, which cannot. A change to the reader
    // should add both sides here. The lambda case expects the variable that holds the lambda and
    // not the static inside its body.
    const ScanCase cases[] = {
        {"a static data member", "class A { static inline int count = 0; };", {"count"}},
        {"one declared for a definition elsewhere", "struct A { static std::vector<int> list; };", {"list"}},
        {"read-only members",
         R"(class A {
             static constexpr int kMax = 1;
             static inline const bool hooked = Hook();
             static const char* const kName;
             static const std::string& Label();
         };)",
         {}},
        {"a pointer to const can still be moved",
         "class A { static inline const char* label = \"x\"; };",
         {"label"}},
        {"functions, plain and templated",
         R"(class A {
             static int F();
             static A* Instance() { return instance_.Get(); }
             template <class T> static T Pick(const std::vector<T>& from);
             static bool operator==(const A&, const A&);
         };)",
         {}},
        {"a function type inside template arguments",
         "class A { static inline std::function<void(int)> hook; };",
         {"hook"}},
        {"a function pointer", "class A { static inline void (*hook)() = nullptr; };", {"hook"}},
        {"members of each object and locals", "class A { int x = 0; void F() { int y = 0; } };", {}},
        {"after a constructor with braced initialisers",
         "class A { A() : a{1}, b{2} {} static int after; int a, b; };",
         {"after"}},
        {"namespace scope, named and anonymous",
         R"(namespace game { int calls = 0; }
         namespace { const int kMax = 3; std::map<int, int> table = {{1, 2}}; int Helper(); })",
         {"calls", "table"}},
        {"a function-local static",
         "int& Counter() { static int n = 0; static const int k = 1; return n; }",
         {"n"}},
        {"several declarators", "void F() { static Ref<A> a, b; }", {"a", "b"}},
        {"a function-local static with braces",
         "void F() { static std::atomic<int> counter{0}; }",
         {"counter"}},
        {"thread_local and extern blocks",
         "thread_local int scratch; extern \"C\" { int flag; }",
         {"scratch", "flag"}},
        {"comments, strings and directives",
         R"(// static int x;
         /* static int y; */
         #define Z static int z;
         constexpr const char* kText = "static int w;";
         constexpr auto kRaw = R"raw(static int v;)raw";)",
         {}},
        {"a definition outside its class", "int A::count = 0; std::vector<int> A::list;", {}},
        {"enumerations, aliases and forward declarations",
         "enum class E { X = 1, Y }; using V = std::vector<int>; class B; struct C;",
         {}},
        {"a lambda held at namespace scope", "auto f = [] { static int inside; return 0; };", {"f"}},
    };
    // Compares whole vectors, so a missed name, an extra one and a changed order each fail the
    // case.
    for (const ScanCase& c : cases)
        EXPECT_EQ(Names(c.source), c.found) << c.what;
}

// ---- The list beside the reset ----

std::string Read(const std::filesystem::path& p) {
    // A file that cannot be opened yields an empty string, which the scan then treats as a source
    // with no statics.
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds two maps from file to names, one from the sources and one from RunStatics(), and compares
// them in both directions. A name declared but not listed is state that nobody has decided about;
// a name listed but not declared is a stale entry. Failures are added one by one, so a single run
// reports them all.
TEST(RunStatics, EveryMutableStaticOfTheGameIsResetOrKeptOnPurpose) {
    const std::filesystem::path root = STOKER_SOURCE_DIR;
    // file -> names, as the sources declare them and as the list names them (a name may repeat)
    std::map<std::string, std::vector<std::string>> declared, listed;
    std::map<std::string, int> lineOf; // "file:name" -> where it is declared
    for (const char* layer : {"game", "content"})
        for (auto& entry : std::filesystem::recursive_directory_iterator(root / layer)) {
            // Other file types are skipped, so a static kept in a file with another extension
            // would not be seen here.
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            // The path relative to the root, with forward slashes on every platform, is the key
            // that must match the file text in the list, in the form game/toolkit/RunState.cpp.
            const std::string file = entry.path().lexically_relative(root).generic_string();
            for (auto& s : FindMutableStatics(Read(entry.path()))) {
                declared[file].push_back(s.name);
                // emplace keeps the first entry, so when a name repeats within a file the failure
                // message points at its first declaration.
                lineOf.emplace(file + ":" + s.name, s.line);
            }
        }
    for (const game::RunStatic& s : game::RunStatics())
        listed[std::string(s.file)].push_back(std::string(s.name));
    // set_difference needs both ranges sorted. It also counts repeats: a name declared twice and
    // listed once leaves one behind as missing, which is why the names are kept in vectors and not
    // in sets.
    for (auto* names : {&declared, &listed})
        for (auto& [file, list] : *names)
            std::sort(list.begin(), list.end());
    // With nothing declared, the loop below would have nothing to check and could not report a
    // missing name.
    ASSERT_FALSE(declared.empty()) << "no sources found under " << root;

    for (auto& [file, names] : declared) {
        std::vector<std::string> missing;
        // Indexing the other map creates an empty list for a file it does not know, so every
        // static in an unlisted file comes out as missing. The empty entries this adds do no harm
        // in the next loop, as they contain no names that could be stale.
        std::set_difference(names.begin(), names.end(), listed[file].begin(), listed[file].end(),
                            std::back_inserter(missing));
        for (auto& name : missing)
            ADD_FAILURE() << file << ":" << lineOf[file + ":" + name] << ": `" << name
                          << "` is a mutable static that game::ResetRunState neither resets nor keeps "
                             "on purpose. Reset it there, or list it as kept with the reason "
                             "(game/toolkit/RunState.cpp).";
    }
    for (auto& [file, names] : listed) {
        std::vector<std::string> stale;
        // The same comparison with the sides swapped. A static moved to another file fails twice:
        // here under its old file, and above under the new one.
        std::set_difference(names.begin(), names.end(), declared[file].begin(), declared[file].end(),
                            std::back_inserter(stale));
        for (auto& name : stale)
            ADD_FAILURE() << file << ": `" << name
                          << "` is on the run-state list but not declared there any more; move or "
                             "remove its entry in game/toolkit/RunState.cpp.";
    }
}

TEST(RunStatics, EachIsEitherResetOrKeptWithAReason) {
    // The two conditions must differ. An entry with a reset call must have no reason, and one
    // without a call must give a reason, so both "neither" and "both" fail.
    for (const game::RunStatic& s : game::RunStatics())
        EXPECT_NE(s.reset == nullptr, s.keptBecause.empty()) << s.file << ": " << s.name;
}

// ---- The reset itself ----

// A registry entry that never unregisters: once its object is gone it stays listed, reading as
// none, until the run-state reset.
struct Marker : engine::Behaviour {};
using Markers = game::StaticObjectsRegistry<Marker>;

// What lasts a run, as text per item: every static event's listener count, the multipliers and
// bonus records, the registries and the flags.
using RunSnapshot = std::map<std::string, std::string>;

// Turns each item into text so that values of different types fit one map, and two moments can be
// compared with a single equality check that prints the differing entries. Registries are recorded
// by the size of their list, so destroyed objects that are still listed count too. An item added
// here also needs a mark in MarkEverything, or the reset test shows nothing about it.
RunSnapshot TakeSnapshot() {
    // Written through a stream with default formatting, so a true flag becomes "1" and 2.5f
    // becomes "2.5".
    auto text = [](auto v) {
        std::ostringstream s;
        s << v;
        return s.str();
    };
    // References to the live static settings, read afresh on each call.
    const auto& speed = game::PlayerController::MoveSpeedMultiplierConfig;
    const auto& revive = game::PlayerHealth::AutoReviveConfig;
    return {
        {"listeners: settings changed", text(game::SettingsManager::OnSettingsChangedEvent.ListenerCount())},
        {"listeners: settings loaded", text(game::SettingsManager::OnSettingsLoadedEvent.ListenerCount())},
        {"listeners: money", text(game::MoneyWallet::OnBalanceUpdatedEvent.ListenerCount())},
        {"listeners: bonds", text(game::BondsWallet::OnBalanceUpdatedEvent.ListenerCount())},
        {"listeners: input mode", text(game::GameInputManager::OnInputUpdatedEvent.ListenerCount())},
        {"listeners: start control", text(game::Locomotive::OnStartControlEvent.ListenerCount())},
        {"listeners: stop control", text(game::Locomotive::OnStopControlEvent.ListenerCount())},
        {"listeners: world items",
         text(game::StaticObjectsRegistry<game::WorldItemObject>::OnRegistryUpdatedEvent.ListenerCount())},
        {"listeners: avoid areas",
         text(game::GlobalDecorationsSpawnAvoidAreasRegistry::OnRegistryUpdatedEvent.ListenerCount())},
        {"listeners: markers", text(Markers::OnRegistryUpdatedEvent.ListenerCount())},
        {"registry: world items",
         text(game::StaticObjectsRegistry<game::WorldItemObject>::GetObjectsList().size())},
        {"registry: avoid areas",
         text(game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size())},
        {"registry: markers", text(Markers::GetObjectsList().size())},
        {"sale multiplier", text(game::SellTrigger::CostMultiplier())},
        {"speed bonus", text(speed.HasDayMultiplier) + text(speed.DayMultiplier) +
                            text(speed.HasNightsMultiplier) + text(speed.NightMultiplier)},
        {"revival",
         text(revive.CanAutoRevive) + text(revive.MaxReviveTimes) + text(revive.MaxHealthPercentOnRevive)},
        {"developer flag", text(game::CheatingManger::CheatingEnabled())},
        {"desktop input", text(game::GameInputManager::IsPcInput())},
        {"graphics profile", std::string(game::SettingsManager::GraphicsProfileID())},
        {"analytics events", text(engine::AnalyticsSdk::SentEvents().size())},
    };
}

class RunStateTest : public testing_support::SceneFixture {
protected:
    // Content is registered after the base fixture is up and before a test loads the scene by
    // name. Teardown runs the base first and empties the build list last.
    void SetUp() override {
        SceneFixture::SetUp();
        content::RegisterAll();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        engine::SceneManager::ClearBuildList();
    }

    void LoadGame() {
        // A failed ASSERT returns from this helper alone, not from the test that called it.
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
        // Snapshots are taken after the same two frames in both runs, so whatever the scene sets
        // up in its first frames is counted alike.
        Frames(2);
    }

    // A mark on every kind of run state, none of it held by an object of the scene.
    void MarkEverything() {
        // These listeners capture nothing, so they can stay on a static event after the test's own
        // locals are gone. Each adds one to a listener count that the snapshot records.
        game::SettingsManager::OnSettingsChangedEvent.AddListener([] {});
        game::SettingsManager::OnSettingsLoadedEvent.AddListener([] {});
        game::MoneyWallet::OnBalanceUpdatedEvent.AddListener([] {});
        game::BondsWallet::OnBalanceUpdatedEvent.AddListener([] {});
        game::GameInputManager::OnInputUpdatedEvent.AddListener([] {});
        game::Locomotive::OnStartControlEvent.AddListener([] {});
        game::Locomotive::OnStopControlEvent.AddListener([] {});
        game::StaticObjectsRegistry<game::WorldItemObject>::OnRegistryUpdatedEvent.AddListener([] {});
        game::GlobalDecorationsSpawnAvoidAreasRegistry::OnRegistryUpdatedEvent.AddListener([] {});
        Markers::OnRegistryUpdatedEvent.AddListener([] {});
        // Marker has no code to unregister itself, so its entry remains after its object is gone
        // and has to be dropped by the reset.
        Markers::Register(Make("Marker")->AddComponent<Marker>());
        game::SellTrigger::SetCostMultiplier(2.5f);
        game::PlayerController::MoveSpeedMultiplierConfig = {true, 1.5f, true, 2.0f};
        game::PlayerHealth::AutoReviveConfig = {true, 3, 0.5f};
        game::CheatingManger::SetCheatingEnabled(true);
        game::GameInputManager::StartInDesktopMode();
        game::SettingsManager::SetGraphicsProfileID("Low");
        // The snapshot holds the number of sent events, so one more event is enough to show.
        engine::AnalyticsSdk::LogEvent("run_state_mark");
    }
};

// Plays two runs in one process and compares them at two points: with no scene loaded, and just
// after the scene is loaded. The first comparison finds state that the reset forgot; the second
// finds leftovers that show up once a scene builds on them.
TEST_F(RunStateTest, AResetBeforeAndAfterASceneLeavesNothingOfTheFirstRun) {
    constexpr std::uint32_t kSeed = 77; // both runs lay the same land
    // Clears what earlier tests in the same process left behind, so that the launch snapshot is a
    // clean baseline.
    game::ResetRunState();              // as the application starts
    const RunSnapshot atLaunch = TakeSnapshot();
    engine::Random::InitState(kSeed);
    LoadGame();
    const RunSnapshot freshScene = TakeSnapshot();
    MarkEverything();
    // Makes sure that the marks are visible in a snapshot at all; otherwise the equality checks
    // below could pass without testing anything.
    ASSERT_NE(TakeSnapshot(), freshScene);

    // The scene goes before the state is reset, because the next snapshot has to match one taken
    // before any scene was loaded.
    engine::FrameLoop::Reset(); // the run ends: every scene is gone, as at exit
    game::ResetRunState();
    EXPECT_EQ(TakeSnapshot(), atLaunch) << "no listener, multiplier or registry entry of the first run";
    EXPECT_TRUE(Markers::GetObjectsList().empty()) << "the dead marker is dropped, not only unreadable";

    // Seeded again right before loading, as the first run was. The snapshot includes the sizes of
    // the world item and avoid area registries, which must not differ merely because the random
    // sequence had moved on.
    engine::Random::InitState(kSeed);
    LoadGame();
    EXPECT_EQ(TakeSnapshot(), freshScene) << "the second run starts as the first did";
}

// The counterpart of the test above: loading a scene again is not the end of a run, so no reset
// happens and what was marked must still be there.
TEST_F(RunStateTest, ASceneLoadKeepsWhatLastsTheRun) {
    LoadGame();
    // Taken before the second load and compared by address afterwards, so a new wallet created in
    // its place would fail.
    game::MoneyWallet* wallet = game::MoneyWallet::Instance();
    ASSERT_NE(wallet, nullptr);
    MarkEverything();
    int calls = 0;
    // Added after MarkEverything has already switched the profile to "Low", so that change is not
    // counted. The count of 1 at the end comes from the switch to "High" and shows that the reload
    // itself raised no settings event.
    game::SettingsManager::OnSettingsChangedEvent.AddListener([&] { ++calls; });

    LoadGame(); // a restart
    EXPECT_EQ(game::MoneyWallet::Instance(), wallet) << "the app-lifetime wallet survives";
    // Exact comparison is fine here: 2.5 and 1.5 have exact float representations and nothing is
    // computed from them.
    EXPECT_EQ(game::SellTrigger::CostMultiplier(), 2.5f);
    EXPECT_TRUE(game::PlayerHealth::AutoReviveConfig.CanAutoRevive) << "the revival settings survive";
    EXPECT_EQ(game::PlayerController::MoveSpeedMultiplierConfig.DayMultiplier, 1.5f);
    // Counts entries rather than living objects, so the marker is still included if its object
    // went away with the first scene.
    EXPECT_EQ(Markers::GetObjectsList().size(), 1u) << "the registries survive";
    EXPECT_EQ(game::SettingsManager::GraphicsProfileID(), "Low");
    game::SettingsManager::SetGraphicsProfileID("High");
    EXPECT_EQ(calls, 1) << "a listener of a static event stays";
}

} // namespace
