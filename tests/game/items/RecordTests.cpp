// The stored records: the inventory text and the world items text, their exact shape, and what a
// damaged record loads.
#include "game/items/inventory/StoredRecordBackup.h"
#include "tests/game/items/InventoryFixture.h"
#include "game/items/WorldItemsFactory.h"
#include "engine/core/Application.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Json.h"
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <limits>

using namespace game;
using engine::PlayerPrefs;
using inventory_test::Describe;

namespace {

// Beans have no state and canteens carry a level, so together they cover both forms of a stored
// item: InstanceSpecificData as null, and as a text such as 25.
class RecordTest : public inventory_test::InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        beans = Kind("beans", 8);
        canteen = StatefulKind("canteen");
    }

    // A slot text as the game writes it.
    std::string Slot(const std::string& id, int count) {
        // The result of Load is used unchecked, so id must name a kind that SetUp has made. The
        // text comes from ItemsVolume itself, so the damaged records below start out from what the
        // game really writes.
        ItemsVolume stack(
            engine::AssetDatabase::Load<ItemConfig>("Resources/ItemConfigs/ZzTest/" + id)->CreateInstance(),
            count);
        return stack.GetSaveData();
    }
    // The count is not checked against the list, so a test can make the two disagree. The slots
    // are Json values rather than strings, which lets a test put a bare number where a slot text
    // belongs.
    static std::string Record(int slotsCount, const std::vector<engine::Json>& slots) {
        engine::Json r = engine::Json::object();
        r["slotsCount"] = slotsCount;
        r["slotsData"] = slots;
        return engine::ToCompactJson(r);
    }

    ItemConfig* beans = nullptr;
    inventory_test::LevelKind* canteen = nullptr;
};

// The whole text of a six-slot inventory: a stack, an empty slot, a stateful item, three empty.
// Each level is a JSON string inside the one above, escaped once more.
const char* const kSixSlots =
    R"({"slotsCount":6,"slotsData":["{\n    \"Count\": 3,\n    \"InstanceData\": \"{\\n    \\\"ID\\\": \\\"beans\\\",\\n    \\\"InstanceSpecificData\\\": null\\n}\"\n}","","{\n    \"Count\": 1,\n    \"InstanceData\": \"{\\n    \\\"ID\\\": \\\"canteen\\\",\\n    \\\"InstanceSpecificData\\\": \\\"25\\\"\\n}\"\n}","","",""]})";

TEST_F(RecordTest, TheInventoryRecordHasTheExactTextAndReSavesByteForByte) {
    // The model is used on its own here, without a presenter or PlayerPrefs, so a failure points
    // at the text format and not at when it is stored.
    InventoryModel model(6);
    ASSERT_EQ(
        model.GetSlotData(0)->ItemsVolume()->Put(std::make_shared<ItemsVolume>(beans->CreateInstance(), 3)),
        nullptr);
    auto water = canteen->CreateInstance();
    static_cast<inventory_test::LevelInstance*>(water.get())->level = 25;
    ASSERT_EQ(model.GetSlotData(2)->ItemsVolume()->Put(std::make_shared<ItemsVolume>(water, 1)), nullptr);
    // Comparing the whole text pins down key order, indentation and each level of escaping.
    // Parsing both sides first would let a change in any of these go unnoticed.
    EXPECT_EQ(model.GetSaveData(), kSixSlots);

    InventoryModel loaded(6);
    int slotEvents = 0;
    // The listener is in place before the load, so an event raised in the middle of it would be
    // counted.
    loaded.SlotBecomeDirtyEvent.AddListener([&](InventorySlotData*) { ++slotEvents; });
    EXPECT_TRUE(loaded.LoadFromSaveData(kSixSlots));
    EXPECT_EQ(slotEvents, 0) << "loading raises no change";
    EXPECT_EQ(loaded.GetSaveData(), kSixSlots);
    // The dynamic cast proves that loading rebuilt the item as the canteen's own type. A plain
    // ItemInstance would give null here and stop at the assert, before level is read.
    auto* restored = dynamic_cast<inventory_test::LevelInstance*>(
        loaded.GetSlotData(2)->ItemsVolume()->ItemInstance().get());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->level, 25);
    EXPECT_NE(loaded.GetSlotData(2)->ItemsVolume()->ItemInstance(), water)
        << "every loaded slot has its own instance";
}

