// The held stack: chosen on the hot bar and by the wheel, thrown, dropped and used, named on
// screen, and shown in the hand.
#include "game/items/CrateItem3dView.h"
#include "game/items/CurrentItem3DView.h"
#include "game/items/Item3DView.h"
#include "game/items/ItemsContainerItem3dView.h"
#include "game/items/ItemsContainerItemConfig.h"
#include "game/items/ItemsContainerItemInstance.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SelectableInventorySlotView.h"
#include "game/items/inventory/SelectableInventoryView.h"
#include "game/items/inventory/SelectedVolumeActionsInput.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/items/inventory/SelectedVolumeView.h"
#include "game/items/inventory/SlotViewsProvider.h"
#include "game/items/inventory/ThrowItemPossibleIndicator.h"
#include "game/player/PlayerController.h"
#include "tests/game/items/InventoryFixture.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Drives the held stack from choosing it to seeing it in the hand. MakePlayer wires a
// SelectedVolumeController between the inventory and the parts that follow it: hot bar, wheel and
// key input, name panel, throw icon and hand model. Tests choose a slot by pressing its button or
// by setting the volume directly, then check that those parts agree with the controller. This
// counter goes up whenever a hand view template is built, which separates a refreshed view from
// one made again.
int viewsMade = 0;

class HeldItemTest : public inventory_test::InventoryTest {
protected:
    // Sets up three kinds with different rules: beans stack and have a hand view, flares may not
    // be dropped, and the bag is a container of its own with a capacity of 5. The templates they
    // name are registered here, before a test can hold one of them.
    void SetUp() override {
        InventoryTest::SetUp();
        beans = Kind("beans", 64);
        beans->PublicName = "Canned Beans";
        beans->HandViewPrefab = {"TestCrateView"};
        flare = Kind("flare", 8);
        flare->ForbidBeingDropped = true;
        bag = Kind<ItemsContainerItemConfig>("bag", 1);
        bag->ItemsCapacity = 5;
        bag->HandViewPrefab = {"TestBagView"};
        // A hot-bar slot: a grid widget with a button and a mark shown while it is held.
        engine::Templates::Register("TestHotBarSlot", [](engine::GameObject& root) {
            root.AddComponent<SlotView>();
            auto* selectable = root.AddComponent<SelectableInventorySlotView>();
            selectable->slotButton = root.AddComponent<engine::Button>();
            auto* mark = engine::GameObject::Create("Held Mark", root.transform());
            // The mark starts hidden, so a marked slot can only be the result of a selection.
            mark->SetActive(false);
            selectable->showIfSelected = {mark};
        });
        engine::Templates::Register("TestCrateView", [](engine::GameObject& root) {
            auto* view = root.AddComponent<CrateItem3dView>();
            // Four unit models are made, one more than the three beans carried in the hand model
            // test, so the view has to leave one hidden.
            for (int i = 0; i < 4; ++i) view->singleItemView.emplace_back(engine::GameObject::Create("Unit", root.transform()));
            view->FirstPersonOrientation.LocalPosition = {0.0f, 0.1f, 0.2f};
            view->FirstPersonOrientation.LocalScale = glm::vec3(0.5f);
            ++viewsMade;
        });
        engine::Templates::Register("TestBagView", [](engine::GameObject& root) {
            auto* view = root.AddComponent<ItemsContainerItem3dView>();
            view->fillText = engine::GameObject::Create("Fill", root.transform())->AddComponent<engine::Text>();
            ++viewsMade;
        });
        // The counter lives outside the fixture and keeps its value between tests, so it is reset
        // here.
        viewsMade = 0;
    }
    void TearDown() override {
        // Input is reached through static calls rather than through the scene. A key still held at
        // the end of one test could otherwise be seen by the next.
        engine::Input::ReleaseAll();
        InventoryTest::TearDown();
    }

