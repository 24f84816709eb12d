// The weighted pick of every random table of the world: weights relative to the candidates'
// total, ties to the earlier entry, per-entry caps against an already-used list, and the
// "Chance out of range!" fallback.
#include "game/items/ItemConfig.h"
#include "game/world/GameObjectsProbabilities.h"
#include "game/world/ItemsProbabilities.h"
#include "game/journey/NightTypesProbabilities.h"
#include "game/world/NumberProbabilities.h"
#include "tests/game/world/WorldFixture.h"
#include "content/Content.h"

#include <cctype>
#include <optional>
#include <vector>

namespace world_tests {
namespace {

using game::BaseProbability;
using game::NumberProbabilities;

// An unset limit means uncapped, which is different from a limit of 0: that one excludes the entry
// as soon as a used list is given.
struct Entry {
    float weight;
    int target;
    std::optional<int> limit = std::nullopt; // capped when set
};

// One row of the table below. An absent used list and an empty one are different cases, because
// they lead to different GetRandom overloads.
struct PickCase {
    const char* name;
    std::vector<Entry> entries;
    std::optional<std::vector<int>> used; // absent: no caps apply
    // The random draw from 0 to 1 that the pick will receive.
    float v;
    // The target of the expected entry, not its index. The last row has a first entry with target
    // 4 to tell the two apart.
    int expected;
    bool warns = false;
};

// Targets 1, 2, 3 stand for entries A, B, C.
const PickCase kPickCases[] = {
    {"A30 B30 C40 at 0.3 is A (ties go to the earlier entry)", {{30, 1}, {30, 2}, {40, 3}}, {}, 0.3f, 1},
    {"A30 B30 C40 just above 0.3 is B", {{30, 1}, {30, 2}, {40, 3}}, {}, 0.30001f, 2},
    {"A30 B30 C40 at 1 is C", {{30, 1}, {30, 2}, {40, 3}}, {}, 1.0f, 3},
    {"A30 B30 C40 at 0 is A", {{30, 1}, {30, 2}, {40, 3}}, {}, 0.0f, 1},
    {"a first entry of weight 0 is picked only at 0", {{0, 1}, {50, 2}}, {}, 0.0f, 1},
    {"a first entry of weight 0 is passed over above 0", {{0, 1}, {50, 2}}, {}, 0.001f, 2},
    {"a middle entry of weight 0 loses its tie to the earlier one", {{50, 1}, {0, 2}, {50, 3}}, {}, 0.5f, 1},
    {"weights need not sum to 100: A20 B20 at 0.5 is A", {{20, 1}, {20, 2}}, {}, 0.5f, 1},
    {"weights need not sum to 100: A20 B20 at 0.51 is B", {{20, 1}, {20, 2}}, {}, 0.51f, 2},
    {"a capped entry already used is left out", {{50, 1, 1}, {50, 2}}, std::vector<int>{1}, 0.1f, 2},
    {"without a used list caps do not apply", {{50, 1, 1}, {50, 2}}, {}, 0.5f, 1},
    {"a cap not yet reached keeps the entry", {{50, 1, 2}, {50, 2}}, std::vector<int>{1}, 0.1f, 1},
    {"uses of other targets do not count against a cap",
     {{50, 1, 1}, {50, 2}},
     std::vector<int>{2, 2, 3},
     0.1f,
     1},
    {"a cap of 0 removes the entry whenever a list is given",
     {{50, 1, 0}, {50, 2}},
     std::vector<int>{},
     0.1f,
     2},
    {"the removed share goes to the others: B half",
     {{20, 1, 1}, {40, 2}, {40, 3}},
     std::vector<int>{1},
     0.5f,
     2},
    {"the removed share goes to the others: C the rest",
     {{20, 1, 1}, {40, 2}, {40, 3}},
     std::vector<int>{1},
     0.51f,
     3},
    {"no candidate left: warning, and the capped first entry anyway",
     {{10, 1, 1}},
     std::vector<int>{1},
     0.2f,
     1,
     true},
    {"every candidate capped: the first entry of the whole list",
     {{10, 1, 1}, {10, 2, 1}},
     std::vector<int>{1, 2},
     0.9f,
     1,
     true},
    {"all weights 0: warning and the first entry", {{0, 1}, {0, 2}}, {}, 0.5f, 1, true},
    {"all weights 0 even at v 0: warning and the first entry", {{0, 4}, {0, 2}}, {}, 0.0f, 4, true},
};

// WorldFixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class WeightedPick : public WorldFixture, public ::testing::WithParamInterface<PickCase> {};

// The pick is the first candidate whose running share of the total weight reaches the draw. For
// A20 B20 the shares are 0.5 and 1, so 0.5 gives A and 0.51 gives B. Capped entries leave the
// total first: with A20 out, B40 and C40 share 80, so B ends at 0.5 and 0.51 gives C, where a
// total of 100 would still give B.
TEST_P(WeightedPick, PicksTheExpectedEntry) {
    const PickCase& c = GetParam();
    auto* table = MakeTable<NumberProbabilities>("Pick");
    for (const Entry& e : c.entries) {
        BaseProbability<int> p;
        p.Probability = e.weight;
        p.ProbabilityTarget = e.target;
        // The flag, not the number, decides whether a cap applies. The 0 stored next to an unset
        // flag must be ignored, or every uncapped entry would vanish once a used list is passed.
        p.IsNumberLimited = e.limit.has_value();
        p.NumberLimit = e.limit.value_or(0);
        table->ProbabilitiesList.push_back(p);
    }
    engine::Random::QueueValues({c.v});
    // An empty list still takes the overload with caps, which is what lets a cap of 0 remove its
    // entry with nothing used so far.
    const int picked = c.used ? table->GetRandom(*c.used) : table->GetRandom();
    EXPECT_EQ(picked, c.expected);
    // The count is checked in the ordinary rows too, so a correct pick that also warns still
    // fails.
    EXPECT_EQ(Warnings("Chance out of range!"), c.warns ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, WeightedPick, ::testing::ValuesIn(kPickCases),
                         [](const ::testing::TestParamInfo<PickCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest does not accept spaces or punctuation in parameter
                             // names, so they become underscores. Names must also stay unique
                             // after this, so two rows may not differ in punctuation alone. The
                             // cast matters because isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

class WeightedTables : public WorldFixture {};

TEST_F(WeightedTables, AnEmptyTableWarnsAndGivesTheDefaultInsteadOfReadingPastItsEnd) {
    auto* table = MakeTable<game::GameObjectsProbabilities>("Empty");
    EXPECT_TRUE(table->GetRandom().empty());
    EXPECT_TRUE(table->GetRandom(std::vector<engine::TemplateRef>{}).empty());
    // One warning from each overload.
    EXPECT_EQ(Warnings("Chance out of range!"), 2u);
}

TEST_F(WeightedTables, ItemCapsCountTheSameKindObjectNotAKindWithTheSameId) {
    auto* a = engine::AssetDatabase::Create<game::ItemConfig>("Tests/KindA");
    auto* twin = engine::AssetDatabase::Create<game::ItemConfig>("Tests/KindATwin");
    auto* b = engine::AssetDatabase::Create<game::ItemConfig>("Tests/KindB");
    // The two kinds are separate objects with equal IDs, so a comparison by ID would count the
    // twin against the cap of a.
    a->ID = twin->ID = "same-id";
    b->ID = "b";
    auto* table = MakeTable<game::ItemsProbabilities>("Items");
    table->ProbabilitiesList = {{50, a, true, 1}, {50, b, false, 0}};

    // While a is a candidate its share runs up to 0.5, so 0.1 picks it. Once a itself has been
    // used, b holds the whole range and the same draw gives b.
    engine::Random::QueueValues({0.1f, 0.1f});
    EXPECT_EQ(table->GetRandom(std::vector<game::ItemConfig*>{twin}), a);
    EXPECT_EQ(table->GetRandom(std::vector<game::ItemConfig*>{a}), b);
}

TEST_F(WeightedTables, EditingRescalesWeightsAboveOneHundredOnlyUnlessTold) {
    struct Case {
        std::vector<float> weights;
        bool dontClamp;
        std::vector<float> after;
    };
    // Three weights of 60 add up to 180, so each becomes 60 * 100 / 180, about 33.33. A total of
    // 40 is left as it is and is not raised to 100.
    const Case cases[] = {
        {{60, 60, 60}, false, {100.0f / 3, 100.0f / 3, 100.0f / 3}},
        {{60, 60, 60}, true, {60, 60, 60}},
        {{20, 20}, false, {20, 20}},
        {{50, 50}, false, {50, 50}},
        {{100, 0.00001f}, false, {100, 0.00001f}},
    };
    for (const Case& c : cases) {
        auto* table = MakeTable<NumberProbabilities>("Clamp");
        table->dontClampProbabilities = c.dontClamp;
        int target = 0;
        for (float w : c.weights)
            table->ProbabilitiesList.push_back({w, ++target, false, 0});
        // Filling the list does not rescale anything; that happens in this call, so the flag has
        // to be set before it.
        table->OnValidate();
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_NEAR(table->ProbabilitiesList[i].Probability, c.after[i], 1e-4f) << "entry " << i;
    }
}

TEST_F(WeightedTables, TwentyTwentyStillPicksEachWithOneHalf) {
    auto* table = MakeTable<NumberProbabilities>("Half");
    table->ProbabilitiesList = {{20, 1, false, 0}, {20, 2, false, 0}};
    // The fixed seed makes the result repeatable. For 4000 even picks the standard deviation of
    // the share is about 0.008, so the tolerance of 0.03 is wide enough for chance but would catch
    // a pick scaled to 100 instead of 40, which would favour one entry.
    engine::Random::InitState(77);
    int ones = 0;
    for (int i = 0; i < 4000; ++i)
        ones += table->GetRandom() == 1;
    EXPECT_NEAR(ones / 4000.0, 0.5, 0.03);
}

class WeightedTableAssets : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Done after the base setup and before any test body, since the tests load tables by the
        // type name in their JSON.
        content::RegisterAll();
    }
};

TEST_F(WeightedTableAssets, TablesReadTheirEntriesFromJsonForEveryTargetKind) {
    auto* numbers = engine::AssetDatabase::LoadFromText("Tests/Json/Numbers", R"({
        "type": "NumberProbabilities",
        "ProbabilitiesList": [
            {"Probability": 70, "ProbabilityTarget": 2},
            {"Probability": 30, "ProbabilityTarget": 5, "IsNumberLimited": true, "NumberLimit": 1}
        ]})");
    // The cast checks that the "type" text chose the right class. It gives null otherwise, so the
    // assertion must come before the first access.
    auto* n = dynamic_cast<NumberProbabilities*>(numbers);
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->ProbabilitiesList.size(), 2u);
    EXPECT_EQ(n->ProbabilitiesList[1].ProbabilityTarget, 5);
    EXPECT_TRUE(n->ProbabilitiesList[1].IsNumberLimited);
    EXPECT_EQ(n->ProbabilitiesList[1].NumberLimit, 1);
    // The JSON leaves this field out, so it keeps its default.
    EXPECT_FALSE(n->dontClampProbabilities);

