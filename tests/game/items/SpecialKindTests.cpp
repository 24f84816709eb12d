// The kinds whose items carry state of their own: the bag, the water container, the note, the
// revolver item and the trash bag, and what their records keep.
#include "game/items/inventory/StoredRecordBackup.h"
#include "game/items/ItemsContainerItemConfig.h"
#include "game/items/ItemsContainerItemInstance.h"
#include "game/items/NoteItemConfig.h"
#include "game/items/NoteItemInstance.h"
#include "game/items/RevolverItemConfig.h"
#include "game/items/RevolverItemInstance.h"
#include "game/items/TrashBagConfig.h"
#include "game/items/TrashBagInstance.h"
#include "game/items/WaterContainerConfig.h"
#include "game/items/WaterContainerInstance.h"
#include "tests/game/items/InventoryFixture.h"
#include "engine/storage/Json.h"
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

using namespace game;
using inventory_test::Describe;

namespace {

// Checks how items that carry state start out, change, and come back from their saved text. For
// each test the fixture makes one kind of each sort, and the tests create instances from those
// kinds and compare levels, inner slots and texts. State passes from an instance into its item
// record, from there into the text of the inventory or bag holding it, and back the same way. A
// record names its kind by ID alone, so the kinds have to be set up before a record is read. Tests
// may change a kind's fields freely, because the next test builds its own.
class SpecialKindTest : public inventory_test::InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        beans = Kind("beans", 64);
        bag = Kind<ItemsContainerItemConfig>("bag", 1);
        // The expected inner layouts rest on these four slots: six beans leave two over, and a
        // stored bag of nine slots is too large.
        bag->ItemsCapacity = 4;
        water = Kind<WaterContainerConfig>("water", 1);
        water->MaxWaterCapacity = 100;
        // 60 differs from both 0 and the maximum of 100, so a level that fell back to its start
        // can be told from one that was clamped.
        water->InitialWater = 60;
        note = Kind<NoteItemConfig>("note", 1);
        note->NoteContent = "Meet at the water tower";
        revolver = Kind<RevolverItemConfig>("revolver", 1);
        revolver->BulletsOnStart = 6;
        revolver->MaxBulletsLoaded = 6;
    }

    // The cast is unchecked, so the caller must pass a water kind. The result shares ownership
    // with the pointer CreateInstance gave.
    static std::shared_ptr<WaterContainerInstance> Water(ItemConfig* kind) {
        return std::static_pointer_cast<WaterContainerInstance>(kind->CreateInstance());
    }
    static std::shared_ptr<ItemsContainerItemInstance> Bag(ItemConfig* kind) {
        return std::static_pointer_cast<ItemsContainerItemInstance>(kind->CreateInstance());
    }

    // An item record of `kind` with the given specific data.
    static std::string Record(const ItemConfig* kind, const std::string& specific) {
        // The specific data goes in as a string even when it is itself JSON, so a bag's record is
        // text inside text and its quotes are escaped once more at each level.
        engine::Json r = engine::Json::object();
        r["ID"] = kind->ID;
        r["InstanceSpecificData"] = specific;
        return engine::ToStructuredJson(r);
    }

    ItemConfig* beans = nullptr;
    ItemsContainerItemConfig* bag = nullptr;
    WaterContainerConfig* water = nullptr;
    NoteItemConfig* note = nullptr;
    RevolverItemConfig* revolver = nullptr;
};

TEST_F(SpecialKindTest, AWaterContainerKeepsItsLevelWithinZeroAndItsMaximum) {
    struct Case {
        int initial, max, level;
    };
    // 30 of 20 starts at 20, -5 starts at 0, and 12 lies in range and stays.
    for (Case c : {Case{30, 20, 20}, Case{-5, 20, 0}, Case{12, 20, 12}}) {
        water->InitialWater = c.initial;
        water->MaxWaterCapacity = c.max;
        auto item = Water(water);
        EXPECT_EQ(item->WaterLeft(), c.level) << c.initial << " of " << c.max;
        EXPECT_EQ(item->GetVisibleData(), std::to_string(c.level) + "/" + std::to_string(c.max));
    }
    // The kind still has the loop's last initial level, 12, so setting 10 below is a real change
    // and counts as the first update.
    water->MaxWaterCapacity = 20;
    auto item = Water(water);
    int updates = 0;
    item->OnUpdatedEvent.AddListener([&] { ++updates; });
    item->SetWaterLeft(10);
    // Taking succeeds when there is any water, not only when there is enough: 15 from 10 leaves 0.
    // The next take finds nothing and returns false without an update.
    EXPECT_TRUE(item->TryTakeWater(15));
    EXPECT_EQ(item->WaterLeft(), 0);
    EXPECT_FALSE(item->TryTakeWater(1));
    EXPECT_EQ(updates, 2) << "an empty container changes nothing";
    item->SetWaterLeft(5);
    // 10 lies below the kind's 20 and is not taken over. 40 is, but a larger maximum adds no
    // water: the level stays 5.
    item->SetMaxWaterCapacity(10);
    EXPECT_EQ(item->MaxWaterCapacity(), 20) << "never below the kind's maximum";
    item->SetMaxWaterCapacity(40);
    EXPECT_EQ(item->MaxWaterCapacity(), 40);
    EXPECT_EQ(item->WaterLeft(), 5);
}

