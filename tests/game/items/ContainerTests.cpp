// World containers: opening them on the panel, moving whole stacks across, and the disposable
// crate that gives way once emptied.
#include "game/toolkit/AToggleableEnabled.h"
#include "game/toolkit/CursorLocked.h"
#include "game/toolkit/CursorVisible.h"
#include "game/items/inventory/ContainersManager.h"
#include "game/items/inventory/ContainersManagerView.h"
#include "game/items/inventory/DisposableItemsContainer.h"
#include "game/items/inventory/HandBufferView.h"
#include "game/items/inventory/InventoryHandBuffer.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/ItemsContainer.h"
#include "game/items/inventory/SlotViewsProvider.h"
#include "tests/game/items/InventoryFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

using namespace game;
using inventory_test::Describe;
using Slots = std::vector<std::string>;

namespace {

// Checks how a stack travels between the player's inventory and an opened world container. A test
// calls MakePlayer and then MakeContainer, hands the container to the manager, and sends slot
// clicks straight to the presenters as a grid's widgets would. The manager links the two sides
// only while a container is current, so a click before SetCurrentContainer moves nothing. Results
// are read back from both models, from the panel, and from the cursor and look toggles that
// opening a container votes on.
class ContainerTest : public inventory_test::InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        beans = Kind("beans", 64);
        shovel = Kind("shovel", 1);
        // The template counts its own instantiations, so a test can tell one replacement crate
        // from two. It also names the root, which is how the spawned object is found again in the
        // scene.
        engine::Templates::Register("TestBrokenCrate", [this](engine::GameObject& root) {
            root.name = "Broken Crate";
            ++replacements;
        });
        auto* cursor = Make("Cursor");
        engine::BuildScope scope;
        locked = cursor->AddComponent<CursorLocked>();
        visible = cursor->AddComponent<CursorVisible>();
        look = cursor->AddComponent<AToggleableEnabled>();
    }

    // Builds the player first, because the manager needs its inventory, then the panel with its
    // grid and the manager that joins them. The panel starts inactive, so a later IsShown can only
    // come from opening a container. The inventory has six slots: five shovels, which stack to 1,
    // fill slots 0 to 4 and leave slot 5 free.
    InventoryPresenter* MakePlayer(std::vector<ItemAmount> items) {
        inventory = MakeUnstoredInventory(std::move(items));
        auto* go = Make("Containers");
        engine::GameObject* panelObject = Make("Panel", go->transform());
        engine::BuildScope scope;
        grid = AddGrid(*panelObject, "InventorySlot");
        view = go->AddComponent<ContainersManagerView>();
        view->uiPanel = panelObject;
        manager = go->AddComponent<ContainersManager>();
        manager->containersManagerView = view;
        manager->currentContainerView = grid;
        manager->playerInventory = inventory;
        manager->lookSwitch = look;
        panelObject->SetActive(false);
        return inventory;
    }

    // Places the crate at a position away from the origin, so a replacement that merely spawned at
    // the default place would fail the position check. With `disposable` set, a second component
    // refers to the container and names the template that takes its place.
    ItemsContainer* MakeContainer(int size, std::vector<ItemAmount> items, bool disposable = false) {
        auto* go = Make("Crate");
        go->transform()->SetPosition({4.0f, 0.0f, 2.0f});
        engine::BuildScope scope;
        auto* container = go->AddComponent<ItemsContainer>();
        container->size = size;
        container->testItems = std::move(items);
        if (disposable) {
            auto* d = go->AddComponent<DisposableItemsContainer>();
            d->itemsContainer = container;
            d->replaceWithOnDestroy = {"TestBrokenCrate"};
        }
        return container;
    }

    // The clicks a grid's widgets send.
    static void ClickContainer(ItemsContainer* c, int slot) { c->OnSlotInput(SlotInput(slot, ActionModificator::All)); }
    // No modifier is sent from the player's side, yet the transfer cases still expect the whole
    // stack to move, not a single unit.
    void ClickPlayer(int slot) { inventory->OnSlotInput(SlotInput(slot, ActionModificator::None)); }

    ItemConfig* beans = nullptr;
    ItemConfig* shovel = nullptr;
    CursorLocked* locked = nullptr;
    CursorVisible* visible = nullptr;
    AToggleableEnabled* look = nullptr;
    InventoryPresenter* inventory = nullptr;
    InventoryView* grid = nullptr;
    ContainersManagerView* view = nullptr;
    ContainersManager* manager = nullptr;
    // Raised by the TestBrokenCrate template each time it is built.
    int replacements = 0;
};