    // The player's inventory with its grid, hot bar, holder, input, name display, throw
    // indicator and hand model.
    void MakePlayer(std::vector<ItemAmount> items) {
        auto* bar = Make("Hot Bar");
        engine::BuildScope outer;
        // The grid is made before the inventory because the inventory takes it as its view.
        grid = AddGrid(*bar, "TestHotBarSlot");
        // This call also creates `player`, so it must come before the components that are added to
        // the player below.
        inventory = MakeUnstoredInventory(std::move(items), grid);
        engine::BuildScope scope;
        holder = player->AddComponent<SelectedVolumeController>();
        holder->inventoryPresenter = inventory;
        hotBar = bar->AddComponent<SelectableInventoryView>();
        hotBar->inventoryPresenter = inventory;
        hotBar->selectedVolumeController = holder;
        hotBar->inventoryView = grid;
        controller = player->AddComponent<PlayerController>();
        controller->SetEnabled(false); // its flags are set by hand here
        input = player->AddComponent<SelectedVolumeActionsInput>();
        input->selectedVolumeController = holder;
        input->playerController = controller;
        // The inventories whose slots the wheel steps through.
        input->scrollInventories = {inventory};
        input->throwKey = engine::KeyCode::T;
        input->useKey = engine::KeyCode::V;
        auto* ui = Make("Held Item UI");
        namePanel = Make("Name Panel", ui->transform());
        auto* nameView = ui->AddComponent<SelectedVolumeView>();
        nameView->selectedVolumeController = holder;
        nameView->objectNamePanel = namePanel;
        nameText = namePanel->AddComponent<engine::Text>();
        nameView->objectNameText = nameText;
        // The name stays up for 1 second and then fades for 0.5, so it is gone about 1.5 seconds
        // after the selection.
        nameView->objectNameOnScreenTime = 1.0f;
        nameView->nameTextFadeOutTime = 0.5f;
        throwIcon = Make("Throw Icon", ui->transform());
        auto* indicator = ui->AddComponent<ThrowItemPossibleIndicator>();
        indicator->indicator = throwIcon;
        indicator->selectedVolumeController = holder;
        hand = Make("Hand", player->transform());
        // The hand is scaled on purpose. A view that copied its configured scale of 0.5 into its
        // local scale would end up at 1.0 in the world.
        hand->transform()->SetLocalScale(glm::vec3(2.0f));
        handModel = player->AddComponent<CurrentItem3DView>();
        handModel->selectedVolumeController = holder;
        handModel->currentItemModelParent = hand->transform();
    }

    // Returns the slot's own stack pointer. Comparing it with the held volume tests identity, not
    // contents, which is what tells two empty slots apart, and an empty held slot from nothing
    // held.
    const ItemsVolumePtr& Slot(int i) const { return inventory->GetSlotData(i)->ItemsVolume(); }
    // Presses the real widget button, so the hot bar's own handler runs. The index is not checked
    // and must be below the number of collected slots; the tests run a frame before their first
    // tap.
    void Tap(int i) { hotBar->GetSlots()[static_cast<std::size_t>(i)]->slotButton->Press(); }
    bool Marked(int i) const {
        return hotBar->GetSlots()[static_cast<std::size_t>(i)]->showIfSelected[0]->activeSelf();
    }

    ItemConfig* beans = nullptr;
    ItemConfig* flare = nullptr;
    ItemsContainerItemConfig* bag = nullptr;
    InventoryPresenter* inventory = nullptr;
    InventoryView* grid = nullptr;
    SelectedVolumeController* holder = nullptr;
    SelectableInventoryView* hotBar = nullptr;
    PlayerController* controller = nullptr;
    SelectedVolumeActionsInput* input = nullptr;
    engine::GameObject* namePanel = nullptr;
    engine::Text* nameText = nullptr;
    engine::GameObject* throwIcon = nullptr;
    engine::GameObject* hand = nullptr;
    CurrentItem3DView* handModel = nullptr;
};

// Slot 2 is empty here, since the three beans form one stack in slot 0. Holding follows the slot,
// not what lies in it.
TEST_F(HeldItemTest, TheHotBarTakesAndLetsGoAndMarksTheHeldSlot) {
    MakePlayer({{beans, 3}});
    Frame();
    ASSERT_EQ(hotBar->GetSlots().size(), 6u);
    EXPECT_EQ(holder->GetCurrentVolume(), nullptr) << "nothing is held at start";
    Tap(2);
    EXPECT_EQ(holder->GetCurrentVolume(), Slot(2)) << "an empty slot is held too";
    EXPECT_TRUE(Marked(2));
    Tap(0);
    EXPECT_EQ(holder->GetCurrentVolume(), Slot(0));
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(Marked(2));
    Tap(0);
    EXPECT_EQ(holder->GetCurrentVolume(), nullptr) << "a tap on the held slot lets go";
    EXPECT_FALSE(Marked(0));
}