TEST_F(SpecialKindTest, ABagHoldsOneUnitPerInnerSlotAndTellsItsHoldersOfEveryChange) {
    auto item = Bag(bag);
    // This stack stands for whatever slot holds the bag. It has to exist before the beans go in,
    // or their changes would go uncounted.
    ItemsVolume holder(item, 1);
    int changes = 0;
    holder.OnBecameDirtyEvent.AddListener([&] { ++changes; });
    // Beans stack to 64 elsewhere, but an inner slot takes one unit: four of the six go in and two
    // come back.
    EXPECT_EQ(item->GetModel()->PutItems(std::make_shared<ItemsVolume>(beans->CreateInstance(), 6))->Count(), 2);
    EXPECT_EQ(Describe(*item->GetModel()), (std::vector<std::string>{"beans1", "beans1", "beans1", "beans1"}));
    EXPECT_EQ(item->ItemsInside(), 4);
    EXPECT_EQ(changes, 4) << "each inner slot's change reached the stack holding the bag";
    // Emptying inner slot 1 directly, without going through the bag, must still show in its count:
    // 4 becomes 3.
    item->GetModel()->GetSlotData(1)->ItemsVolume()->GetAll();
    EXPECT_EQ(item->ItemsInside(), 3);
}

TEST_F(SpecialKindTest, TheOtherKindsStartFromTheirKindsValues) {
    auto n = std::static_pointer_cast<NoteItemInstance>(note->CreateInstance());
    EXPECT_EQ(n->NoteContent, "Meet at the water tower");
    // A text given to the constructor wins over the kind's own text.
    EXPECT_EQ(NoteItemInstance(note, "4711").NoteContent, "4711");
    auto r = std::static_pointer_cast<RevolverItemInstance>(revolver->CreateInstance());
    EXPECT_EQ(r->BulletsLeft, 6);
    EXPECT_EQ(r->MaxBulletsLoaded(), 6);
    auto* full = Kind("fullTrash", 1);
    auto* trash = Kind<TrashBagConfig>("trash", 1);
    trash->FullTrashBagConfig = full;
    EXPECT_EQ(std::static_pointer_cast<TrashBagInstance>(trash->CreateInstance())->GetFullBagItemConfig(), full);
    // The list type is spelled out because the three pointers have different types. No value means
    // the record gets no state at all for these kinds, so a load can only start them afresh.
    for (ItemConfig* kind : std::initializer_list<ItemConfig*>{note, revolver, trash})
        EXPECT_EQ(kind->CreateInstance()->GetInstanceSpecificSaveData(), std::nullopt) << kind->ID;
}

