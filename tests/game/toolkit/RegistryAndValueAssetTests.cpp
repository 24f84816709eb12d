/*
 * Tests two kinds of shared toolkit state: static registries of components, and assets that hold a
 * value, a tag or a per-level formula. The registry tests register components made by the fixture,
 * then read back the static list and count update events. The asset tests create assets in code or
 * load them from JSON text through the asset database, then read the resulting value. Registry
 * lists outlive a test, so those tests separate themselves by element type, while the asset
 * fixture clears the database's cache on teardown.
 */
#include "game/toolkit/FloatContainer.h"
#include "game/toolkit/FloatValueConfig.h"
#include "game/toolkit/IntContainer.h"
#include "game/toolkit/IntValueConfig.h"
#include "game/toolkit/ScriptableType.h"
#include "game/toolkit/StaticObjectsRegistry.h"
#include "game/toolkit/FloatValueMultiplier.h"
#include "game/toolkit/GameAssets.h"
#include "tests/game/toolkit/GameFixture.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

using namespace game;
using testing_support::CallLog;

namespace {

// Each test has element types of its own (the lists are application-wide and never cleared).
template <int N> struct Processor : engine::Behaviour {};
template <int N> struct Area : engine::Behaviour {};

class RegistryTest : public game_tests::GameFixture {};

// Of the four Register calls only the first p and q change the list, so the count is 2. Removing
// null or an unlisted component leaves it at 2, and removing p makes it 3.
TEST_F(RegistryTest, DuplicatesAndNullsAreIgnoredAndNotAnnounced) {
    using P = Processor<1>;
    using Registry = StaticObjectsRegistry<P>;
    int updates = 0;
    Registry::OnRegistryUpdatedEvent.AddListener([&] { ++updates; });
    auto* p = Make("P")->AddComponent<P>();
    auto* q = Make("Q")->AddComponent<P>();

    Registry::Register(p);
    Registry::Register(p);
    Registry::Register(nullptr);
    Registry::Register(q);
    EXPECT_EQ(updates, 2);
    ASSERT_EQ(Registry::GetObjectsList().size(), 2u);
    EXPECT_EQ(Registry::GetObjectsList()[0].Get(), p) << "registration order";

    Registry::UnRegister(nullptr);
    Registry::UnRegister(Make("R")->AddComponent<P>());
    EXPECT_EQ(updates, 2);
    Registry::UnRegister(p);
    EXPECT_EQ(updates, 3);
    ASSERT_EQ(Registry::GetObjectsList().size(), 1u);
    EXPECT_EQ(Registry::GetObjectsList()[0].Get(), q);
    // The event is static and its listener captures the local counter by reference, so the
    // listener has to go before the counter does.
    Registry::OnRegistryUpdatedEvent.RemoveAllListeners();
}

TEST_F(RegistryTest, EachElementTypeHasItsOwnList) {
    using P = Processor<2>;
    using A = Area<2>;
    // These local classes add nothing of their own and inherit the static members of their base.
    // Two classes over the same element type are therefore two names for one list.
    class DamageProcessors : public StaticObjectsRegistry<P> {};
    class MoreDamageProcessors : public StaticObjectsRegistry<P> {};
    class AvoidAreas : public StaticObjectsRegistry<A> {};
    auto* p = Make("P")->AddComponent<P>();
    auto* a = Make("A")->AddComponent<A>();
    MoreDamageProcessors::Register(p);
    AvoidAreas::Register(a);
    // Nothing was registered through this class; the one entry came in through
    // MoreDamageProcessors.
    EXPECT_EQ(DamageProcessors::GetObjectsList().size(), 1u) << "same element type, same list";
    ASSERT_EQ(AvoidAreas::GetObjectsList().size(), 1u);
    EXPECT_EQ(AvoidAreas::GetObjectsList()[0].Get(), a);
}

// A destroyed component keeps its slot and reads as null, so code that walks a registry must check
// each entry. Indexes of later entries do not shift.
TEST_F(RegistryTest, DestroyedEntriesStayListedAndReadAsNone) {
    using P = Processor<3>;
    using Registry = StaticObjectsRegistry<P>;
    auto* p = Make("P")->AddComponent<P>();
    auto* q = Make("Q")->AddComponent<P>();
    Registry::Register(p);
    Registry::Register(q);
    engine::Object::Destroy(p->gameObject());
    Frame();
    // Held by reference, so the size check at the end sees the later registration without fetching
    // the list again: the dead entry, q and the new one make 3.
    const auto& list = Registry::GetObjectsList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Get(), nullptr);
    EXPECT_EQ(list[1].Get(), q);
    // A newer object is never mistaken for the dead entry.
    Registry::Register(Make("New")->AddComponent<P>());
    EXPECT_EQ(list.size(), 3u);
}

// Registers the asset types once the base fixture is up, because the JSON tests name their type as
// text. On teardown the cache is cleared before the base goes, so assets stored under a test's
// names do not reach the next test.
class ValueAssetTest : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::RegisterAssetTypes();
    }
    void TearDown() override {
        engine::AssetDatabase::ClearCache();
        GameFixture::TearDown();
    }
};

// Setting 6 twice notifies twice, so listeners cannot take a call as proof that the value differs
// from the last one.
TEST_F(ValueAssetTest, SetValueNotifiesEveryTimeValuedListenersFirst) {
    auto* size = engine::AssetDatabase::Create<IntContainer>("Test/InventorySize");
    CallLog log;
    // Added before the listener that takes the value, yet expected after it: the order comes from
    // the two events, not from the order of adding.
    size->OnValueChangedNoData.AddListener([&] { log.Add("changed"); });
    size->OnValueChanged.AddListener([&](int v) { log.Add("value " + std::to_string(v)); });
    size->SetValue(6);
    size->SetValue(6);
    EXPECT_EQ(log.Joined(), "value 6 changed value 6 changed");
    EXPECT_EQ(size->GetValue(), 6);
}

