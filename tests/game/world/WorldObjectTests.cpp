// The loose things of the sections: fuel, valuables, tool pick-ups, ammunition boxes and chests
// opened after a rewarded advertisement.
#include "game/combat/ToolData.h"
#include "game/economy/PlayerStatsManager.h"
#include "game/interaction/Interactive.h"
#include "game/presentation/GamePanel.h"
#include "game/presentation/ToolBtn.h"
#include "game/presentation/Toolbar.h"
#include "game/presentation/UIManager.h"
#include "game/services/AdsManager.h"
#include "game/world/BandageObject.h"
#include "game/world/ChestObject.h"
#include "game/world/Fuel.h"
#include "game/world/FuelReference.h"
#include "game/world/GoldBar.h"
#include "game/world/RevolverAmmo.h"
#include "game/world/RevolverObject.h"
#include "game/world/Spawner.h"
#include "tests/support/SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/AdsSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <memory>

namespace world_tests {
namespace {

using engine::GameObject;
using engine::Ref;

class WorldObjects : public testing_support::SceneFixture {};

// Four separate set-ups in one scene: a custom target, a plain fuel, a held fuel and a reference
// without fuel. Destruction is checked as a request, so no frame has to pass after Burn.
TEST_F(WorldObjects, FuelBurnsItsCustomTargetOrItselfAndAReferenceForwardsToIt) {
    GameObject* pile = Make("Pile");
    GameObject* log = Make("Log", pile->transform());
    auto* fuel = log->AddComponent<game::Fuel>();
    fuel->fuelValue = 30.0f;
    // The target is the parent of the fuel's own object, so removing the pile takes the log and
    // the handle along.
    fuel->customDestroyTarget = pile;
    GameObject* handle = Make("Handle", log->transform());
    auto* reference = handle->AddComponent<game::FuelReference>();
    reference->fuel = fuel;

    EXPECT_EQ(reference->FuelValue(), 30.0f);
    reference->Burn();
    EXPECT_TRUE(pile->IsDestroyRequested()) << "the custom target goes, and with it the log";

    auto* plain = Make("Plain")->AddComponent<game::Fuel>();
    // No value was set on this one, so 20 is the component's default.
    EXPECT_EQ(plain->FuelValue(), 20.0f);
    plain->Burn();
    EXPECT_TRUE(plain->gameObject()->IsDestroyRequested());

    GameObject* bundle = Make("Bundle");
    bundle->AddComponent<engine::Rigidbody>();
    auto* carried = bundle->AddComponent<game::GrabbableObject>();
    auto* firewood = bundle->AddComponent<game::Fuel>();
    // The grab comes after a frame, so the carried object has started before it is held.
    Frame();
    carried->OnGrab();
    int released = 0;
    // The listener is added after the grab, so the count holds only what Burn causes: exactly one
    // release, not one from the grab and not two.
    carried->OnReleased.AddListener([&] { ++released; });
    firewood->Burn();
    EXPECT_EQ(released, 1) << "held fuel is let go before it goes";
    EXPECT_TRUE(bundle->IsDestroyRequested());

    // With its fuel left unset, the reference must report 0 and Burn must do nothing, leaving even
    // its own object in place.
    auto* dangling = Make("Dangling")->AddComponent<game::FuelReference>();
    EXPECT_EQ(dangling->FuelValue(), 0.0f);
    dangling->Burn(); // nothing to burn
    EXPECT_FALSE(dangling->gameObject()->IsDestroyRequested());
}

// Sell has to end the grab before it removes the bar; otherwise whoever holds it would not hear
// OnReleased. The bar's value is read before the sale, while the object is certainly still there.
TEST_F(WorldObjects, AGoldBarHeldWhenSoldIsReleasedFirstAndIsWorthFifty) {
    GameObject* go = Make("Gold Bar");
    go->AddComponent<engine::Rigidbody>();
    auto* bar = go->AddComponent<game::GoldBar>();
    Frame();
    bar->OnGrab();
    int released = 0;
    bar->OnReleased.AddListener([&] { ++released; });
    EXPECT_EQ(bar->Value(), 50);
    bar->Sell();
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(go->IsDestroyRequested());
}

TEST_F(WorldObjects, AnAmmunitionBoxAddsItsRoundsOnTheFirstCompletedInteractionAndGoes) {
    auto* stock = Make("Stats")->AddComponent<game::PlayerStatsManager>();
    // Taken before the box exists, so the test checks the gain of 6 and does not depend on the
    // starting stock.
    const int before = stock->GetAmmo(game::AmmoType::Revolver);
    GameObject* go = Make("Ammo Box");
    game::Interactive* interactive = nullptr;
    {
        // The scope holds back the creation steps until it closes, so the box already has its
        // Interactive, amount and type when they run.
        engine::BuildScope scope;
        interactive = go->AddComponent<game::Interactive>();
        auto* box = go->AddComponent<game::RevolverAmmo>();
        box->interactive = interactive;
        box->ammoOnPickUp = 6;
        box->ammoType = game::AmmoType::Revolver;
    }
    Frame();
    interactive->ExecuteInteraction({});
    // Removal waits for the end of the frame, so the box still exists and can be asked again.
    // Without its own taken mark it would add 12 rounds in place of 6.
    interactive->ExecuteInteraction({}); // the same frame: the box is already taken
    EXPECT_EQ(stock->GetAmmo(game::AmmoType::Revolver), before + 6);
    EXPECT_EQ(stock->GetAmmo(game::AmmoType::Shotgun), 6);
    // A Ref turns false once its object is gone, whereas the raw pointer would dangle after the
    // next frame and could not be tested.
    Ref<GameObject> box = go;
    Frame();
    EXPECT_FALSE(box);
}

// A tool bar on the game panel of the user-interface manager, with a template for the revolver
// and the bandage buttons.
class ToolPickups : public testing_support::SceneFixture {
protected:
    // The tools must exist before the templates are registered, because each builder captures a
    // tool pointer.
    void SetUp() override {
        SceneFixture::SetUp();
        revolver = Tool("revolver", false);
        bandage = Tool("bandage", true);
        for (auto [name, data] : {std::pair{"Test.Pickup.RevolverBtn", revolver},
                                  std::pair{"Test.Pickup.BandageBtn", bandage}}) {
            // A structured binding cannot be captured by a lambda before C++20, so the pointer is
            // first copied to a plain variable. The capture is by value, as the builder runs long
            // after this loop has ended.
            game::ToolData* tool = data;
            engine::Templates::Register(name, [tool](GameObject& root) {
                root.AddComponent<engine::Button>();
                auto* btn = root.AddComponent<game::ToolBtn>();
                btn->Data = tool;
                btn->amountText = GameObject::Create("Amount", root.transform())->AddComponent<engine::Text>();
            });
        }
    }
    game::Toolbar* MakeBar() {
        // Creation steps wait until the scope closes at the return, when the bar has its button
        // templates and the manager and panel point to their parts.
        engine::BuildScope scope;
        GameObject* ui = Make("UI");
        auto* manager = ui->AddComponent<game::UIManager>();
        auto* panel = Make("Game Panel", ui->transform())->AddComponent<game::GamePanel>();
        auto* bar = Make("Tool Bar", panel->transform())->AddComponent<game::Toolbar>();
        // Pairs a template name with the tool it shows; the tool pointers must be the same ones
        // the pickups carry, since Count compares by address.
        bar->btnPrefabs = {{{"Test.Pickup.RevolverBtn"}, revolver}, {{"Test.Pickup.BandageBtn"}, bandage}};
        panel->Toolbar = bar;
        manager->GamePanel = panel;
        return bar;
    }
    template <class T> T* MakePickup(const char* name, game::ToolData* tool) {
        // Keeps the creation step of T back until toolData is set. T must be a component with a
        // toolData field.
        engine::BuildScope scope;
        GameObject* go = Make(name);
        go->AddComponent<engine::Rigidbody>();
        auto* pickup = go->AddComponent<T>();
        pickup->toolData = tool;
        return pickup;
    }
    // The returned pointer stays valid when later tools are added: growing the vector moves the
    // unique_ptrs, not the ToolData they own.
    game::ToolData* Tool(const char* id, bool stackable) {
        tools.push_back(std::make_unique<game::ToolData>());
        tools.back()->ToolID = id;
        tools.back()->IsStackable = stackable;
        return tools.back().get();
    }
    // Returns the amount of the first button that shows the tool, skipping empty references. Zero
    // means that no button shows it, or that the button's own amount is zero.
    static int Count(game::Toolbar* bar, game::ToolData* tool) {
        for (auto& b : bar->Buttons)
            if (b && b->Data == tool) return b->amount;
        return 0;
    }

