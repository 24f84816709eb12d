// The tool bar: taps select one tool exclusively or deselect it, picked-up tools add buttons or
// count them up, and the touch set's tool buttons hide on every tap.
#include "game/combat/ToolData.h"
#include "game/player/PlayerHands.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/ToolBtn.h"
#include "game/presentation/Toolbar.h"
#include "tests/support/SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace presentation_tests {
namespace {

using testing_support::CallLog;

// Supplies three tools, a template for two of them, and builders for a bar and a touch set. Each
// test builds only what it needs, since a missing touch set or bar is itself one of the cases.
class Tools : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The tools are made before the templates, which store these pointers.
        revolver = Tool("revolver", false);
        shovel = Tool("shovel", false);
        bandage = Tool("bandage", true);
        // A template per pick-up, the way the game's content registers them.
        for (auto [name, data] :
             {std::pair{"Test.RevolverBtn", revolver}, std::pair{"Test.BandageBtn", bandage}}) {
            // A lambda can't capture a structured binding in C++17, so the pointer is copied to a
            // plain local first. The template then holds its own copy after the loop has moved on.
            game::ToolData* tool = data;
            engine::Templates::Register(name, [tool](engine::GameObject& root) {
                root.AddComponent<engine::Button>();
                auto* btn = root.AddComponent<game::ToolBtn>();
                btn->Data = tool;
                btn->amountText =
                    engine::GameObject::Create("Amount", root.transform())->AddComponent<engine::Text>();
            });
        }
    }
    // Each tool is allocated separately and owned by the tools vector, so the pointer returned
    // here stays valid when the vector grows.
    game::ToolData* Tool(const char* id, bool stackable) {
        auto data = std::make_unique<game::ToolData>();
        data->ToolID = id;
        data->IsStackable = stackable;
        tools.push_back(std::move(data));
        return tools.back().get();
    }

    // A bar with one button per tool given, each with a selection frame, recording its events.
    game::Toolbar* MakeBar(std::initializer_list<std::pair<const char*, game::ToolData*>> buttons) {
        // The buttons are given their data, frame and place in the bar inside one build scope,
        // before any of them is used.
        engine::BuildScope scope;
        auto* bar = Make("Tool Bar")->AddComponent<game::Toolbar>();
        for (auto [name, data] : buttons) {
            engine::GameObject* go = Make(name, bar->transform());
            go->AddComponent<engine::Button>();
            auto* btn = go->AddComponent<game::ToolBtn>();
            btn->Data = data;
            btn->frame = Make("Frame", go->transform());
            // Hidden at the start, so a visible frame later can only come from a selection.
            btn->frame->SetActive(false);
            // Filled in the order of the arguments. Button looks entries up by this index, and the
            // expected event strings list the deselects in this order.
            bar->Buttons.emplace_back(btn);
        }
        // Only the revolver and the bandage have a template. The order matters to the test that
        // reads the names from the log.
        bar->btnPrefabs = {{{"Test.RevolverBtn"}, revolver}, {{"Test.BandageBtn"}, bandage}};
        return bar;
    }

    // Writes all three events of a button into one shared log, so a test can check their order
    // across several buttons. It adds listeners, so it isn't used where listeners are counted.
    void Record(game::ToolBtn* btn) {
        btn->OnTap.AddListener([this](game::ToolData* d) { events.Add("tap " + d->ToolID); });
        btn->OnSelect.AddListener([this](game::ToolData* d) { events.Add("select " + d->ToolID); });
        btn->OnDeselect.AddListener([this](game::ToolData* d) { events.Add("deselect " + d->ToolID); });
    }

    // Tests that don't call this run without a touch set, and a tap then logs a warning.
    game::MobileControl* MakeTouchSet() {
        engine::BuildScope scope;
        auto* set = Make("Touch Controls")->AddComponent<game::MobileControl>();
        auto button = [&](const char* name) {
            return Make(name, set->transform())->AddComponent<game::UIElement>();
        };
        set->ShovelBtn = button("Shovel");
        set->StoreBtn = button("Store");
        set->WithdrawBtn = button("Withdraw");
        set->RevolverBtn = button("Revolver");
        set->BandageBtn = button("Bandage");
        return set;
    }

    // An index out of range throws from at() instead of reading past the end.
    game::ToolBtn* Button(game::Toolbar* bar, std::size_t i) { return bar->Buttons.at(i).Get(); }
    // Needs a button with a frame, as MakeBar builds them; the templates registered in SetUp set
    // none.
    static bool Framed(game::ToolBtn* b) { return b->frame->activeSelf(); }

    std::vector<std::unique_ptr<game::ToolData>> tools;
    game::ToolData* revolver = nullptr;
    game::ToolData* shovel = nullptr;
    game::ToolData* bandage = nullptr;
    CallLog events;
};

