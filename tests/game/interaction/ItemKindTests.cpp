/*
 * Checks item kinds, their instances, the look-up by ID, the save records and the validation of
 * asset files. Test kinds are placed under the same resource folder that the look-up table reads,
 * so they are found exactly as authored ones are. The table and the asset cache are shared by the
 * whole process, so the fixture resets both around each test, and a kind must exist with its final
 * ID before the first look-up builds the table. The later tests load the authored assets
 * themselves and hold them to the same rules.
 */
#include "game/interaction/InteractionItemType.h"
#include "game/toolkit/GameAssets.h"
#include "game/items/HealingItemConfigExtension.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemConfigLocator.h"
#include "game/items/ItemInstance.h"
#include "game/items/ItemLook.h"
#include "tests/support/SceneFixture.h"
#include "content/CombatContent.h"
#include "content/InventoryContent.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>
#include <set>

using namespace game;

namespace {

// Kinds come from the real Resources folder plus test kinds added under it in code; every test
// starts with a fresh asset cache and an unbuilt look-up table.
class ItemKindTest : public testing_support::SceneFixture {
protected:
    // Asset types are registered before anything loads. The look-up table hands out plain pointers
    // to kinds held by the asset database, so it is reset together with the cache.
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterAssetTypes();
        ItemConfigLocator::ResetForTests();
        engine::AssetDatabase::ClearCache();
    }
    // Clears the same shared state again before the base fixture shuts down, so test kinds do not
    // leak into later tests.
    void TearDown() override {
        ItemConfigLocator::ResetForTests();
        engine::AssetDatabase::ClearCache();
        SceneFixture::TearDown();
    }

    // Replaces the generated ID with a fixed one. Call it before the first GetForId of a test if
    // the kind is meant to be found.
    ItemConfig* TestKind(const std::string& file, const std::string& id) {
        auto* kind = engine::AssetDatabase::Create<ItemConfig>("Resources/ItemConfigs/ZzTest/" + file);
        kind->ID = id;
        return kind;
    }