TEST_F(HeldItemTest, TheWheelWalksTheSlotsAndWrapsAtBothEnds) {
    MakePlayer({});
    Frame();
    struct Case {
        int held;
        float notches;
        bool inverted;
        int expected;
    };
    // With six slots, one notch from 5 wraps to 0, and one notch back from 0 wraps to 5. Inverting
    // flips the direction, so the same notch takes 5 to 4 and 0 to 5. The last case also shows
    // that a frame uses up the wheel: a notch left over from the case before would move 3 to 4.
    for (Case c : {Case{5, 1.0f, false, 0}, Case{0, -1.0f, false, 5}, Case{2, 1.0f, false, 3},
                   Case{5, 1.0f, true, 4}, Case{0, 1.0f, true, 5}, Case{3, 0.0f, false, 3}}) {
        SCOPED_TRACE(testing::Message() << "held " << c.held << ", wheel " << c.notches << (c.inverted ? " inverted" : ""));
        input->invertScrollDirection = c.inverted;
        // The held slot is set directly, so no case depends on where the one before it ended.
        holder->SetNewVolume(Slot(c.held));
        engine::Input::AddScrollDelta({0.0f, c.notches});
        Frame();
        EXPECT_EQ(holder->GetCurrentVolume(), Slot(c.expected));
    }
    holder->SetNewVolume(nullptr);
    engine::Input::AddScrollDelta({0.0f, 1.0f});
    Frame();
    EXPECT_EQ(holder->GetCurrentVolume(), nullptr) << "with nothing held the wheel does nothing";
}

// Both requests arrive in the same frame and the throw wins. One unit leaves the stack, 3 to 2,
// and its forward velocity shows it was thrown and not dropped. The drop flag alone then takes the
// count from 2 to 1.
TEST_F(HeldItemTest, TheThrowKeyAndTheDropFlagInOneFrameThrowOneUnitAndDropNone) {
    MakePlayer({{beans, 3}});
    Frame();
    Tap(0);
    engine::Input::SetKeyHeld(engine::KeyCode::T, true);
    controller->IsDropButtonPressed = true;
    Frame();
    engine::Input::SetKeyHeld(engine::KeyCode::T, false);
    // The controller is disabled and will not clear its flag, so the test does. Left set, it would
    // ask for another drop in the next frame.
    controller->IsDropButtonPressed = false;
    ASSERT_EQ(WorldItems().size(), 1u);
    EXPECT_GT(WorldItems()[0]->GetPhysicsBody()->velocity().z, 0.0f) << "thrown along the look";
    EXPECT_EQ(Slot(0)->Count(), 2);

    controller->IsDropButtonPressed = true;
    Frame();
    controller->IsDropButtonPressed = false;
    EXPECT_EQ(WorldItems().size(), 2u);
    EXPECT_EQ(Slot(0)->Count(), 1);
}

// No frame runs after the tap, so the hand model, name panel and throw icon have to react during
// the drop and the arrival themselves.
TEST_F(HeldItemTest, TheLastUnitDroppedLeavesItsSlotHeldAndAUnitArrivingThereIsHeldAgain) {
    MakePlayer({{beans, 1}});
    Frame();
    Tap(0);
    ASSERT_NE(handModel->GetCurrentView(), nullptr);
    EXPECT_TRUE(namePanel->activeSelf());
    EXPECT_TRUE(throwIcon->activeSelf());
    holder->DropOneFromSelectedVolume();
    // The slot keeps the same stack object when its count reaches zero, so the controller can go
    // on holding it.
    EXPECT_EQ(holder->GetCurrentVolume(), Slot(0));
    EXPECT_TRUE(Slot(0)->IsEmpty());
    EXPECT_EQ(handModel->GetCurrentView(), nullptr) << "an empty hand shows nothing";
    EXPECT_FALSE(namePanel->activeSelf());
    EXPECT_FALSE(throwIcon->activeSelf());
    holder->DropOneFromSelectedVolume();
    EXPECT_EQ(WorldItems().size(), 1u) << "nothing more to drop";

    // The unit lands in slot 0, the first empty one, which is still held. The hand fills without a
    // new tap.
    inventory->AddOne(beans);
    EXPECT_EQ(holder->GetCurrentVolume()->Count(), 1);
    ASSERT_NE(handModel->GetCurrentView(), nullptr) << "the hand model is made again";
    // One view from the first tap and one from the arrival; the first was dropped when the hand
    // became empty.
    EXPECT_EQ(viewsMade, 2);
}