    // Owns the tools for the length of one test; the two pointers below, the pickups and the
    // registered builders only borrow them.
    std::vector<std::unique_ptr<game::ToolData>> tools;
    game::ToolData* revolver = nullptr;
    game::ToolData* bandage = nullptr;
};

// Two bandages go onto one button with amount 2, because their tool is stackable, while the single
// revolver gives 1. Each pickup must also ask for its own removal once its tool is on the bar.
TEST_F(ToolPickups, ATakenPickupPutsItsToolOnTheBarAndGoesAStackableOneCountsUp) {
    game::Toolbar* bar = MakeBar();
    auto* gun = MakePickup<game::RevolverObject>("Revolver", revolver);
    auto* first = MakePickup<game::BandageObject>("Bandage", bandage);
    auto* second = MakePickup<game::BandageObject>("Bandage", bandage);
    EXPECT_EQ(first->GetToolData(), bandage);
    Frame();
    // Goes through the interface, so the taking code is reached the way a caller knowing only
    // ITakeable reaches it.
    static_cast<game::ITakeable*>(gun)->Take();
    first->Take();
    second->Take();
    EXPECT_EQ(Count(bar, revolver), 1);
    EXPECT_EQ(Count(bar, bandage), 2);
    EXPECT_TRUE(gun->gameObject()->IsDestroyRequested());
    EXPECT_TRUE(first->gameObject()->IsDestroyRequested());
    EXPECT_TRUE(second->gameObject()->IsDestroyRequested());
}

// Covers two refusals: no bar to add to, and a tool that does not stack and is already there. In
// both the pickup must survive, since removing it would lose the tool.
TEST_F(ToolPickups, APickupTheBarWillNotTakeStaysInTheWorldWithALogLine) {
    struct Case {
        const char* what;
        bool withBar;
        bool revolverAlreadyOnBar;
    };
    for (const Case& c : {Case{"no tool bar", false, false}, Case{"a second revolver", true, true}}) {
        SCOPED_TRACE(c.what);
        // Both cases expect the same log line, so the one left by the first case would let the
        // second pass without writing any.
        engine::Log::Clear();
        game::Toolbar* bar = c.withBar ? MakeBar() : nullptr;
        if (c.revolverAlreadyOnBar) ASSERT_TRUE(bar->AddTool(revolver));
        auto* gun = MakePickup<game::RevolverObject>("Revolver", revolver);
        Frame();
        gun->Take();
        EXPECT_FALSE(gun->gameObject()->IsDestroyRequested());
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "Could not take Revolver"));
        // Still 1: the refused revolver must not have raised the amount of the button put there by
        // AddTool.
        if (bar) EXPECT_EQ(Count(bar, revolver), 1);
        // The bar hangs below the panel and the UI object, so its root is destroyed to take the
        // manager and panel along. The frame below completes this before the next case.
        if (bar) engine::Object::Destroy(bar->transform()->root()->gameObject());
        engine::Object::Destroy(gun->gameObject());
        Frame();
    }
}