// One row of the transfer table: what both sides hold before, which side and slot is clicked, and
// what Describe must give for both sides afterwards.
struct TransferCase {
    const char* name;
    int containerSize;
    std::vector<std::pair<const char*, int>> container;
    std::vector<std::pair<const char*, int>> player;
    bool clickContainer;
    // Index into the clicked side only: the container's slots when clickContainer is true,
    // otherwise the player's.
    int slot;
    Slots containerAfter;
    Slots playerAfter;
};

// The second row shows a split. The container's 50 beans have room for 64 - 50 = 14 more, so 14 of
// the player's 40 cross over and 26 stay in the clicked slot. The full-target rows expect both
// sides unchanged, so a stack that finds no room must end up where it started.
TEST_F(ContainerTest, AClickMovesTheWholeStackAcrossAndWhatDoesNotFitStaysInTheClickedSlot) {
    const std::vector<TransferCase> cases = {
        {"into the one empty slot", 1, {{"beans", 10}}, {{"shovel", 5}}, true, 0,
         {""}, {"shovel1", "shovel1", "shovel1", "shovel1", "shovel1", "beans10"}},
        {"onto a partial stack, the leftover kept", 2, {{"beans", 50}, {"shovel", 1}}, {{"beans", 40}}, false, 0,
         {"beans64", "shovel1"}, {"beans26", "", "", "", "", ""}},
        {"into a full container", 1, {{"shovel", 1}}, {{"beans", 5}}, false, 0,
         {"shovel1"}, {"beans5", "", "", "", "", ""}},
        {"from a container into a full inventory", 1, {{"beans", 10}}, {{"shovel", 6}}, true, 0,
         {"beans10"}, {"shovel1", "shovel1", "shovel1", "shovel1", "shovel1", "shovel1"}},
        {"an empty slot clicked", 2, {{"beans", 3}}, {}, true, 1, {"beans3", ""}, {"", "", "", "", "", ""}},
    };
    for (const TransferCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The table holds plain names because the kinds are created anew in SetUp. A name other
        // than "beans" is taken as the shovel.
        auto kind = [&](const char* id) -> ItemConfig* { return std::string(id) == "beans" ? beans : shovel; };
        std::vector<ItemAmount> playerItems, containerItems;
        for (auto& [id, n] : c.player) playerItems.push_back({kind(id), n});
        for (auto& [id, n] : c.container) containerItems.push_back({kind(id), n});
        MakePlayer(playerItems);
        ItemsContainer* container = MakeContainer(c.containerSize, containerItems);
        manager->SetCurrentContainer(container);
        if (c.clickContainer) ClickContainer(container, c.slot);
        else ClickPlayer(c.slot);
        EXPECT_EQ(Describe(*container->GetModel()), c.containerAfter);
        EXPECT_EQ(Describe(*inventory->GetModel()), c.playerAfter);
        EXPECT_TRUE(WorldItems().empty()) << "a transfer drops nothing into the world";
        // The rows share one fixture, so each tears down its container, panel and player. The
        // frame lets the destruction finish before the next row builds its own set.
        engine::Object::Destroy(container->gameObject());
        engine::Object::Destroy(manager->gameObject());
        engine::Object::Destroy(player);
        Frame();
    }
}