TEST_F(RecordTest, TheInventoryIsWrittenAtQuitPauseAndSceneEndAndReadAtTheNextStart) {
    struct Trigger {
        const char* name;
        std::function<void()> fire;
    };
    const std::vector<Trigger> triggers = {
        {"quit", [] { engine::Application::RaiseQuit(); }},
        {"pause", [] { engine::Application::SetPaused(true); }},
        {"scene end", [] { engine::FrameLoop::Reset(); }},
    };
    // Each trigger gets a session of its own, so none can pass on the strength of a record that
    // another one wrote.
    for (const Trigger& t : triggers) {
        SCOPED_TRACE(t.name);
        // Ending the old scene writes its inventory, so the keys are deleted only after this. The
        // other way round, the previous turn's record would be back before the new inventory
        // starts, and the starting items would not be handed out.
        engine::FrameLoop::Reset();
        engine::Application::ResetForTests();
        PlayerPrefs::DeleteAll();
        auto* inventory = MakeInventory([&](InventoryPresenter& p) { p._testItems = {{beans, 3}}; });
        EXPECT_FALSE(PlayerPrefs::HasKey("TestInventory")) << "nothing is written at creation";
        inventory->AddOne(beans);
        // Taken before the trigger fires, because the scene end destroys the inventory and the
        // pointer is no longer valid afterwards.
        const std::string expected = inventory->GetModel()->GetSaveData();
        t.fire();
        EXPECT_EQ(PlayerPrefs::GetString("TestInventory"), expected);

        // This starts the next session. PlayerPrefs is left alone this time, since the record in
        // it is what the new inventory has to find.
        engine::FrameLoop::Reset();
        engine::Application::ResetForTests();
        // The same starting items are offered again on purpose. The record holds 3 + 1 = 4 beans;
        // a start that ignored it would show 3, and one that added the starting items on top would
        // show 7.
        auto* next = MakeInventory([&](InventoryPresenter& p) { p._testItems = {{beans, 3}}; });
        EXPECT_EQ(Describe(*next->GetModel()), (std::vector<std::string>{"beans4", "", "", "", "", ""}))
            << "restored, so no starting items on top";
    }
    // Resuming writes nothing.
    engine::Application::SetPaused(true);
    // The pause has just written the record. With the key deleted, a write made by the resume
    // would bring it back and be seen.
    PlayerPrefs::DeleteAll();
    engine::Application::SetPaused(false);
    EXPECT_FALSE(PlayerPrefs::HasKey("TestInventory"));
}

TEST_F(RecordTest, DontSaveLoadStartsFromTheStartingItemsAndWritesNothing) {
    // The record holds five beans and the starting items are two, so beans2 shows that the record
    // was not read.
    PlayerPrefs::SetString("TestInventory", Record(6, {Slot("beans", 5), "", "", "", "", ""}));
    auto* inventory = MakeInventory([&](InventoryPresenter& p) {
        p._testItems = {{beans, 2}};
        p.dontSaveLoad = true;
    });
    EXPECT_EQ(Describe(*inventory->GetModel()), (std::vector<std::string>{"beans2", "", "", "", "", ""}));
    const std::string before = PlayerPrefs::GetString("TestInventory");
    // The three occasions on which an inventory is otherwise written, one after another. The scene
    // end comes last because it takes the inventory with it.
    engine::Application::RaiseQuit();
    engine::Application::SetPaused(true);
    engine::FrameLoop::Reset();
    EXPECT_EQ(PlayerPrefs::GetString("TestInventory"), before);
}