// Counts its spawns, as a chest's loot spawner.
class CountingSpawner : public game::Spawner {
public:
    int spawns = 0;
    // Places nothing, so the count is the only effect and one call from the chest is exactly one
    // more.
    void Spawn() override { ++spawns; }
};

class Chests : public testing_support::SceneFixture {
protected:
    // The settings go in before the manager is added, so it starts with them. The 0.5 s step
    // outlasts the 0.1 s start delay, and the assertion stops a test whose service is not ready.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::AdsSdkSettings settings;
        settings.startDelay = 0.1f;
        settings.adLength = 1.0f;
        engine::AdsSdk::SetSettings(settings);
        Make("Ads")->AddComponent<game::AdsManager>();
        Step(0.5f);
        ASSERT_TRUE(game::AdsManager::IsInitialized());
    }
    // Builds a chest with all its links set before its creation step runs. The spawner is kept in
    // the fixture, so a second chest in one test would replace the pointer to the first one's
    // spawner.
    game::ChestObject* MakeChest(bool infinite) {
        engine::BuildScope scope;
        GameObject* go = Make("Chest");
        auto* chest = go->AddComponent<game::ChestObject>();
        chest->interactive = go->AddComponent<game::Interactive>();
        spawner = Make("Loot", go->transform())->AddComponent<CountingSpawner>();
        chest->lootSpawner = spawner;
        chest->isChestInfinite = infinite;
        // Two different events whose names differ only in the case of the first letter. Each
        // writes its own word to the shared log, which makes their order testable.
        chest->onOpenedEvent.AddListener([this] { order.Add("designer"); });
        chest->OnOpenedEvent.AddListener([this] { order.Add("code"); });
        return chest;
    }
    // One use of the chest, then the advertisement plays to its end (or as scripted).
    void UseAndWatch(game::ChestObject* chest, engine::AdOutcome outcome = engine::AdOutcome::Complete) {
        // The outcome applies to the next advertisement, so it must be set before the interaction
        // that starts one. The 1.5 s step is longer than the 1 s advertisement, so its result has
        // arrived on return.
        engine::AdsSdk::SetNextOutcome(outcome);
        chest->interactive->TryToInteract({});
        Step(1.5f);
    }

    CountingSpawner* spawner = nullptr;
    testing_support::CallLog order;
};