// SetCurrentContainer is deliberately not called. The container has two free slots and the
// inventory five, so lack of room cannot be the reason that nothing moves.
TEST_F(ContainerTest, ClicksMoveNothingWhileNoContainerIsOpen) {
    MakePlayer({{beans, 5}});
    ItemsContainer* container = MakeContainer(2, {});
    ClickPlayer(0);
    ClickContainer(container, 0);
    EXPECT_EQ(Describe(*inventory->GetModel())[0], "beans5");
    EXPECT_EQ(Describe(*container->GetModel()), (Slots{"", ""}));
}

TEST_F(ContainerTest, OpeningShowsTheContainerInThePanelFreesTheCursorAndHoldsTheLook) {
    MakePlayer({});
    ItemsContainer* container = MakeContainer(6, {{beans, 4}});
    manager->SetCurrentContainer(container);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(grid->GetPresenter(), container);
    // The grid is sized from the container shown, with one widget for each of its 6 slots.
    EXPECT_EQ(grid->slotsProvider->GetSlots().size(), 6u);
    EXPECT_TRUE(locked->IsDisabled()) << "the cursor is free";
    EXPECT_TRUE(visible->IsEnabled());
    EXPECT_TRUE(look->IsDisabled());

    // Something else (a turret) also holds the look; closing the panel leaves its vote alone.
    auto* turret = Make("Turret");
    // The look switch keeps requests per client. With two clients holding it off, closing the
    // panel may withdraw only the panel's own request, so the look stays disabled until the
    // turret's is discarded too.
    look->Disable(turret);
    view->HideUi();
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(manager->GetCurrentContainer(), nullptr);
    EXPECT_TRUE(locked->IsEnabled());
    EXPECT_FALSE(visible->IsEnabled());
    EXPECT_TRUE(look->IsDisabled()) << "the turret's vote stays";
    look->DiscardClientRequests(turret);
    EXPECT_TRUE(look->IsEnabled());
}

TEST_F(ContainerTest, ASecondContainerOpenedWhileOneIsOpenTakesThePanelAndTheClicks) {
    MakePlayer({});
    ItemsContainer* first = MakeContainer(2, {{beans, 4}});
    ItemsContainer* second = MakeContainer(3, {{shovel, 1}});
    manager->SetCurrentContainer(first);
    manager->SetCurrentContainer(second);
    EXPECT_EQ(manager->GetCurrentContainer(), second);
    EXPECT_EQ(grid->GetPresenter(), second);
    // The widget count has to follow the new container, from 2 slots to 3. Leftover widgets from
    // the first would point at slots of the wrong model.
    EXPECT_EQ(grid->slotsProvider->GetSlots().size(), 3u);
    // The player has six empty slots, so these beans would move if the first container were still
    // connected.
    ClickContainer(first, 0);
    EXPECT_EQ(Describe(*first->GetModel())[0], "beans4") << "the first no longer receives clicks";
    ClickContainer(second, 0);
    EXPECT_EQ(Describe(*inventory->GetModel())[0], "shovel1");
    // One closing withdraws the votes though two openings cast them.
    view->HideUi();
    EXPECT_TRUE(locked->IsEnabled());
    EXPECT_TRUE(look->IsEnabled());
}

// Both containers have the same size and contents, so the panel can tell them apart only by
// identity. The unrelated one goes first, to show that its destruction leaves the open panel
// alone.
TEST_F(ContainerTest, AContainerDestroyedWhileOpenClosesItsPanel) {
    MakePlayer({});
    ItemsContainer* other = MakeContainer(2, {{beans, 4}});
    ItemsContainer* open = MakeContainer(2, {{beans, 4}});
    manager->SetCurrentContainer(open);
    engine::Object::Destroy(other->gameObject());
    Frame();
    EXPECT_TRUE(view->IsShown()) << "only the open container's going closes the panel";
    engine::Object::Destroy(open->gameObject());
    Frame();
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(manager->GetCurrentContainer(), nullptr);
    EXPECT_TRUE(locked->IsEnabled());
    EXPECT_TRUE(look->IsEnabled());
}