    auto* objects = dynamic_cast<game::GameObjectsProbabilities*>(engine::AssetDatabase::LoadFromText(
        "Tests/Json/Objects",
        R"({"type": "GameObjectsProbabilities", "dontClampProbabilities": true,
            "ProbabilitiesList": [{"Probability": 100, "ProbabilityTarget": "Test.A"}]})"));
    ASSERT_NE(objects, nullptr);
    // The target was written as plain text and arrives as a template reference. With one entry no
    // draw needs to be queued.
    EXPECT_EQ(objects->GetRandom().name, "Test.A");
    EXPECT_TRUE(objects->dontClampProbabilities);

    auto* nights = dynamic_cast<game::NightTypesProbabilities*>(
        engine::AssetDatabase::LoadFromText("Tests/Json/Nights", R"({"type": "NightTypesProbabilities",
            "ProbabilitiesList": [{"Probability": 0, "ProbabilityTarget": 0}, {"Probability": 10, "ProbabilityTarget": 2}]})"));
    ASSERT_NE(nights, nullptr);
    // The first entry has weight 0, so its share ends at 0 and a draw of 0.5 passes over it to the
    // second, whose target is the number 2.
    engine::Random::QueueValues({0.5f});
    EXPECT_EQ(nights->GetRandom(), game::NightType::BloodMoon);
}

TEST_F(WeightedTableAssets, ATableWithoutEntriesIsRefusedAtLoadNamingItsFileAndField) {
    // An empty list and a missing one must be refused alike.
    for (const char* json : {R"({"type": "NumberProbabilities", "ProbabilitiesList": []})",
                             R"({"type": "GameObjectsProbabilities"})"}) {
        // Both rounds use the same asset name, so messages from the first could otherwise satisfy
        // the checks of the second.
        engine::Log::Clear();
        EXPECT_EQ(engine::AssetDatabase::LoadFromText("Tests/Json/EmptyTable", json), nullptr) << json;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Tests/Json/EmptyTable")) << json;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "ProbabilitiesList")) << json;
    }
}

} // namespace
} // namespace world_tests