// Throw and drop are called on the controller directly, so the ban has to hold there and not just
// in the key handling. The icon stays hidden although two units are in hand.
TEST_F(HeldItemTest, AKindThatMayNotBeDroppedIsNeitherThrownNorDropped) {
    MakePlayer({{flare, 2}});
    Frame();
    Tap(0);
    EXPECT_FALSE(throwIcon->activeSelf());
    holder->ThrowOneFromSelectedVolume();
    holder->DropOneFromSelectedVolume();
    EXPECT_TRUE(WorldItems().empty());
    EXPECT_EQ(Slot(0)->Count(), 2);
}

TEST_F(HeldItemTest, TheHandModelShowsTheHeldKindsViewAndRedrawsIt) {
    MakePlayer({{beans, 3}, {bag, 1}});
    Frame();
    Tap(0);
    auto* crate = dynamic_cast<CrateItem3dView*>(handModel->GetCurrentView());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->transform()->parent(), hand->transform());
    EXPECT_EQ(crate->transform()->localPosition(), glm::vec3(0.0f, 0.1f, 0.2f));
    // Under a hand scaled by 2, the local scale has to be 0.25 for the world scale to be 0.5.
    EXPECT_NEAR(crate->transform()->lossyScale().x, 0.5f, 1e-5f) << "the orientation's scale is the world scale";
    int shown = 0;
    for (auto& unit : crate->singleItemView) shown += unit->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3) << "one model per carried unit";
    EXPECT_EQ(nameText->text, "Canned Beans");
    // Taken while the view is alive. After the switch to the bag the raw `crate` pointer must not
    // be used, while the Ref can still be tested.
    const engine::Ref<engine::GameObject> crateObject(crate->gameObject());

    Tap(1);
    auto* bagView = dynamic_cast<ItemsContainerItem3dView*>(handModel->GetCurrentView());
    ASSERT_NE(bagView, nullptr);
    EXPECT_EQ(bagView->fillText->text, "0/5");
    // The static_cast relies on slot 1 holding the bag: the beans fill slot 0, and the bag stacks
    // to 1.
    auto* packed = static_cast<ItemsContainerItemInstance*>(Slot(1)->ItemInstance().get());
    packed->GetModel()->PutItems(std::make_shared<ItemsVolume>(beans->CreateInstance(), 2));
    EXPECT_EQ(bagView->fillText->text, "2/5") << "a change inside the bag reaches its hand view";
    // One crate view and one bag view. Rebuilding the bag view for the text change would have made
    // this 3.
    EXPECT_EQ(viewsMade, 2) << "a refresh does not make the view again";
    Frame();
    EXPECT_FALSE(crateObject) << "the previous kind's view is gone";
}

TEST_F(HeldItemTest, TheNameShowsAtFullOpacityThenFadesOut) {
    MakePlayer({{beans, 3}});
    Frame();
    Tap(0);
    Step(0.15f);
    EXPECT_NEAR(nameText->color.a, 1.0f, 1e-3f);
    // Together with the first step this makes 1.65 seconds, past the 1.5 needed for the display
    // time and the fade.
    Step(1.0f + 0.5f);
    EXPECT_NEAR(nameText->color.a, 0.0f, 1e-3f);
}

TEST_F(HeldItemTest, AHeldStackThatIsNoLongerASlotIsLetGoAndExtraSlotsAreSkipped) {
    MakePlayer({{beans, 3}});
    Frame();
    Tap(4);
    inventory->GetModel()->SetSlotsCount(8);
    EXPECT_EQ(holder->GetCurrentVolume(), Slot(4)) << "growing keeps the held slot";
    EXPECT_EQ(hotBar->GetSlots().size(), 8u);
    // Only slots 0 to 2 remain, so held slot 4 no longer belongs to the inventory and has to be
    // released.
    inventory->GetModel()->SetSlotsCount(3);
    EXPECT_EQ(holder->GetCurrentVolume(), nullptr);
    // With nothing held, use and throw must do nothing; the beans in slot 0 must not serve as a
    // fallback.
    holder->UseSelectedVolume();
    holder->ThrowOneFromSelectedVolume();
    EXPECT_TRUE(WorldItems().empty());
    EXPECT_EQ(Slot(0)->Count(), 3);

    // More model slots than hot-bar slots: logged, never indexed past the end.
    grid->slotsProvider = nullptr;
    inventory->GetModel()->SetSlotsCount(5);
    // Collecting again without a provider leaves the hot bar with no slots while the model has
    // five. Holding slot 4 then has no widget to mark.
    hotBar->CollectSlots();
    holder->SetNewVolume(Slot(4));
    EXPECT_GE(LogCount(engine::LogLevel::Warning, "UP 4 | 0"), 1);
}

} // namespace