// Six shovels fill the inventory, so the first click has nowhere to put the beans. The crate must
// not take the moment when the stack is lifted out of its slot for being emptied.
TEST_F(ContainerTest, ADisposableContainerGivesWayOnceEmptiedAndLosesNothingWhenTheInventoryIsFull) {
    MakePlayer({{shovel, 6}});
    ItemsContainer* crate = MakeContainer(2, {{beans, 10}}, true);
    // The raw `crate` pointer dangles once the object is destroyed. The Ref turns false instead,
    // so it can be tested after the frame.
    const engine::Ref<engine::GameObject> crateObject(crate->gameObject());
    manager->SetCurrentContainer(crate);
    // The stack leaves the slot and comes back: the crate was never empty.
    ClickContainer(crate, 0);
    Frame();
    ASSERT_TRUE(crateObject);
    EXPECT_EQ(Describe(*crate->GetModel()), (Slots{"beans10", ""}));
    EXPECT_EQ(replacements, 0);
    EXPECT_TRUE(view->IsShown());

    // With room, the last stack goes and the crate is replaced, once, at its place.
    inventory->RemoveItems({{shovel, 1}});
    ClickContainer(crate, 0);
    // Checked before a frame runs: the replacement is spawned during the click itself.
    EXPECT_EQ(replacements, 1);
    EXPECT_EQ(Describe(*inventory->GetModel())[0], "beans10");
    // The emptied crate still exists until the next frame and can be clicked again. That second
    // click must not spawn another replacement.
    ClickContainer(crate, 0);
    Frame();
    EXPECT_FALSE(crateObject) << "the emptied crate is gone";
    EXPECT_EQ(replacements, 1);
    EXPECT_FALSE(view->IsShown());
    engine::GameObject* broken = nullptr;
    for (auto* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->name == "Broken Crate") broken = root;
    ASSERT_NE(broken, nullptr);
    // The same position that MakeContainer gave the crate.
    EXPECT_EQ(broken->transform()->position(), glm::vec3(4.0f, 0.0f, 2.0f));
}

// The buffer holds one stack and the slot it came from, and its view is active only while
// something is carried. The local `view` hides the fixture's panel view of the same name.
TEST_F(ContainerTest, TheHandBufferCarriesOneStackUnderThePointerAndReportsASwappedOne) {
    MakePlayer({});
    auto* go = Make("Hand Buffer");
    engine::GameObject* holderObject = Make("Carried", go->transform());
    engine::BuildScope scope;
    auto* view = go->AddComponent<HandBufferView>();
    view->_viewHolder = holderObject;
    auto* buffer = go->AddComponent<InventoryHandBuffer>();
    buffer->_view = view;
    EXPECT_TRUE(buffer->IsEmpty());
    buffer->Put({inventory, 3}, std::make_shared<ItemsVolume>(beans->CreateInstance(), 5));
    EXPECT_EQ(buffer->Content()->Count(), 5);
    EXPECT_EQ(buffer->Source().SlotIndex, 3);
    EXPECT_TRUE(view->IsActive());
    // Putting onto a full buffer does not merge or refuse. The 5 beans are reported as an error
    // and the shovel takes their place.
    buffer->Put(std::make_shared<ItemsVolume>(shovel->CreateInstance(), 1));
    EXPECT_EQ(LogCount(engine::LogLevel::Error, "Buffer has leftovers. ID: beans. Count: 5"), 1);
    EXPECT_EQ(buffer->Content()->KindID(), "shovel");
    // GetAll hands the stack over and empties the buffer, which also hides the carried model.
    ItemsVolumePtr all = buffer->GetAll();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Count(), 1);
    EXPECT_TRUE(buffer->IsEmpty());
    EXPECT_FALSE(holderObject->activeSelf());
}

} // namespace
