/*
 * Checks the toolkit's free-standing helpers and the ray built from RayCastSettings, mostly by
 * comparing results with small tables of inputs and expected outputs. Random helpers are called
 * many times, so that their range or their exclusions show in the collected results. Helpers that
 * work on game objects get live, destroyed and null entries, with a frame run after a destruction
 * before the result is read. Warnings are read from the engine's log, which is cleared where a
 * later count must start from zero.
 */
#include "game/toolkit/RayCastSettings.h"
#include "game/toolkit/StaticFunctions.h"
#include "tests/game/toolkit/GameFixture.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace game;
using SF = StaticFunctions;

namespace {

class StaticFunctionsTest : public game_tests::GameFixture {};

TEST_F(StaticFunctionsTest, BooleanNumberMapsTable) {
    struct Case {
        const char* name;
        std::function<int(bool)> map;
        int forTrue, forFalse;
    };
    const Case maps[] = {
        {"T1F_1", SF::T1F_1, 1, -1},
        {"T_1F1", SF::T_1F1, -1, 1},
        {"T1F0", SF::T1F0, 1, 0},
        {"T0F1", SF::T0F1, 0, 1},
    };
    for (auto& c : maps) {
        EXPECT_EQ(c.map(true), c.forTrue) << c.name;
        EXPECT_EQ(c.map(false), c.forFalse) << c.name;
    }
    struct Reverse {
        const char* name;
        // A reverse map is true for a single integer: T0F1Reversed gives true for 0 and false for
        // -1, 1 and 2.
        std::function<bool(int)> map;
        int trueFor;
    };
    const Reverse reverses[] = {
        {"T1F_1Reversed", SF::T1F_1Reversed, 1},
        {"T_1F1Reversed", SF::T_1F1Reversed, -1},
        {"T1F0Reversed", SF::T1F0Reversed, 1},
        {"T0F1Reversed", SF::T0F1Reversed, 0},
    };
    // The value 2 is produced by none of the forward maps, so it pins down that unmapped input
    // reads as false instead of being treated as nonzero and therefore true.
    for (auto& r : reverses)
        for (int v : {-1, 0, 1, 2})
            EXPECT_EQ(r.map(v), v == r.trueFor) << r.name << "(" << v << ")";
}

TEST_F(StaticFunctionsTest, VectorFlatteningTable) {
    const glm::vec3 v(1, 2, 3);
    EXPECT_EQ(SF::Vector2ToVector3XZ({4, 5}), glm::vec3(4, 0, 5));
    // The inversed form swaps the two inputs: {4, 5} puts 5 on x and 4 on z.
    EXPECT_EQ(SF::Vector2ToVector3XZInversed({4, 5}), glm::vec3(5, 0, 4));
    EXPECT_EQ(SF::Vector3XZToVector2(v), glm::vec2(1, 3));
    EXPECT_EQ(SF::Vector3ToFlat(v), glm::vec3(1, 0, 3));
    EXPECT_EQ(SF::XZero(v), glm::vec3(0, 2, 3));
    EXPECT_EQ(SF::YZero(v), glm::vec3(1, 0, 3));
    EXPECT_EQ(SF::ZZero(v), glm::vec3(1, 2, 0));
    EXPECT_EQ(SF::XZZero(v), glm::vec3(0, 2, 0));
    // The differences are 3 on x and 4 on z, which gives 5; the 15 units of height between the
    // points must not count.
    EXPECT_FLOAT_EQ(SF::XZDistance({0, 10, 0}, {3, -5, 4}), 5.0f);
}

TEST_F(StaticFunctionsTest, IntegerRangeIncludesBothEnds) {
    std::map<int, int> seen;
    // 3000 draws over three values average 1000 each. The floor of 800 below leaves room for
    // chance, while a range that left out 5 would already fail the size check.
    for (int i = 0; i < 3000; ++i)
        ++seen[SF::GetRandomValue(glm::ivec2(3, 5))];
    ASSERT_EQ(seen.size(), 3u);
    for (int v : {3, 4, 5})
        EXPECT_GT(seen[v], 800) << v;
    // Equal ends are a valid range holding one value, so the result is fixed.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(SF::GetRandomValue(glm::ivec2(4, 4)), 4);
    for (int i = 0; i < 100; ++i) {
        float f = SF::GetRandomValue(glm::vec2(1.5f, 2.0f));
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.0f);
    }
}