TEST_F(SpecialKindTest, AnInventoryRecordKeepsBagContentsAndWaterButNotNotesOrRounds) {
    InventoryModel model(4);
    auto packed = Bag(bag);
    // The two beans take inner slots 0 and 1, which puts the water container in inner slot 2,
    // where it is looked for after the load.
    packed->GetModel()->PutItems(std::make_shared<ItemsVolume>(beans->CreateInstance(), 2));
    auto inner = Water(water);
    // 7 here, 25 for the canteen and the kind's 60 all differ, so a level that was lost or swapped
    // between the two would show.
    inner->SetWaterLeft(7);
    packed->GetModel()->PutItems(std::make_shared<ItemsVolume>(inner, 1));
    auto canteen = Water(water);
    canteen->SetWaterLeft(25);
    auto written = std::make_shared<NoteItemInstance>(note, "4711");
    auto fired = std::static_pointer_cast<RevolverItemInstance>(revolver->CreateInstance());
    fired->BulletsLeft = 2;
    // The order of this list fixes the slots read below: bag 0, canteen 1, note 2, revolver 3.
    for (std::shared_ptr<ItemInstance> item : std::initializer_list<std::shared_ptr<ItemInstance>>{packed, canteen, written, fired})
        model.PutItems(std::make_shared<ItemsVolume>(item, 1));

    InventoryModel back(4);
    // A second model is filled from the text alone, so nothing checked below can come from the
    // instances made above.
    ASSERT_TRUE(back.LoadFromSaveData(model.GetSaveData()));
    // This is a borrowed pointer: it is valid as long as the slot in the loaded model holds the
    // item.
    auto* bagBack = dynamic_cast<ItemsContainerItemInstance*>(back.GetSlotData(0)->ItemsVolume()->ItemInstance().get());
    ASSERT_NE(bagBack, nullptr);
    EXPECT_EQ(Describe(*bagBack->GetModel()), (std::vector<std::string>{"beans1", "beans1", "water1", ""}));
    auto* innerBack = dynamic_cast<WaterContainerInstance*>(bagBack->GetModel()->GetSlotData(2)->ItemsVolume()->ItemInstance().get());
    ASSERT_NE(innerBack, nullptr);
    EXPECT_EQ(innerBack->WaterLeft(), 7) << "a bag's record nests its items' own state";
    EXPECT_EQ(static_cast<WaterContainerInstance*>(back.GetSlotData(1)->ItemsVolume()->ItemInstance().get())->WaterLeft(), 25);
    EXPECT_EQ(static_cast<NoteItemInstance*>(back.GetSlotData(2)->ItemsVolume()->ItemInstance().get())->NoteContent,
              "Meet at the water tower");
    EXPECT_EQ(static_cast<RevolverItemInstance*>(back.GetSlotData(3)->ItemsVolume()->ItemInstance().get())->BulletsLeft, 6);
    EXPECT_EQ(back.GetSaveData().find("4711"), std::string::npos);
}