TEST_F(Tools, TappingSelectsExclusivelyAndTappingTheSelectedOneLeavesNoneSelected) {
    MakeTouchSet();
    game::Toolbar* bar = MakeBar({{"Shovel", shovel}, {"Revolver", revolver}});
    game::ToolBtn* spade = Button(bar, 0);
    game::ToolBtn* gun = Button(bar, 1);
    Record(spade);
    Record(gun);

    // Goes through the UI button to show that a press leads to Tap. The later steps call Tap
    // directly.
    spade->btn->Press();
    // Nothing was selected yet, but both buttons are deselected all the same, the tapped one
    // included, before it is selected.
    EXPECT_EQ(events.Joined(), "tap shovel deselect shovel deselect revolver select shovel");
    EXPECT_TRUE(spade->IsSelected());
    EXPECT_TRUE(Framed(spade));

    // Another button: every listed one is deselected first to last, then the tapped one selected.
    events.Clear();
    gun->Tap();
    EXPECT_EQ(events.Joined(), "tap revolver deselect shovel deselect revolver select revolver");
    EXPECT_FALSE(spade->IsSelected());
    EXPECT_FALSE(Framed(spade));
    EXPECT_TRUE(gun->IsSelected());

    // The selected one again: only it is deselected, and nothing stays selected.
    events.Clear();
    gun->Tap();
    // Tapping the selected button takes a shorter path: the other buttons get no event, and no
    // select follows.
    EXPECT_EQ(events.Joined(), "tap revolver deselect revolver");
    EXPECT_FALSE(gun->IsSelected());
    EXPECT_FALSE(Framed(gun));
    // A further tap selects it again, so the button was left in its ordinary unselected state.
    gun->Tap();
    EXPECT_TRUE(gun->IsSelected());
}

TEST_F(Tools, TheNumberKeysPathSelectsWithoutATap) {
    MakeTouchSet();
    game::Toolbar* bar = MakeBar({{"Shovel", shovel}});
    Record(Button(bar, 0));
    // Calls the bar directly instead of going through the button, so the log has the deselect and
    // select but no tap.
    bar->HandleTapButton(Button(bar, 0));
    EXPECT_EQ(events.Joined(), "deselect shovel select shovel");
}

TEST_F(Tools, ATapHidesTheTouchSetsToolButtonsButNotTheRevolverOrBandage) {
    game::MobileControl* set = MakeTouchSet();
    game::Toolbar* bar = MakeBar({{"Shovel", shovel}});
    Button(bar, 0)->Tap();
    // The set's store and withdraw buttons go together with the shovel's, although the tap was on
    // the bar's shovel button.
    for (auto* hidden : {set->ShovelBtn.Get(), set->StoreBtn.Get(), set->WithdrawBtn.Get()})
        EXPECT_FALSE(hidden->gameObject()->activeSelf()) << hidden->gameObject()->name;
    for (auto* kept : {set->RevolverBtn.Get(), set->BandageBtn.Get()})
        EXPECT_TRUE(kept->gameObject()->activeSelf()) << kept->gameObject()->name;
}

TEST_F(Tools, WithoutATouchSetATapIsLoggedAndStillSelects) {
    game::Toolbar* bar = MakeBar({{"Shovel", shovel}});
    // The touch set is looked for on every tap. Its absence must not stop the selection that
    // follows.
    Button(bar, 0)->Tap();
    EXPECT_TRUE(Button(bar, 0)->IsSelected());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "no touch-button set"));
}

TEST_F(Tools, AButtonWithoutAToolBarIsLoggedAndSelectsNothing) {
    engine::GameObject* go = Make("Loose Button");
    go->AddComponent<engine::Button>();
    auto* loose = go->AddComponent<game::ToolBtn>();
    loose->Data = shovel;
    // The bar carries out the selection, so without one the tap ends in a warning and leaves the
    // button unselected.
    loose->Tap();
    EXPECT_FALSE(loose->IsSelected());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "without a tool bar"));
}