TEST_F(StaticFunctionsTest, RandomElementExclusions) {
    auto* a = Make("A");
    auto* b = Make("B");
    auto* c = Make("C");
    std::vector<engine::GameObject*> twiceA = {a, b, a};
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(SF::GetRandomElement(twiceA, a), b) << "every occurrence is excluded";

    std::vector<engine::GameObject*> all = {a, b, c};
    std::set<engine::GameObject*> picks;
    for (int i = 0; i < 60; ++i)
        picks.insert(SF::GetRandomElement(all, std::vector<engine::GameObject*>{a, c}));
    // With a and c excluded, b is the single element left, whatever the random draw.
    EXPECT_EQ(picks, std::set<engine::GameObject*>{b});
    // The set still holds b from the loop above, so reaching a size of 3 shows that unrestricted
    // draws also returned a and c.
    for (int i = 0; i < 60; ++i)
        picks.insert(SF::GetRandomElement(all));
    EXPECT_EQ(picks.size(), 3u);

    std::vector<std::string> names = {"idle", "wave"};
    EXPECT_EQ(SF::GetRandomElementComparable(names, std::string("idle")), "wave");
}

TEST_F(StaticFunctionsTest, RandomElementWithNothingEligibleGivesNoneAndLogs) {
    auto* a = Make("A");
    std::vector<engine::GameObject*> empty;
    EXPECT_EQ(SF::GetRandomElement(empty), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "GetRandomElement"));

    // Drops the warning from the empty list, so the count of 2 below belongs to the two draws
    // whose candidates were all excluded, one for each overload.
    engine::Log::Clear();
    std::vector<engine::GameObject*> onlyA = {a, a};
    EXPECT_EQ(SF::GetRandomElement(onlyA, a), nullptr);
    EXPECT_EQ(SF::GetRandomElement(onlyA, std::vector<engine::GameObject*>{a}), nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 2u);
    std::vector<std::string> noNames;
    EXPECT_EQ(SF::GetRandomElement(noNames), "");
}