TEST_F(SpecialKindTest, StoredStateThatCannotBeReadIsReportedAndValuesBeyondALimitAreDamageOrClamped) {
    // A bag record in the inner inventory format, its slots given as (count, item record).
    auto bagText = [&](int slots, std::vector<std::pair<int, std::string>> filled) {
        engine::Json r = engine::Json::object();
        r["slotsCount"] = slots;
        engine::Json data = engine::Json::array();
        for (int i = 0; i < slots; ++i) {
            // Slots past the given ones are written as empty strings, which is how an empty slot
            // is stored. The loop ends at the slot count, so pass no more filled entries than
            // slots.
            if (i < static_cast<int>(filled.size())) {
                engine::Json s = engine::Json::object();
                s["Count"] = filled[i].first;
                s["InstanceData"] = filled[i].second;
                // Each slot is stored as a string too, so one bag inside another adds several
                // layers of quoting.
                data.push_back(engine::ToStructuredJson(s));
            } else {
                data.push_back("");
            }
        }
        r["slotsData"] = data;
        return engine::ToCompactJson(r);
    };
    const std::string oneBean = Record(beans, "");
    // Bags in bags, as deep as a read follows, and one deeper.
    std::string deepest = Record(bag, bagText(4, {{1, oneBean}}));
    // Counting starts at 1 because the line above already made the innermost bag; the result is
    // exactly kMaxNesting bags. Escaping multiplies the text with every wrap, so raising the limit
    // makes this record grow very fast.
    for (int i = 1; i < ItemsContainerItemInstance::kMaxNesting; ++i) deepest = Record(bag, bagText(4, {{1, deepest}}));
    const std::string tooDeep = Record(bag, bagText(4, {{1, deepest}}));

    struct Case {
        const char* name;
        std::string record;
        // Whether the read counts as complete. A clamped level such as 500 or -3 still does; text
        // that gives no usable number does not, and leaves the starting 60.
        bool read;
        // The water level or the bag's filled slots after the read.
        int value;
    };
    // Damage costs as little as possible: a slot with two units is dropped while its neighbour
    // stays, giving 1. A bag with nine slots is refused as a whole, giving 0. With bags nested too
    // deep the loss lies further in, so the outermost bag still counts one item.
    const std::vector<Case> cases = {
        {"water as a number", Record(water, "25"), true, 25},
        {"water with spaces", Record(water, " 25\n"), true, 25},
        {"water above the maximum is clamped", Record(water, "500"), true, 100},
        {"water beyond 32 bits is clamped", Record(water, "99999999999999999999"), false, 60},
        {"water below zero is clamped", Record(water, "-3"), true, 0},
        {"water as junk keeps its first level", Record(water, "lots"), false, 60},
        {"water half a number", Record(water, "25abc"), false, 60},
        {"a bag with its items", Record(bag, bagText(4, {{1, oneBean}, {1, oneBean}})), true, 2},
        {"a bag stored with fewer slots", Record(bag, bagText(2, {{1, oneBean}})), true, 1},
        {"a bag with more slots than its kind", Record(bag, bagText(9, {{1, oneBean}})), false, 0},
        {"a bag slot holding two units", Record(bag, bagText(4, {{2, oneBean}, {1, oneBean}})), false, 1},
        {"a bag whose inner text is junk", Record(bag, "{not json"), false, 0},
        {"bags nested as deep as is read", deepest, true, 1},
        {"bags nested too deep", tooDeep, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as true, so a false afterwards can only have come from the read.
        bool complete = true;
        auto item = ItemInstance::InstanceFromSaveData(c.record, &complete);
        ASSERT_NE(item, nullptr) << "the item itself is kept";
        EXPECT_EQ(complete, c.read);
        // Each record yields either a water container or a bag; the casts pick the check that
        // applies.
        if (auto* w = dynamic_cast<WaterContainerInstance*>(item.get())) {
            EXPECT_EQ(w->WaterLeft(), c.value);
        }
        if (auto* b = dynamic_cast<ItemsContainerItemInstance*>(item.get())) {
            EXPECT_EQ(b->ItemsInside(), c.value);
            // Whatever slot count the text claims, the bag must not end up larger than its kind
            // allows.
            EXPECT_LE(b->GetModel()->SlotsCount(), bag->ItemsCapacity);
        }
    }
}

TEST_F(SpecialKindTest, AnInventoryKeepsTheWholeTextAsideWhenAnItemsOwnStateIsDamaged) {
    InventoryModel model(6);
    model.PutItems(std::make_shared<ItemsVolume>(Water(water), 1));
    // The level 60, nested two strings deep, made junk.
    std::string text = model.GetSaveData();
    // Without this check a missing level would make the replace below throw on the npos position.
    ASSERT_NE(text.find("60"), std::string::npos);
    // Same length and still inside its quotes, so the JSON around it stays readable and only the
    // innermost value is damaged.
    text.replace(text.find("60"), 2, "x9");
    // The text must be stored before the inventory is made, since that is when it is loaded.
    engine::PlayerPrefs::SetString("Damaged", text);
    auto* inventory = MakeInventory([](InventoryPresenter&) {}, "Damaged");
    auto* kept = dynamic_cast<WaterContainerInstance*>(inventory->GetSlotData(0)->ItemsVolume()->ItemInstance().get());
    ASSERT_NE(kept, nullptr) << "the container itself is kept";
    EXPECT_EQ(kept->WaterLeft(), 60);
    // The copy is compared with the whole damaged text, not just the broken item, so nothing of
    // the stored record is lost.
    EXPECT_EQ(engine::PlayerPrefs::GetString(StoredRecordBackup::BackupKey("Damaged", 1)), text);
}

TEST_F(SpecialKindTest, StartingStatefulItemsAreOneInstancePerUnit) {
    auto* inventory = MakeUnstoredInventory({{bag, 2}});
    auto first = inventory->GetSlotData(0)->ItemsVolume()->ItemInstance();
    auto second = inventory->GetSlotData(1)->ItemsVolume()->ItemInstance();
    // Both must be present first: one missing bag would also make the two pointers differ.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "two bags never share contents";
}

TEST_F(SpecialKindTest, TheGamesSpecialKindsLoadAsTheirOwnKinds) {
    EXPECT_NE(engine::Resources::Load<ItemsContainerItemConfig>("ItemConfigs/Special/Backpack"), nullptr);
    EXPECT_NE(engine::Resources::Load<WaterContainerConfig>("ItemConfigs/Special/Canteen"), nullptr);
    EXPECT_NE(engine::Resources::Load<NoteItemConfig>("ItemConfigs/Special/Note"), nullptr);
    EXPECT_NE(engine::Resources::Load<RevolverItemConfig>("ItemConfigs/Special/Revolver"), nullptr);
    auto* trash = engine::Resources::Load<TrashBagConfig>("ItemConfigs/Special/TrashBag");
    ASSERT_NE(trash, nullptr);
    // This compares pointers, so the reference inside the trash bag and a direct load must lead to
    // the same object.
    EXPECT_EQ(trash->FullTrashBagConfig, engine::Resources::Load<ItemConfig>("ItemConfigs/Special/FullTrashBag"));
}

} // namespace