TEST_F(Tools, APickedUpToolWithoutAButtonGetsOneFromItsTemplateBoundToTheHands) {
    MakeTouchSet();
    // The hands are in the scene before the tool is added, because the new button's events are
    // connected to them when it is made.
    auto* hands = Make("Player")->AddComponent<game::PlayerHands>();
    game::Toolbar* bar = MakeBar({{"Shovel", shovel}});
    Frame();

    bar->AddTool(bandage);
    ASSERT_EQ(bar->Buttons.size(), 2u);
    // The new button is appended, so the shovel keeps index 0.
    game::ToolBtn* added = Button(bar, 1);
    EXPECT_EQ(added->Data, bandage);
    EXPECT_EQ(added->transform()->parent(), bar->transform());
    EXPECT_EQ(added->toolbar.Get(), bar);
    EXPECT_FALSE(added->IsSelected());
    EXPECT_EQ(added->amount, 1);
    EXPECT_EQ(added->amountText->text, "") << "the count is written only when it changes";
    // Record isn't called in this test, so the one listener on each event can't be the test's own.
    EXPECT_EQ(added->OnSelect.ListenerCount(), 1u) << "the hands listen";
    EXPECT_EQ(added->OnDeselect.ListenerCount(), 1u);
    (void)hands;

    // The templates examined are named, the bandage's after the revolver's, then the spawn.
    std::string lines;
    // rfind with position 0 matches only at the start of the message, so this keeps the template
    // names and the spawn line and drops all other log entries.
    for (const engine::LogEntry& e : engine::Log::Entries())
        if (e.message.rfind("Test.", 0) == 0 || e.message == "Spawn btn") lines += e.message + " ";
    EXPECT_EQ(lines, "Test.RevolverBtn Test.BandageBtn Spawn btn ");

    // The new button takes part in the exclusive selection.
    Button(bar, 0)->Tap();
    // Tapping the shovel first gives the new button something to deselect, which shows that it
    // went into the bar's own list.
    added->Tap();
    EXPECT_FALSE(Button(bar, 0)->IsSelected());
    EXPECT_TRUE(added->IsSelected());
}

TEST_F(Tools, AStackableToolCountsItsButtonUpAndASecondPlainOneIsLoggedAndNotAdded) {
    game::Toolbar* bar = MakeBar({{"Bandage", bandage}, {"Shovel", shovel}});
    game::ToolBtn* bandages = Button(bar, 0);
    // MakeBar gives its buttons no count text, so one is added here to be able to read the number.
    bandages->amountText = Make("Amount", bandages->transform())->AddComponent<engine::Text>();

    bar->AddTool(bandage);
    // A button stands for one item from the start, so picking up a second bandage makes 2 and
    // creates no new button.
    EXPECT_EQ(bandages->amount, 2);
    EXPECT_EQ(bandages->amountText->text, "2");
    bandages->RemoveItem();
    EXPECT_EQ(bandages->amountText->text, "1");

    bar->AddTool(shovel);
    // The shovel isn't stackable and already has its button, so the pick-up changes nothing but
    // the log.
    EXPECT_EQ(bar->Buttons.size(), 2u);
    EXPECT_TRUE(engine::Log::Contains("'shovel' already has a button"));
    EXPECT_FALSE(engine::Log::Contains("Spawn btn"));
}

TEST_F(Tools, AToolWithNoTemplateGetsNoButton) {
    game::Toolbar* bar = MakeBar({});
    // Not among the templates that MakeBar lists, so the search finds nothing to build a button
    // from.
    game::ToolData* lantern = Tool("lantern", false);
    bar->AddTool(lantern);
    // A null tool is ignored in the same way, with no button and no spawn line.
    bar->AddTool(nullptr);
    EXPECT_TRUE(bar->Buttons.empty());
    EXPECT_FALSE(engine::Log::Contains("Spawn btn"));
}

TEST_F(Tools, ShowToolButtonShowsTheButtonAtAnIndexAndIgnoresOthers) {
    game::Toolbar* bar = MakeBar({{"Shovel", shovel}});
    // Hidden first, so the checks can tell a call that was ignored from one that showed the
    // button.
    Button(bar, 0)->Hide();
    // The bar has one button, so 3 is past the end and -1 is below the start. Neither may fall
    // back to a valid index, which the hidden button shows.
    bar->ShowToolButton(3);
    bar->ShowToolButton(-1);
    EXPECT_FALSE(Button(bar, 0)->gameObject()->activeSelf());
    bar->ShowToolButton(0);
    EXPECT_TRUE(Button(bar, 0)->gameObject()->activeSelf());
}

} // namespace
} // namespace presentation_tests