TEST_F(StaticFunctionsTest, DecibelConversions) {
    // The expected value is 20 * log10(0.5), about -6.0206.
    EXPECT_NEAR(SF::VolumePercentInDecibel(0.5f), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(SF::VolumePercentInDecibel(1.0f), 0.0f);
    // The logarithm of zero is minus infinity, and the helper passes it on without clamping, so
    // callers must be ready for a value that is not finite.
    EXPECT_TRUE(std::isinf(SF::VolumePercentInDecibel(0.0f)) && SF::VolumePercentInDecibel(0.0f) < 0);
    EXPECT_FLOAT_EQ(SF::InverseVolumePercentInDecibel(0.0f), 1.0f);
    EXPECT_NEAR(SF::InverseVolumePercentInDecibel(SF::VolumePercentInDecibel(0.3f)), 0.3f, 1e-6f);
    // The second argument takes the place of the factor 20: 10 * log10(0.1) is -10.
    EXPECT_NEAR(SF::VolumePercentInDecibel(0.1f, 10.0f), -10.0f, 1e-5f);
}

TEST_F(StaticFunctionsTest, ClampTestsTheMinimumFirst) {
    struct Case {
        int input, min, max, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 5},
        {-1, 0, 10, 0},
        {11, 0, 10, 10},
        // Minimum above maximum: below the minimum gives it, everything else the maximum.
        {1, 5, 2, 5},
        {4, 5, 2, 5},
        {5, 5, 2, 2},
        {7, 5, 2, 2},
    };
    for (auto& c : cases) {
        EXPECT_EQ(SF::Clamp(c.input, c.min, c.max), c.expected)
            << c.input << " in " << c.min << ".." << c.max;
        // The float version must agree with the integer one on the same rows, including those
        // where the minimum lies above the maximum.
        EXPECT_FLOAT_EQ(SF::Clamp(float(c.input), float(c.min), float(c.max)), float(c.expected));
    }
    EXPECT_FLOAT_EQ(SF::ClampTo01(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(SF::ClampTo01(0.4f), 0.4f);
    EXPECT_FLOAT_EQ(SF::ClampTo01(1.5f), 1.0f);
}

TEST_F(StaticFunctionsTest, IncludesTestsTheLayerModulo32) {
    EXPECT_TRUE(SF::Includes(0b10, 1));
    // 33 modulo 32 is 1, so this tests the same bit as the line above.
    EXPECT_TRUE(SF::Includes(0b10, 33));
    EXPECT_FALSE(SF::Includes(0b10, 2));
    // Bit 31 is the sign bit of an int, so the mask is negative here; the test must look at the
    // bit and not at whether the result is above zero.
    EXPECT_TRUE(SF::Includes(static_cast<int>(0x80000000u), 31));
}

TEST_F(StaticFunctionsTest, SetActiveSkipsMissingAndDestroyedEntries) {
    auto* a = Make("A");
    auto* gone = Make("Gone");
    auto* c = Make("C");
    std::vector<engine::Ref<engine::GameObject>> list = {a, gone, nullptr, c};
    engine::Object::Destroy(gone);
    // Runs a frame so that the destruction has taken effect and the list's reference to the object
    // reads as missing.
    Frame();
    SF::SetActive(list, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(c->activeSelf());

    // Index 3 counts the destroyed and null entries too, so it means c. The entry at the index
    // gets the given value and the others get its opposite, which leaves a inactive.
    SF::SetActiveOnlyIndex(list, 3, true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    // No entry has index 9, so both remaining objects get the opposite of false and become active.
    SF::SetActiveOnlyIndex(list, 9, false);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(c->activeSelf());
}

struct Marker : engine::Behaviour {};

TEST_F(StaticFunctionsTest, NotNullTryGetComponentOnADestroyedTarget) {
    auto* go = Make("Target");
    go->AddComponent<Marker>();
    engine::Ref<engine::GameObject> ref(go);
    Marker* found = nullptr;
    EXPECT_TRUE(SF::NotNullTryGetComponent(ref, found));
    EXPECT_NE(found, nullptr);

    engine::Object::Destroy(go);
    Frame();
    EXPECT_FALSE(SF::NotNullTryGetComponent(ref, found));
    EXPECT_EQ(found, nullptr);
    // An invalid non-null pointer shows that a failed lookup overwrites the output with null. It
    // is compared but must never be dereferenced.
    found = reinterpret_cast<Marker*>(0x1);
    EXPECT_FALSE(SF::NotNullTryGetComponent(static_cast<engine::GameObject*>(nullptr), found));
    EXPECT_EQ(found, nullptr);

    auto* parent = Make("Parent");
    parent->AddComponent<Marker>();
    Marker* inParent = nullptr;
    // Plain has no Marker of its own, so the lookup can succeed just by climbing to Parent.
    auto* plain = Make("Plain", parent->transform())->AddComponent<engine::Behaviour>();
    EXPECT_TRUE(SF::NotNullTryGetComponentInParent(plain, inParent));
    EXPECT_EQ(inParent, parent->GetComponent<Marker>());
}

struct Record {
    int count = 0;
    std::vector<std::string> names;
    float notListed = 0;
    // This list decides what a copy carries: a member left out keeps its default in the copy, as
    // notListed does with 0 where the original holds 9.
    void Fields(engine::AssetFields& f) {
        f.Field("count", count);
        f.Field("names", names);
    }
};

TEST_F(StaticFunctionsTest, CopyThroughJsonCopiesListedFieldsDeeply) {
    Record original{3, {"a", "b"}, 9.0f};
    Record copy = SF::CopyClassThroughJson(original);
    EXPECT_EQ(copy.count, 3);
    EXPECT_EQ(copy.names, original.names);
    EXPECT_EQ(copy.notListed, 0.0f) << "only the listed fields travel";
    // Changing the copy's list and finding the original still at two names shows that the vectors
    // do not share storage.
    copy.names.push_back("c");
    EXPECT_EQ(original.names.size(), 2u);
}

TEST_F(StaticFunctionsTest, LocalizedReturnsTheKey) {
    EXPECT_EQ(SF::Localized("menu.start"), "menu.start");
    EXPECT_EQ(SF::LocalizedIf("menu.start", false), "menu.start");
}

TEST_F(StaticFunctionsTest, RayFromTheOriginTransform) {
    auto* eye = Make("Eye");
    eye->transform()->SetPosition({1, 2, 3});
    // A quarter turn about y points the ray along +x, which shows that the direction follows the
    // transform's rotation as well as its position.
    eye->transform()->SetRotation(engine::Quat::Euler(0, 90, 0));
    RayCastSettings settings;
    settings.originTransform = eye;
    settings.SetDistance(4.0f);
    engine::Ray ray = settings.GetRay();
    EXPECT_EQ(ray.origin, glm::vec3(1, 2, 3));
    EXPECT_NEAR(ray.direction.x, 1.0f, 1e-5f);
    // The direction stays a unit vector although the distance is 4; the distance is kept in the
    // settings and does not scale the ray.
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(settings.GetDistance(), 4.0f);
}

} // namespace
