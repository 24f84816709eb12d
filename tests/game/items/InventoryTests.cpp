// The player's inventory: starting items, adding with overflow, removing, dropping, and the slot
// grid bound to it.
#include "game/toolkit/IntContainer.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SlotViewsProvider.h"
#include "tests/game/items/InventoryFixture.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace game;
using inventory_test::Describe;

namespace {

// The kinds are picked for how they stack: beans and rounds spill over into further slots, a
// shovel takes a slot to itself, and each canteen carries a level of its own, so two canteens can
// be told apart.
class InventoryPresenterTest : public inventory_test::InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // The second argument is the most units one stack holds: 20 beans split into 8, 8 and 4,
        // and 40 rounds into 36 and 4.
        beans = Kind("beans", 8);
        rounds = Kind("rounds", 36);
        shovel = Kind("shovel", 1);
        canteen = StatefulKind("canteen");
    }

    // The static cast checks nothing, so the item must really be a LevelInstance, such as one made
    // by canteen, and must not be null.
    static int Level(const ItemInstance* item) {
        return static_cast<const inventory_test::LevelInstance*>(item)->level;
    }
    static int Level(const std::shared_ptr<ItemInstance>& item) { return Level(item.get()); }

    // Set anew in SetUp, since gtest builds a fresh fixture object for each test. The fixture
    // deletes none of them.
    ItemConfig* beans = nullptr;
    ItemConfig* rounds = nullptr;
    ItemConfig* shovel = nullptr;
    inventory_test::LevelKind* canteen = nullptr;
};

TEST_F(InventoryPresenterTest, AFirstStartPutsTheStartingItemsInSlotOrderAndDropsWhatDoesNotFit) {
    int initialized = 0;
    // The callback runs before the inventory starts, so the listener still hears the one
    // initialization and the items set here are the ones handed out. They are placed from the
    // front of the list, so what finds no room is the last entry.
    auto* inventory = MakeInventory([&](InventoryPresenter& p) {
        p._testItems = {{beans, 20}, {shovel, 1}, {rounds, 40}, {canteen, 2}};
        p.OnInitializedEvent.AddListener([&] { ++initialized; });
    });
    EXPECT_TRUE(inventory->GetIsInitialized());
    EXPECT_EQ(initialized, 1);
    // beans 8+8+4, the shovel, then rounds 36 and 4 fill the six slots; both canteens fall out.
    EXPECT_EQ(Describe(*inventory->GetModel()),
              (std::vector<std::string>{"beans8", "beans8", "beans4", "shovel1", "rounds36", "rounds4"}));
    auto lying = WorldItems();
    // An assert, not an expect, because the lines below index the first two items.
    ASSERT_EQ(lying.size(), 2u);
    for (auto* item : lying) {
        EXPECT_EQ(item->GetStoredInstance()->Config(), canteen);
        EXPECT_EQ(item->transform()->position(), glm::vec3(0.0f, 1.0f, 1.0f)) << "at the drop point";
    }
    EXPECT_NE(lying[0]->GetStoredInstance(), lying[1]->GetStoredInstance())
        << "two stateful units are two instances, never one shared";
}

TEST_F(InventoryPresenterTest, AddingDropsLeftoversAtThePlayerAndRemovingIgnoresAShortfall) {
    auto* inventory = MakeInventory();
    // 36 * 6 = 216 rounds fill all six slots to the limit, so the single bean added next has
    // nowhere to go but the world.
    inventory->AddItems({{rounds, 36 * 6}});
    EXPECT_TRUE(WorldItems().empty());
    inventory->AddOne(beans);
    auto lying = WorldItems();
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_EQ(lying[0]->GetStoredInstance()->Config(), beans);

    // All six stacks stand at 36, and slot 0 is the one that pays: 36 - 30 = 6.
    inventory->RemoveItems({{rounds, 30}});
    EXPECT_EQ(Describe(*inventory->GetModel())[0], "rounds6");
    // Five asked, three held: the three go and nothing else happens.
    auto* small = MakeInventory({}, "Other");
    small->AddItems({{beans, 3}});
    small->RemoveItems({{beans, 5}});
    EXPECT_EQ(Describe(*small->GetModel()), std::vector<std::string>(6, ""));
    // Both calls now meet six empty slots and must pass without effect: one names beans by an
    // instance that was never stored, the other points at an empty slot.
    small->RemoveOne(beans->CreateInstance());
    small->RemoveOneFromSlot(0);
    EXPECT_TRUE(small->ContainsItem(beans) == false);
}