TEST_F(ValueAssetTest, ContainersAndTagsLoadFromJson) {
    auto* capacity = dynamic_cast<FloatContainer*>(
        engine::AssetDatabase::LoadFromText("Test/Capacity", R"({"type": "FloatContainer", "value": 2.5})"));
    ASSERT_NE(capacity, nullptr);
    EXPECT_FLOAT_EQ(capacity->GetValue(), 2.5f);

    auto* tag = dynamic_cast<ScriptableType*>(
        engine::AssetDatabase::LoadFromText("Test/Tag", R"({"type": "ScriptableType", "typeName": "Key"})"));
    // Loads by name what LoadFromText has just stored, so an asset built from text is found later
    // under the path it was given.
    auto* same = engine::AssetDatabase::Load<ScriptableType>("Test/Tag");
    auto* twin = dynamic_cast<ScriptableType*>(
        engine::AssetDatabase::LoadFromText("Test/Twin", R"({"type": "ScriptableType", "typeName": "Key"})"));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->GetTypeName(), "Key");
    EXPECT_EQ(tag, same) << "one shared object per asset";
    EXPECT_NE(tag, twin) << "tags compare by identity, not by name";
}

TEST_F(ValueAssetTest, LevelConfigs) {
    FloatValueConfig linear;
    linear.startValue = 2.0f;
    linear.increasePerLevel = 0.5f;
    linear.addLevel = 1;
    // The step is multiplied by the level plus addLevel: 2.0 + 0.5 * (1 + 1) = 3.0.
    EXPECT_FLOAT_EQ(linear.GetValueForLevel(1), 3.0f);

    IntValueConfig curved;
    curved.startValue = 10;
    curved.useCurve = true;
    curved.curve = engine::AnimationCurve::Constant(0.0f, 10.0f, -1.7f);
    // The curve value is truncated before it is added: -1.7 becomes -1, and 10 - 1 = 9. Truncating
    // the sum of 8.3 instead would give 8.
    EXPECT_EQ(curved.GetValueForLevel(3), 9) << "-1.7 truncates toward zero";
    FloatValueConfig curvedFloat;
    curvedFloat.useCurve = true;
    curvedFloat.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 5.0f);
    curvedFloat.addLevel = 2;
    // The curve is read at level 2 + 2 = 4, where a line from (0, 0) to (10, 5) gives 2.0.
    EXPECT_FLOAT_EQ(curvedFloat.GetValueForLevel(2), 2.0f);
}

// The two level configs read the same fields, each under its own type name; they part only
// where their value types do: the integer one truncates its curve and refuses a fractional step.
TEST_F(ValueAssetTest, LevelConfigsLoadUnderTheirOwnTypesAndKeepTheirValueTypes) {
    // The tail of a JSON object, closing brace included. Each load below puts its own type name in
    // front, so both configs read identical fields.
    const std::string fields = R"("startValue": 10, "increasePerLevel": 2, "useCurve": true,
                                  "curve": [[0, -1.7], [10, -1.7]], "addLevel": 1})";
    auto* whole = dynamic_cast<IntValueConfig*>(
        engine::AssetDatabase::LoadFromText("Test/IntLevels", R"({"type": "IntValueConfig", )" + fields));
    auto* real = dynamic_cast<FloatValueConfig*>(
        engine::AssetDatabase::LoadFromText("Test/FloatLevels", R"({"type": "FloatValueConfig", )" + fields));
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(whole->GetValueForLevel(2), 9) << "-1.7 at level 3 truncates toward zero";
    EXPECT_FLOAT_EQ(real->GetValueForLevel(2), 8.3f);
    whole->useCurve = false;
    real->useCurve = false;
    // Without the curve the step applies again: 10 + 2 * (2 + 1) = 16, the same for both types.
    EXPECT_EQ(whole->GetValueForLevel(2), 16);
    EXPECT_FLOAT_EQ(real->GetValueForLevel(2), 16.0f);
    // The asset exists under this name, but asking for it as another type gives null instead of a
    // conversion.
    EXPECT_EQ(engine::AssetDatabase::Load<FloatValueConfig>("Test/IntLevels"), nullptr)
        << "not the other type";

    // A fractional step makes the whole load fail, rather than being cut to 0 and leaving a config
    // that never grows.
    EXPECT_EQ(engine::AssetDatabase::LoadFromText("Test/HalfStepInt",
                                                  R"({"type": "IntValueConfig", "increasePerLevel": 0.5})"),
              nullptr);
    auto* half = dynamic_cast<FloatValueConfig*>(engine::AssetDatabase::LoadFromText(
        "Test/HalfStepFloat", R"({"type": "FloatValueConfig", "increasePerLevel": 0.5})"));
    ASSERT_NE(half, nullptr);
    EXPECT_FLOAT_EQ(half->GetValueForLevel(3), 1.5f);
}

// Until a container is given the input passes through unchanged. SetMultiplier reads 3 at the time
// of the call, so raising the container to 5 afterwards still gives 2 * 3 = 6, not 10.
TEST_F(ValueAssetTest, MultiplierCopiesTheContainerValueOnce) {
    auto* container = engine::AssetDatabase::Create<FloatContainer>("Test/Multiplier");
    container->SetValue(3.0f);
    auto* m = Make("M")->AddComponent<FloatValueMultiplier>();
    EXPECT_FLOAT_EQ(m->ProcessValue(2.0f), 2.0f);
    m->SetMultiplier(container);
    container->SetValue(5.0f);
    EXPECT_FLOAT_EQ(m->ProcessValue(2.0f), 6.0f);
}

} // namespace