// The first half proves one opening and one spawn; the second goes round the disabled Interactive
// and calls the chest directly, to show that the chest itself remembers being opened.
TEST_F(Chests, AFiniteChestOpensOnceAfterAWatchedAdvertisementAndIsThenVotedOff) {
    game::ChestObject* chest = MakeChest(false);
    Frame();
    UseAndWatch(chest);
    EXPECT_TRUE(chest->WasOpened());
    EXPECT_EQ(spawner->spawns, 1);
    EXPECT_EQ(order.Joined(), "designer code") << "the designer's list runs first";
    EXPECT_FALSE(chest->interactive->IsEnabled());

    // Noted after the first advertisement, so any further one started by the forced calls would
    // show as a difference.
    const int shown = engine::AdsSdk::ShownCount();
    chest->interactive->ExecuteInteraction({}); // even forced, an opened chest asks for nothing
    chest->OnShownCounted();                    // and a second count opens nothing
    Step(1.5f);
    EXPECT_EQ(engine::AdsSdk::ShownCount(), shown);
    EXPECT_EQ(spawner->spawns, 1);
}

// An early close must not use up a finite chest: it stays enabled, and a second, completed
// advertisement still yields the one spawn.
TEST_F(Chests, AnAdvertisementClosedEarlyOpensNothing) {
    game::ChestObject* chest = MakeChest(false);
    Frame();
    UseAndWatch(chest, engine::AdOutcome::CloseEarly);
    EXPECT_FALSE(chest->WasOpened());
    EXPECT_EQ(spawner->spawns, 0);
    EXPECT_TRUE(chest->interactive->IsEnabled());
    UseAndWatch(chest); // it can be tried again
    EXPECT_EQ(spawner->spawns, 1);
}

// Two watched advertisements give two spawns and two rounds of both events, yet WasOpened stays
// false, since setting it would end the chest's use.
TEST_F(Chests, AnInfiniteChestSpawnsItsLootOncePerCountedAdvertisementAndStaysUsable) {
    game::ChestObject* chest = MakeChest(true);
    Frame();
    UseAndWatch(chest);
    UseAndWatch(chest);
    EXPECT_EQ(spawner->spawns, 2);
    EXPECT_FALSE(chest->WasOpened());
    EXPECT_TRUE(chest->interactive->IsEnabled());
    EXPECT_EQ(order.Joined(), "designer code designer code");
}

TEST_F(Chests, AChestRemovedWhileItsAdvertisementPlaysIsNeverCalledBack) {
    GameObject* section = Make("Section");
    game::ChestObject* chest = MakeChest(false);
    chest->transform()->SetParent(section->transform());
    Frame();
    engine::AdsSdk::SetNextOutcome(engine::AdOutcome::Complete);
    chest->interactive->TryToInteract({});
    // Without this the test could pass merely because no advertisement had been started.
    ASSERT_TRUE(engine::AdsSdk::IsShowing());
    engine::Object::Destroy(section);
    Step(1.5f); // the advertisement completes after the chest is gone
    // Checked through the fixture's log because the chest and its spawner no longer exist; the
    // listeners write to the fixture, which outlives them.
    EXPECT_TRUE(order.calls.empty());
}

} // namespace
} // namespace world_tests