TEST_F(InventoryPresenterTest, ContainsItemComparesTheKindAssetItselfAndSelectSlotReportsAMiss) {
    auto* inventory = MakeInventory();
    inventory->AddItems({{beans, 2}});
    EXPECT_TRUE(inventory->ContainsItem(beans));
    // A separate object with an equal ID but another address. A comparison by ID would find it
    // here.
    ItemConfig lookalike;
    lookalike.ID = "beans";
    EXPECT_FALSE(inventory->ContainsItem(&lookalike)) << "same ID, another kind asset";

    std::vector<ItemInstance*> selected;
    inventory->OnNewSlotSelectedEvent.AddListener([&](ItemInstance* item) { selected.push_back(item); });
    // The query is never put into a slot. SelectSlot matches it to the stored beans by kind, yet
    // the event hands on the pointer that was passed in, not the stored instance.
    auto query = beans->CreateInstance();
    EXPECT_TRUE(inventory->SelectSlot(query.get()));
    EXPECT_EQ(selected, std::vector<ItemInstance*>{query.get()});
    EXPECT_FALSE(inventory->SelectSlot(rounds->CreateInstance().get()));
    EXPECT_EQ(LogCount(engine::LogLevel::Info, "Slot not found for item rounds."), 1);
}

TEST_F(InventoryPresenterTest, DropOneTakesFromTheSmallestStackOfAKindWithoutState) {
    auto* inventory = MakeInventory();
    InventoryModel& model = *inventory->GetModel();
    // The slots are filled directly to get two part-full stacks of one kind, 6 and 3. With a
    // single stack the test could not tell the smallest-stack rule from simply taking the stack
    // that was passed in.
    ASSERT_EQ(
        model.GetSlotData(0)->ItemsVolume()->Put(std::make_shared<ItemsVolume>(beans->CreateInstance(), 6)),
        nullptr);
    ASSERT_EQ(
        model.GetSlotData(1)->ItemsVolume()->Put(std::make_shared<ItemsVolume>(beans->CreateInstance(), 3)),
        nullptr);
    const ItemsVolumePtr held = model.GetSlotData(0)->ItemsVolume();
    const auto heldInstance = held->ItemInstance();

    // The drop is asked for on the stack of 6, but the unit comes off the stack of 3 and leaves 2.
    // Units without state are alike, so only the counts show which stack paid.
    inventory->DropOne(held, false);
    EXPECT_EQ(Describe(model), (std::vector<std::string>{"beans6", "beans2", "", "", "", ""}));
    auto lying = WorldItems();
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_EQ(lying[0]->GetStoredInstance(), heldInstance)
        << "the world object holds the held stack's instance";
}

TEST_F(InventoryPresenterTest, DropOneOfAStatefulKindTakesTheGivenStacksOwnInstance) {
    auto* inventory = MakeInventory();
    InventoryModel& model = *inventory->GetModel();
    auto full = canteen->CreateInstance();
    auto dry = canteen->CreateInstance();
    // Describe gives only kind and count, so both canteens read as canteen1; the levels 90 and 10
    // show which one stayed behind.
    static_cast<inventory_test::LevelInstance*>(full.get())->level = 90;
    static_cast<inventory_test::LevelInstance*>(dry.get())->level = 10;
    ASSERT_EQ(model.GetSlotData(0)->ItemsVolume()->Put(std::make_shared<ItemsVolume>(dry, 1)), nullptr);
    ASSERT_EQ(model.GetSlotData(1)->ItemsVolume()->Put(std::make_shared<ItemsVolume>(full, 1)), nullptr);

    // The smallest-stack rule would take slot 0's canteen and put slot 1's into the world: one
    // canteen doubled, the other gone.
    inventory->DropOne(model.GetSlotData(1)->ItemsVolume(), true);
    EXPECT_EQ(Describe(model), (std::vector<std::string>{"canteen1", "", "", "", "", ""}));
    EXPECT_EQ(Level(model.GetSlotData(0)->ItemsVolume()->ItemInstance()), 10);
    auto lying = WorldItems();
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_EQ(lying[0]->GetStoredInstance(), full);

    // Dropping by instance finds the slot that holds that very instance.
    inventory->DropOne(dry);
    EXPECT_EQ(Describe(model), std::vector<std::string>(6, ""));
    EXPECT_EQ(WorldItems().size(), 2u);
    // An instance the inventory does not hold drops nothing.
    inventory->DropOne(canteen->CreateInstance());
    EXPECT_EQ(WorldItems().size(), 2u);
}