    // Counts log entries of exactly this level whose message contains the fragment, so a match at
    // another level does not count.
    static int Count(engine::LogLevel level, const std::string& fragment) {
        int n = 0;
        for (auto& e : engine::Log::Entries())
            if (e.level == level && e.message.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(ItemKindTest, ANewKindHasAGuidAndTheDefaults) {
    // Two kinds are built without any asset file, so their differing IDs come from construction
    // alone.
    ItemConfig a, b;
    EXPECT_TRUE(ItemConfig::IsGuidText(a.ID)) << a.ID;
    EXPECT_NE(a.ID, b.ID);
    EXPECT_EQ(a.StackSize, 64);
    EXPECT_TRUE(a.InteractionItemTypes.empty());
    EXPECT_TRUE(a.Extensions.empty());
    EXPECT_FALSE(a.ForbidBeingDropped);
    EXPECT_FALSE(a.PriceConfig.CanBeSold);
    EXPECT_EQ(a.PriceConfig.BasePrice, 0);
    const std::string before = a.ID;
    a.RegenerateGuid();
    EXPECT_TRUE(ItemConfig::IsGuidText(a.ID));
    EXPECT_NE(a.ID, before);
}

TEST_F(ItemKindTest, InstancesKeepTheirOwnCopyOfTheTags) {
    ItemConfig kind;
    kind.ID = "abc";
    InteractionItemType tool, key;
    kind.InteractionItemTypes = {&tool};
    auto first = kind.CreateInstance();
    auto second = kind.CreateInstance();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Config(), &kind);
    // The tag is added after both instances exist. The first still lists only the tool, which
    // shows that the tags are copied when an instance is created, while Config() keeps pointing at
    // the live kind.
    kind.InteractionItemTypes.push_back(&key);
    EXPECT_EQ(first->InteractionItemTypes(), std::vector<InteractionItemType*>{&tool});
    EXPECT_EQ(first->ToString(), "Instance of abc");
}

TEST_F(ItemKindTest, LookUpLoadsTheFolderOnceAndFindsKindsById) {
    auto* a = TestKind("A", "11111111-1111-4111-8111-111111111111");
    // This first look-up builds the table, so kind A had to be created above it.
    EXPECT_EQ(ItemConfigLocator::GetForId("11111111-1111-4111-8111-111111111111"), a);
    EXPECT_EQ(ItemConfigLocator::GetForId("missing"), nullptr);
    // Kinds added after the table was built are not seen: it is built once per run.
    TestKind("B", "22222222-2222-4222-8222-222222222222");
    EXPECT_EQ(ItemConfigLocator::GetForId("22222222-2222-4222-8222-222222222222"), nullptr);
    // Three look-ups leave a single matching info line, which shows that the failed ones did not
    // trigger another build.
    EXPECT_EQ(Count(engine::LogLevel::Info, "ItemConfigs."), 1);
    EXPECT_EQ(Count(engine::LogLevel::Error, "ItemConfig with ID 'missing' not found!"), 1);
}

TEST_F(ItemKindTest, DuplicateIdsKeepTheFirstKindAndSayWhich) {
    auto* first = TestKind("A", "dup");
    TestKind("B", "dup");
    // Kind A wins over B, and the clash is reported once rather than once for each kind.
    EXPECT_EQ(ItemConfigLocator::GetForId("dup"), first);
    EXPECT_EQ(Count(engine::LogLevel::Error, "ItemConfig ID 'dup'"), 1);
}

TEST_F(ItemKindTest, TheItemRecordIsExactStructuredJson) {
    struct Stateful : ItemInstance {
        using ItemInstance::ItemInstance;
        std::optional<std::string> data;
        // Starts as a dash so that any load call is visible, even one that passes empty text.
        std::string loaded = "-";
        std::optional<std::string> GetInstanceSpecificSaveData() const override { return data; }
        bool LoadInstanceSpecificSaveData(const std::string& text) override {
            loaded = text;
            return true;
        }
    };
    struct StatefulKind : ItemConfig {
        // Restoring a record creates its instance through the kind, so this override is what makes
        // the casts to Stateful below valid.
        std::shared_ptr<ItemInstance> CreateInstance() override { return std::make_shared<Stateful>(this); }
    };
    auto* kind = new StatefulKind;
    // The database takes ownership here; the raw pointer is kept only for comparing and for
    // setting the ID, which must happen before the first look-up.
    engine::AssetDatabase::Add("Resources/ItemConfigs/ZzTest/Stateful",
                               std::unique_ptr<engine::DataAsset>(kind));
    kind->ID = "abc";

    Stateful plain(kind);
    EXPECT_EQ(plain.GetSaveData(), "{\n    \"ID\": \"abc\",\n    \"InstanceSpecificData\": null\n}");
    Stateful nested(kind);
    nested.data = "{\n    \"Count\": 2\n}";
    // The specific data is stored as an escaped string, not as a nested object: its line breaks
    // become \n and its quotes \" inside the outer record.
    EXPECT_EQ(nested.GetSaveData(),
              "{\n    \"ID\": \"abc\",\n    \"InstanceSpecificData\": \"{\\n    \\\"Count\\\": 2\\n}\"\n}");

    auto back = ItemInstance::InstanceFromSaveData(nested.GetSaveData());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Config(), kind);
    // The text comes back exactly as it was saved, with the escaping undone.
    EXPECT_EQ(static_cast<Stateful&>(*back).loaded, *nested.data);
    // Any whitespace reads; null, empty and blank specific data leave the kind's default state.
    for (const char* record : {"{\"ID\":\"abc\",\"InstanceSpecificData\":null}", "{ \"ID\" : \"abc\" }",
                               "{\"ID\":\"abc\",\"InstanceSpecificData\":\"\"}",
                               "{\"ID\":\"abc\",\"InstanceSpecificData\":\" \\n\\t\"}"}) {
        SCOPED_TRACE(record);
        auto restored = ItemInstance::InstanceFromSaveData(record);
        ASSERT_TRUE(restored);
        // The dash is still there, so the load hook was not called for any of these records.
        EXPECT_EQ(static_cast<Stateful&>(*restored).loaded, "-");
    }
}

TEST_F(ItemKindTest, ABadRecordYieldsNoneWithALogLine) {
    TestKind("A", "abc");
    // Four different failures: text that is not JSON, an array in place of an object, an ID that
    // is a number, and a well-formed record whose ID matches no kind.
    for (const char* record : {"not json", "[1, 2]", "{\"ID\": 5}", "{\"ID\": \"nobody\"}"}) {
        SCOPED_TRACE(record);
        engine::Log::Clear();
        EXPECT_EQ(ItemInstance::InstanceFromSaveData(record), nullptr);
        EXPECT_GE(engine::Log::Count(engine::LogLevel::Error), 1u);
    }
    // Relies on the unknown ID being the last record, since the log is cleared at the start of
    // every pass.
    EXPECT_TRUE(engine::Log::Contains("ItemConfig with ID 'nobody' not found!"));
}

TEST_F(ItemKindTest, LoadingRejectsKindsThatCouldNotBeFoundOrStacked) {
    struct Case {
        const char* json;
        const char* field;
    };
    // A kind built in code gets a generated ID, but a file must state its own: the first case is
    // refused for leaving it out, the second for a stack size of 0.
    for (const Case& c : {Case{R"({"type": "ItemConfig", "PublicName": "No ID"})", "'ID'"},
                          Case{R"({"type": "ItemConfig", "ID": "x", "StackSize": 0})", "'StackSize'"}}) {
        SCOPED_TRACE(c.json);
        engine::Log::Clear();
        EXPECT_EQ(engine::AssetDatabase::LoadFromText("Resources/Test/Bad", c.json), nullptr);
        EXPECT_TRUE(engine::Log::Contains(c.field));
    }
}

// The authored kinds: all load cleanly, each with its own GUID, and stateful ones one per slot.
TEST_F(ItemKindTest, EveryAuthoredKindLoadsWithAUniqueGuid) {
    auto kinds = engine::Resources::LoadAll<ItemConfig>("ItemConfigs/");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
    // A lower bound, so that an empty or partly loaded folder cannot pass simply because the loop
    // has little to check.
    ASSERT_GE(kinds.size(), 15u);
    std::set<std::string> ids;
    for (ItemConfig* kind : kinds) {
        SCOPED_TRACE(kind->assetPath());
        EXPECT_TRUE(ItemConfig::IsGuidText(kind->ID)) << kind->ID;
        // The insert reports false when the ID is already in the set, which catches two files
        // sharing one ID.
        EXPECT_TRUE(ids.insert(kind->ID).second) << "duplicate ID";
        EXPECT_FALSE(kind->PublicName.empty());
        EXPECT_FALSE(kind->WorldItemPrefab.empty());
        EXPECT_FALSE(kind->InteractionItemTypes.empty());
        // Kinds under Special/ and Armor/ carry state of their own (or are worn): one to a slot.
        if (kind->assetPath().find("/Special/") != std::string::npos ||
            kind->assetPath().find("/Armor/") != std::string::npos) {
            EXPECT_EQ(kind->StackSize, 1);
        }
    }
    auto* bandage = engine::Resources::Load<ItemConfig>("ItemConfigs/Healing/Bandage");
    ASSERT_TRUE(bandage);
    auto* healing = bandage->GetExtension<HealingItemConfigExtension>();
    ASSERT_TRUE(healing);
    EXPECT_GT(healing->HealingAmount, 0.0f);
    // Loading by path and looking up by ID must give the same object, not two copies of one kind.
    EXPECT_EQ(ItemConfigLocator::GetForId(bandage->ID), bandage);
}

// Each authored kind lies in its own look and shows its own icon: a look that is missing or
// does not load would quietly put the kind in the plain crate.
TEST_F(ItemKindTest, EveryAuthoredKindHasItsOwnLookAndIcon) {
    // Templates have to be registered before the checks below ask whether they exist, and
    // registration itself must log no error.
    content::RegisterInventoryTemplates();
    content::RegisterCombatTemplates(); // the dynamite stick lies in a template of its own
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
    for (ItemConfig* kind : engine::Resources::LoadAll<ItemConfig>("ItemConfigs/")) {
        SCOPED_TRACE(kind->assetPath());
        EXPECT_TRUE(engine::Templates::Exists(kind->WorldItemPrefab.name)) << kind->WorldItemPrefab.name;
        // A missing icon is recognised by the returned sprite's own flag, as the result is used
        // without a null check.
        EXPECT_FALSE(engine::Sprite::Find(kind->InventoryIcon)->isMissing()) << kind->InventoryIcon;
    }
    // And no look lies in the folder unused.
    for (ItemLook* look : engine::Resources::LoadAll<ItemLook>("ItemLooks"))
        EXPECT_TRUE(engine::Templates::Exists(look->worldTemplate)) << look->assetPath();
}

TEST_F(ItemKindTest, LoadingRejectsLooksWithoutANameOrAShapeToBuild) {
    struct Case {
        const char* fields; // after a type and an icon
        const char* field;
    };
    // Each case breaks one field: no template name, an unknown shape, a zero in the size, zero
    // mass, and a colour given as a word.
    for (const Case& c : {Case{R"("size": [1, 1, 1])", "'worldTemplate'"},
                          Case{R"("worldTemplate": "XItem", "shape": "Cone")", "'shape'"},
                          Case{R"("worldTemplate": "XItem", "size": [1, 0, 1])", "'size'"},
                          Case{R"("worldTemplate": "XItem", "mass": 0)", "'mass'"},
                          Case{R"("worldTemplate": "XItem", "color": "red")", "'color'"}}) {
        // The first case becomes {"type": "ItemLook", "icon": "X", "size": [1, 1, 1]}, so the type
        // and icon are present every time and only the listed fields can cause the refusal.
        const std::string json = std::string(R"({"type": "ItemLook", "icon": "X", )") + c.fields + "}";
        SCOPED_TRACE(json);
        engine::Log::Clear();
        EXPECT_EQ(engine::AssetDatabase::LoadFromText("Resources/Test/BadLook", json), nullptr);
        EXPECT_TRUE(
            engine::Log::Contains(std::string("Asset 'Resources/Test/BadLook.json': field ") + c.field));
    }
}

} // namespace