TEST_F(RecordTest, ADamagedInventoryRecordLoadsWhatItCanAndKeepsTheText) {
    const std::string a = Slot("beans", 3);
    // Only the ID changes, so the text is still well-formed JSON and fails later, when the kind is
    // looked up.
    std::string unknown = Slot("beans", 2);
    unknown.replace(unknown.find("beans"), 5, "gone!");
    std::string huge = Slot("beans", 2);
    huge.replace(huge.find("\"Count\": 2"), 11, "\"Count\": " + std::to_string(ItemsVolume::kMaxStoredCount + 1));
    struct Case {
        const char* name;
        std::string text;
        // The length counts as well: two entries mean that the inventory must come out with two
        // slots, as in the row whose record says 2 but brings three texts.
        std::vector<std::string> slots;
        // False only where nothing stored is lost: the sound record, the empty text and the
        // well-formed record with eight slots. Loading part of a record is not enough to skip the
        // backup.
        bool keptAside; // the text is kept under the backup key
    };
    const std::vector<std::string> empty6(6, "");
    // Damage costs as little as possible. A bad slot text empties that slot alone and the later
    // ones keep their places, so beans, an unknown kind, beans loads as beans3, empty, beans3. A
    // text that cannot be read as a record gives six empty slots. A count that is missing, not
    // positive or far too large also gives six slots here, and the slot texts are still read.
    const std::vector<Case> cases = {
        {"a sound record", Record(6, {a, "", "", "", "", ""}), {"beans3", "", "", "", "", ""}, false},
        {"the empty text", "", empty6, false},
        {"not JSON", "{\"slotsCount\":6,\"slotsData\":[", empty6, true},
        {"JSON but no record", "[1,2,3]", empty6, true},
        {"fewer slot texts than slots", Record(6, {"", a}), {"", "beans3", "", "", "", ""}, true},
        {"more slot texts than slots", Record(2, {a, "", a}), {"beans3", ""}, true},
        {"a slot naming an unknown kind",
         Record(6, {a, unknown, a, "", "", ""}),
         {"beans3", "", "beans3", "", "", ""},
         true},
        {"a slot text that is not JSON",
         Record(6, {"{\"Count\":", a, "", "", "", ""}),
         {"", "beans3", "", "", "", ""},
         true},
        {"a slot without a positive count",
         Record(6, {R"({"Count": 0, "InstanceData": "{}"})", a, "", "", "", ""}),
         {"", "beans3", "", "", "", ""},
         true},
        {"a slot that is a number", Record(6, {7, a, "", "", "", ""}), {"", "beans3", "", "", "", ""}, true},
        {"no slot list", R"({"slotsCount":6,"slotsData":"x"})", empty6, true},
        {"no slot count",
         R"({"slotsData":[)" + engine::Json(a).dump() + R"(,"","","","",""]})",
         {"beans3", "", "", "", "", ""},
         true},
        {"a negative slot count", Record(-1, {a, "", "", "", "", ""}), {"beans3", "", "", "", "", ""}, true},
        {"a slot count of 200,000,000",
         Record(200000000, {a, "", "", "", "", ""}),
         {"beans3", "", "", "", "", ""},
         true},
        {"a slot count of 100,000", Record(100000, {a, "", "", "", "", ""}), {"beans3", "", "", "", "", ""}, true},
        {"a slot count just above the bound",
         Record(InventoryModel::kMaxStoredSlots + 1, {a, "", "", "", "", ""}),
         {"beans3", "", "", "", "", ""},
         true},
        {"a slot count of 0", Record(0, {a, "", "", "", "", ""}), {"beans3", "", "", "", "", ""}, true},
        {"a slot holding more units than can be read",
         Record(6, {a, huge, a, "", "", ""}),
         {"beans3", "", "beans3", "", "", ""},
         true},
        {"a larger slot count",
         Record(8, {a, "", "", "", "", "", "", a}),
         {"beans3", "", "", "", "", "", "", "beans3"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FrameLoop::Reset();
        // Deleted after the old scene has ended, as that may still write. A backup left over from
        // an earlier row would also take the first backup key and spoil the check on it.
        PlayerPrefs::DeleteAll();
        engine::Log::Clear();
        PlayerPrefs::SetString("TestInventory", c.text);
        // The one starting bean is a marker: if it were handed out, the slots would differ from
        // the row's list, for instance beans1 in the rows that expect six empty slots.
        auto* inventory = MakeInventory([&](InventoryPresenter& p) { p._testItems = {{beans, 1}}; });
        EXPECT_EQ(Describe(*inventory->GetModel()), c.slots) << "no starting items either: the key existed";
        EXPECT_EQ(PlayerPrefs::HasKey(StoredRecordBackup::BackupKey("TestInventory", 1)), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(PlayerPrefs::GetString(StoredRecordBackup::BackupKey("TestInventory", 1)), c.text);
        }

        // The readable part is written back; the damaged text stays aside.
        engine::Application::RaiseQuit();
        engine::Application::ResetForTests();
        EXPECT_EQ(PlayerPrefs::GetString("TestInventory"), inventory->GetModel()->GetSaveData());
        if (c.keptAside) {
            // By now the main key holds the repaired record, so this copy is the only place where
            // the damaged text survives. It is checked a second time to show that the write did
            // not touch it.
            EXPECT_EQ(PlayerPrefs::GetString(StoredRecordBackup::BackupKey("TestInventory", 1)), c.text);
        }
    }
    // The log is cleared in every turn, so this sees the last row alone, the one with eight slots.
    // That row has to stay last. An unexpected but usable size is only noted as Info, and the
    // record is loaded.
    EXPECT_EQ(LogCount(engine::LogLevel::Info, "loading invalid slot count 8"), 1);
}

TEST_F(RecordTest, BackupsNeverReplaceAnEarlierUnreadableText) {
    // Keep returns the key it used. The first text takes K.unreadable; the second finds that key
    // holding something else and moves on to the next number; the first again finds its own text
    // and reuses the key. Without the reuse, a record that stays unreadable would leave another
    // copy at each attempt.
    EXPECT_EQ(StoredRecordBackup::Keep("K", "first"), "K.unreadable");
    EXPECT_EQ(StoredRecordBackup::Keep("K", "second"), "K.unreadable.2");
    EXPECT_EQ(StoredRecordBackup::Keep("K", "first"), "K.unreadable") << "the same text is kept once";
    EXPECT_EQ(PlayerPrefs::GetString("K.unreadable"), "first");
    EXPECT_EQ(PlayerPrefs::GetString("K.unreadable.2"), "second");
}

// ---- World items ----

TEST_F(RecordTest, TheWorldItemsRecordHasTheExactShape) {
    auto* saveLoad = MakeSaveLoad();
    // A world without items is stored as an empty array, not as an empty text, and the reader
    // takes that array as a sound record.
    EXPECT_EQ(saveLoad->GetSaveData(), "[]");
    auto beansItem = beans->CreateInstance();
    // Coordinates such as 1.5, 0.25 and -2.0 are exact in binary floating point, so no rounding
    // digits can creep into the expected text.
    WorldItemsFactory::CreateFor(beansItem, glm::vec3(1.5f, 0.25f, -2.0f), glm::vec3(0.0f, 0.0f, 0.0f));
    auto water = canteen->CreateInstance();
    static_cast<inventory_test::LevelInstance*>(water.get())->level = 25;
    // This item gets its rotation as a quaternion. glm takes w first, so this is the identity, and
    // it is stored as the angles 0, 0, 0 just like the item created from angles.
    WorldItemsFactory::CreateFor(water, glm::vec3(0.0f, 1.0f, 0.5f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Three layouts are nested: an indented array of strings, in each string a compact object, and
    // in its InstanceData an indented text again. The entries stand in the order in which the
    // items were created.
    const std::string expected =
        "[\n"
        R"(    "{\"InstanceData\":\"{\\n    \\\"ID\\\": \\\"beans\\\",\\n    \\\"InstanceSpecificData\\\": null\\n}\",\"Position\":{\"x\":1.5,\"y\":0.25,\"z\":-2.0},\"Rotation\":{\"x\":0.0,\"y\":0.0,\"z\":0.0}}",)"
        "\n"
        R"(    "{\"InstanceData\":\"{\\n    \\\"ID\\\": \\\"canteen\\\",\\n    \\\"InstanceSpecificData\\\": \\\"25\\\"\\n}\",\"Position\":{\"x\":0.0,\"y\":1.0,\"z\":0.5},\"Rotation\":{\"x\":0.0,\"y\":0.0,\"z\":0.0}}")"
        "\n]";
    EXPECT_EQ(saveLoad->GetSaveData(), expected);
}

TEST_F(RecordTest, ADamagedWorldItemsRecordRestoresTheGoodEntriesAndKeepsTheText) {
    // Builds one entry as the game stores it: the item's own save text goes into InstanceData, and
    // ToJson wraps it together with the position. Rotation keeps its default.
    auto entry = [&](const std::string& id, glm::vec3 at) {
        WorldItemSaveData d;
        d.InstanceData =
            ItemInstance(engine::AssetDatabase::Load<ItemConfig>("Resources/ItemConfigs/ZzTest/" + id))
                .GetSaveData();
        d.Position = at;
        return d.ToJson();
    };
    const std::string good = entry("beans", {2.0f, 0.3f, 0.0f});
    std::string unknown = good;
    unknown.replace(unknown.find("beans"), 5, "gone!");
    struct Case {
        const char* name;
        std::string text;
        // The number of items lying in the world after the first frame. It can be above zero while
        // keptAside is true, since one refused entry is enough to keep the whole text.
        int restored;
        bool keptAside;
    };
    // Takes Json values, so a row can place a bare number between proper entry texts.
    auto arr = [](std::vector<engine::Json> v) { return engine::ToStructuredJson(engine::Json(v)); };
    // Each entry is judged alone: good, 12, good still restores two items. An entry is refused as
    // a whole if its position is missing or is not made of usable numbers. 1e39 is a valid JSON
    // number but lies beyond the largest float, about 3.4e38, so it could not become a finite
    // coordinate.
    const std::vector<Case> cases = {
        {"a sound record", arr({good, good}), 2, false},
        {"an empty array", "[]", 0, false},
        {"not JSON", "[\"{", 0, true},
        {"an object, not an array", "{}", 0, true},
        {"an entry that is a number", arr({good, 12, good}), 2, true},
        {"an entry that is not JSON", arr({"{\"InstanceData\":", good}), 1, true},
        {"an entry without a position",
         arr({R"({"InstanceData":"{\"ID\":\"beans\"}","Rotation":{"x":0,"y":0,"z":0}})", good}), 1, true},
        {"an entry with a text position",
         arr({R"({"InstanceData":"{\"ID\":\"beans\"}","Position":"here","Rotation":{"x":0,"y":0,"z":0}})"}),
         0, true},
        {"an entry naming an unknown kind", arr({unknown, good}), 1, true},
        {"an entry with a position beyond the float range",
         arr({R"({"InstanceData":"{\"ID\":\"beans\"}","Position":{"x":1e39,"y":0,"z":0},"Rotation":{"x":0,"y":0,"z":0}})",
              good}),
         1, true},
        {"an entry with a null coordinate",
         arr({R"({"InstanceData":"{\"ID\":\"beans\"}","Position":{"x":null,"y":0,"z":0},"Rotation":{"x":0,"y":0,"z":0}})",
              good}),
         1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FrameLoop::Reset();
        PlayerPrefs::DeleteAll();
        // The record has to be in place before the first frame runs, because that is when it is
        // turned into items.
        PlayerPrefs::SetString("TestWorldItems", c.text);
        auto* saveLoad = MakeSaveLoad();
        EXPECT_EQ(WorldItems().size(), 0u) << "restored at the first frame, not at creation";
        Frame();
        EXPECT_TRUE(saveLoad->HasRestored());
        EXPECT_EQ(static_cast<int>(WorldItems().size()), c.restored);
        EXPECT_EQ(PlayerPrefs::GetString("TestWorldItems"), c.text) << "the key stays until the next store";
        EXPECT_EQ(PlayerPrefs::HasKey(StoredRecordBackup::BackupKey("TestWorldItems", 1)), c.keptAside);
        // The store replaces the record with the items that were restored, so from here on a
        // refused entry exists only in the backup.
        saveLoad->Store();
        if (c.keptAside) {
            EXPECT_EQ(PlayerPrefs::GetString(StoredRecordBackup::BackupKey("TestWorldItems", 1)), c.text);
        }
    }
}

// The game never writes a record its own reader refuses: an item whose pose is not a number is
// left out (with a line), the others are stored and read back.
TEST_F(RecordTest, AnItemWhosePoseIsNotANumberIsNotWritten) {
    auto* saveLoad = MakeSaveLoad();
    // Nothing is stored yet, but the first frame still has to pass so that the restore is over
    // before the items are created.
    Frame();
    WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(1.0f, 0.5f, 0.0f), glm::vec3(0.0f));
    WorldItemObject* lost =
        WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(2.0f, 0.5f, 0.0f), glm::vec3(0.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The item is created at a proper place and spoiled afterwards, so the bad value reaches the
    // store through the transform, as it would in play.
    lost->transform()->SetPosition({nan, 0.5f, 0.0f});
    saveLoad->Store();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "not a number; not stored"));

    engine::FrameLoop::Reset();
    // Cleared after the scene has ended, so that the error expected above, and anything logged
    // while the scene goes down, stays out of the final count. That count is about reading the
    // record back.
    engine::Log::Clear();
    MakeSaveLoad();
    Frame();
    ASSERT_EQ(WorldItems().size(), 1u);
    EXPECT_EQ(WorldItems()[0]->transform()->position(), glm::vec3(1.0f, 0.5f, 0.0f));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u) << "everything written could be read";
}

// Both records follow the game frame by frame: a change is written at the end of its frame, a
// rolling item only once it is still again.
TEST_F(RecordTest, TheRecordsAreWrittenAtTheEndOfTheFrameTheyChangeIn) {
    auto* inventory = MakeInventory([&](InventoryPresenter& p) { p._testItems = {{beans, 1}}; });
    auto* saveLoad = MakeSaveLoad();
    Frame();
    EXPECT_EQ(PlayerPrefs::GetString("TestInventory"), inventory->GetModel()->GetSaveData())
        << "the starting items are written with the first frame";
    EXPECT_EQ(PlayerPrefs::GetString("TestWorldItems"), "[]");

    PlayerPrefs::BeginFrame(); // as a frame does: the change is seen by the end of it
    inventory->AddOne(beans);
    WorldItemObject* item =
        WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(1.0f, 0.5f, 0.0f), glm::vec3(0.0f));
    // A kinematic body is not moved by gravity, so the item rests where the test puts it. If it
    // fell, it would count as moving and its record would be held back.
    if (engine::Rigidbody* body = item->GetPhysicsBody()) body->SetIsKinematic(true); // moved by hand below
    // In the middle of the frame the stored text must still be the old one. Without this check,
    // code that wrote at once on every change would pass as well.
    EXPECT_NE(PlayerPrefs::GetString("TestInventory"), inventory->GetModel()->GetSaveData());
    PlayerPrefs::EndFrame();
    EXPECT_EQ(PlayerPrefs::GetString("TestInventory"), inventory->GetModel()->GetSaveData());
    EXPECT_EQ(PlayerPrefs::GetString("TestWorldItems"), saveLoad->GetSaveData());
    const std::string atStart = PlayerPrefs::GetString("TestWorldItems");

    for (int i = 1; i <= 10; ++i) { // rolling: never written
        // Each turn moves the item by 0.1, from x = 1.1 up to about 2.0, so every frame finds it
        // in a new place and the stored text has to stay as it was.
        item->transform()->SetPosition({1.0f + 0.1f * static_cast<float>(i), 0.5f, 0.0f});
        Frame();
        EXPECT_EQ(PlayerPrefs::GetString("TestWorldItems"), atStart) << "frame " << i;
    }
    // One frame without a move is enough for the item to count as still. The record then jumps
    // straight from its first place to its last one, x about 2.
    Frame(); // still again
    EXPECT_EQ(PlayerPrefs::GetString("TestWorldItems"), saveLoad->GetSaveData());
    EXPECT_NE(PlayerPrefs::GetString("TestWorldItems"), atStart);

    engine::Object::Destroy(item->gameObject()); // picked up, sold or burnt: gone with its frame
    Frame();
    EXPECT_EQ(PlayerPrefs::GetString("TestWorldItems"), "[]");
}

// On a first start (no key) a pause before the first frame stores the items already lying about;
// the restore must not make them a second time.
TEST_F(RecordTest, AStoreBeforeTheFirstFrameMakesNoDuplicate) {
    auto* saveLoad = MakeSaveLoad();
    // No frame has run yet, so both the item and the pause come ahead of the restore.
    WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(1.0f, 0.5f, 0.0f), glm::vec3(0.0f));
    engine::Application::SetPaused(true);
    ASSERT_TRUE(PlayerPrefs::HasKey("TestWorldItems"));
    engine::Application::SetPaused(false);
    // The key written by the pause is now there to be found. If the restore read it as an earlier
    // session's record, there would be two beans. Running three frames instead of one also catches
    // a second item that appears late.
    Frames(3);
    EXPECT_TRUE(saveLoad->HasRestored());
    EXPECT_EQ(WorldItems().size(), 1u);

    engine::FrameLoop::Reset(); // the next start finds exactly that one
    MakeSaveLoad();
    Frame();
    EXPECT_EQ(WorldItems().size(), 1u);
}

// The land is laid from the start at every run: an item stored beyond it, or falling below it in
// play, comes back by the start (with a line) instead of falling for ever.
TEST_F(RecordTest, ItemsBeyondTheLandLaidAtTheStartArePutBackByTheStart) {
    const glm::vec3 safe(1.0f, 0.6f, 2.0f);
    // Has to be called between MakeSaveLoad and the first frame, because the restore in that frame
    // already compares the stored positions with these bounds.
    auto configure = [&](WorldItemsSaveLoad* saveLoad) {
        saveLoad->hasLandSpan = true;
        saveLoad->landMin = {-200.0f, -20.0f, -300.0f};
        saveLoad->landMax = {200.0f, 200.0f, 1200.0f};
        saveLoad->safePlace = safe;
    };
    struct Case {
        const char* name;
        glm::vec3 stored;
        bool putBack;
    };
    // Each row that is put back leaves the land along one axis only, so a single coordinate
    // outside is enough: z 4800 is past 1200, z -900 is before -300, x 450 is past 200, y -60 is
    // under -20 and y 900 is over 200. The far-end row, at z 1199, lies just inside.
    const std::vector<Case> cases = {
        {"on the land", {3.0f, 0.5f, 40.0f}, false},
        {"at its far end", {0.0f, 0.5f, 1199.0f}, false},
        {"kilometres down the line", {-5.0f, 0.6f, 4800.0f}, true},
        {"behind the start", {0.0f, 0.5f, -900.0f}, true},
        {"beside the land", {450.0f, 0.5f, 10.0f}, true},
        {"under it", {0.0f, -60.0f, 10.0f}, true},
        {"high above it", {0.0f, 900.0f, 10.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FrameLoop::Reset();
        PlayerPrefs::DeleteAll();
        engine::Log::Clear();
        WorldItemSaveData d;
        d.InstanceData = beans->CreateInstance()->GetSaveData();
        d.Position = c.stored;
        PlayerPrefs::SetString("TestWorldItems", engine::ToStructuredJson(engine::Json::array({d.ToJson()})));
        configure(MakeSaveLoad());
        Frame();
        ASSERT_EQ(WorldItems().size(), 1u);
        // Compared with some slack below, since a frame has already run and the item need not be
        // at the exact spot any more.
        const glm::vec3 at = WorldItems()[0]->transform()->position();
        // Compared as two booleans, so a warning about an item that lies on the land fails the row
        // just as a missing one does.
        EXPECT_EQ(engine::Log::Contains(engine::LogLevel::Warning, "put back near the start"), c.putBack);
        if (c.putBack)
            EXPECT_LT(glm::length(at - safe), 1.0f);
        else
            EXPECT_LT(glm::length(at - c.stored), 1.0f);
    }

    // In play: an item that drops below the land is put back too, and stored where it is now.
    engine::FrameLoop::Reset();
    engine::Log::Clear();
    // The keys are not deleted for this part, so the last row's item may be restored too. The
    // checks below look at the new item itself and not at the list of all items.
    auto* saveLoad = MakeSaveLoad();
    configure(saveLoad);
    Frame();
    WorldItemObject* item =
        WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(5.0f, 0.5f, 5.0f), glm::vec3(0.0f));
    Frame();
    // y -25 is under the land's lower bound of -20. The body is moved along with the transform, as
    // a body left at the old place could pull the object back up at the next physics step.
    item->transform()->SetPosition({5.0f, -25.0f, 5.0f});
    if (engine::Rigidbody* body = item->GetPhysicsBody()) body->SetPosition({5.0f, -25.0f, 5.0f});
    Frame();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "fell below the world"));
    EXPECT_LT(glm::length(item->transform()->position() - safe), 1.0f);
    // The record is up to date in the same frame as the rescue, so it holds the place near the
    // start and not the one below the land.
    EXPECT_EQ(PlayerPrefs::GetString("TestWorldItems"), saveLoad->GetSaveData());
}

} // namespace