TEST_F(InventoryPresenterTest, ADropThatCannotBePlacedRemovesNothing) {
    // This has to come before MakeInventory, because the missing template is reported while the
    // inventory starts.
    engine::Templates::Clear(); // no world template at all, not even the last-resort one
    auto* inventory = MakeInventory();
    EXPECT_EQ(LogCount(engine::LogLevel::Error, "DefaultWorldItemObject"), 1) << "checked at start";
    inventory->AddItems({{beans, 4}});
    // The drop must learn that no world object can be made before it takes the unit. In the other
    // order a bean would vanish: beans3 in the slot and nothing in the world.
    inventory->DropOneFromSlot(0, false);
    inventory->DropOneFromSlot(0, true);
    EXPECT_EQ(Describe(*inventory->GetModel())[0], "beans4");
    EXPECT_TRUE(WorldItems().empty());
}

TEST_F(InventoryPresenterTest, TheSizeContainerResizesOnEveryChangeButNotAtStart) {
    auto* size = engine::AssetDatabase::Create<IntContainer>("Test/InventorySize");
    // 9 differs from the six slots the inventory starts with, so a container value applied at the
    // start would show up in the first check.
    size->value = 9;
    auto* inventory = MakeInventory([&](InventoryPresenter& p) { p.dynamicSizeContainer = size; });
    EXPECT_EQ(inventory->GetModel()->SlotsCount(), 6);
    size->SetValue(8);
    EXPECT_EQ(inventory->GetModel()->SlotsCount(), 8);
    // Ending the scene destroys the inventory while size lives on. The presenter has to have let
    // go of the container by then, and the inventory pointer must not be used from here on.
    engine::FrameLoop::Reset();
    size->SetValue(4); // the inventory is gone: nothing may call into it
}

TEST_F(InventoryPresenterTest, TheGridShowsEverySlotAndFollowsTheModel) {
    engine::GameObject* bar = Make("Bar");
    SlotViewsProvider* slots = nullptr;
    InventoryView* view = nullptr;
    {
        engine::BuildScope scope;
        slots = bar->AddComponent<SlotViewsProvider>();
        slots->slotPrefab = {"InventorySlot"};
        slots->slotsParent = bar->transform();
        view = bar->AddComponent<InventoryView>();
        view->slotsProvider = slots;
        view->hideEmptySlots = true;
    }
    int rebuilt = 0;
    // Added before the inventory is bound to the view, so the first build counts too: 1 after the
    // start, 2 after the resize.
    view->OnReInitializedEvent.AddListener([&] { ++rebuilt; });
    auto* inventory = MakeInventory([&](InventoryPresenter& p) {
        p._view = view;
        p._testItems = {{beans, 1}, {rounds, 2}};
    });
    ASSERT_EQ(view->GetPresenter(), inventory);
    // A reference, not a copy, so the same variable shows eight widgets after the resize. The two
    // lambdas below look a widget up afresh at each call for the same reason.
    auto& widgets = slots->GetSlots();
    ASSERT_EQ(widgets.size(), 6u);
    EXPECT_EQ(rebuilt, 1);
    auto countText = [&](int i) { return widgets[static_cast<std::size_t>(i)]->_itemCountText->text; };
    auto shown = [&](int i) { return widgets[static_cast<std::size_t>(i)]->gameObject()->activeSelf(); };
    EXPECT_EQ(countText(0), "") << "one unit shows no count";
    EXPECT_EQ(countText(1), "2");
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(2)) << "empty slots are hidden";

    // Slot 0 held a single bean, so it empties and its widget hides; the rounds do not move up to
    // fill the gap. The shovel then takes that first free slot and the widget returns.
    inventory->RemoveItems({{beans, 1}});
    EXPECT_FALSE(shown(0));
    inventory->AddOne(shovel);
    EXPECT_TRUE(shown(0));

    // Only the model is told of the new size; the view has to follow by itself.
    inventory->GetModel()->SetSlotsCount(8);
    EXPECT_EQ(widgets.size(), 8u);
    EXPECT_EQ(rebuilt, 2);
    // A click reports the widget's Index as the slot, so the numbering must still match the model
    // after a rebuild.
    for (std::size_t i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(widgets[i]->Index, static_cast<int>(i));

    std::vector<int> clicks;
    inventory->OnSlotInputEvent.AddListener([&](SlotInput input) { clicks.push_back(input.SlotIndex); });
    // A PointerEventData left at its defaults acts as a left click. The middle button raises no
    // slot input, so two clicks leave one entry.
    engine::PointerEventData left, middle;
    middle.button = engine::PointerEventData::InputButton::Middle;
    widgets[1]->OnPointerClick(left);
    widgets[1]->OnPointerClick(middle);
    EXPECT_EQ(clicks, std::vector<int>{1});
}

} // namespace
