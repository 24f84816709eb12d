// The player's hands and the tool bar: a selected button shows its tool, deselecting hides it;
// the keys 1, 2 and 3 tap the first three buttons, only the first of two pressed together, and
// a key beyond the bar's buttons does nothing. Tools of a hand view made while their button is
// selected show at once.
#include "game/combat/Tool.h"
#include "game/combat/ToolData.h"
#include "game/items/Item3DView.h"
#include "game/player/PlayerHands.h"
#include "game/presentation/GamePanel.h"
#include "game/presentation/ToolBtn.h"
#include "game/presentation/Toolbar.h"
#include "game/presentation/UIManager.h"
#include "tests/game/toolkit/GameFixture.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

#include <memory>

namespace player_tests {
namespace {

// Each button and the tool at the same index get the same ToolData pointer: index 0 is the
// revolver, 1 the shovel and 2 the sack, which has a tool but no button. The tests tap a button or
// hold keys, then read from the tool objects which one is active.
class ToolsInHand : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* id : {"revolver", "shovel", "sack"}) {
            auto data = std::make_unique<game::ToolData>();
            data->ToolID = id;
            // The vector owns the data while buttons and tools keep raw pointers to it. Growing
            // the vector moves the unique_ptrs but not the ToolData they point to, so those
            // pointers stay valid.
            tools.push_back(std::move(data));
        }
        // The scope stays open to the end of SetUp, so panel, bar, buttons and tools are wired
        // together before their creation steps run.
        engine::BuildScope scope;
        auto* ui = Make("UI")->AddComponent<game::UIManager>();
        auto* panel = Make("Game Panel")->AddComponent<game::GamePanel>();
        ui->GamePanel = panel;
        bar = Make("Tool Bar", panel->transform())->AddComponent<game::Toolbar>();
        panel->Toolbar = bar;
        // Two buttons: the revolver's and the shovel's.
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* go = Make("Button", bar->transform());
            go->AddComponent<engine::Button>();
            auto* btn = go->AddComponent<game::ToolBtn>();
            btn->Data = Data(i);
            // The order here is the order of the number keys: Buttons[0] answers to key 1,
            // Buttons[1] to key 2.
            bar->Buttons.emplace_back(btn);
        }
        hands = Make("Player")->AddComponent<game::PlayerHands>();
        // Every tool hidden until selected, the way content authors them.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* go = Make("Tool", hands->transform());
            auto* tool = go->AddComponent<game::Tool>();
            tool->Data = Data(i);
            hands->tools.emplace_back(tool);
            go->SetActive(false);
            shown.push_back(go);
        }
    }
    void TearDown() override {
        // Held keys live in the static Input, not in this fixture, so one left down would carry
        // over into the next test.
        engine::Input::ReleaseAll();
        GameFixture::TearDown();
    }

    game::ToolData* Data(int i) const { return tools[static_cast<std::size_t>(i)].get(); }
    // All keys go down before a single frame runs, so the game sees them pressed together. The
    // second frame runs with them released, which lets the same key count as a new press in the
    // next call.
    void Keys(std::initializer_list<engine::KeyCode> keys) {
        for (engine::KeyCode k : keys) engine::Input::SetKeyHeld(k, true);
        Frame();
        for (engine::KeyCode k : keys) engine::Input::SetKeyHeld(k, false);
        Frame();
    }
    bool Shown(int i) const { return shown[static_cast<std::size_t>(i)]->activeSelf(); }

    std::vector<std::unique_ptr<game::ToolData>> tools;
    game::Toolbar* bar = nullptr;
    game::PlayerHands* hands = nullptr;
    std::vector<engine::GameObject*> shown;
};

TEST_F(ToolsInHand, AButtonTapShowsItsToolExclusivelyAndASecondTapHidesIt) {
    Frame();
    bar->Buttons[1]->Tap();
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    bar->Buttons[0]->Tap();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1)) << "one tool in hand at a time";
    bar->Buttons[0]->Tap();
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(2)) << "the sack has no button yet";
}

TEST_F(ToolsInHand, KeysTapTheFirstButtonsOnlyTheFirstOfTwoAndNoneBeyondTheBar) {
    Frame();
    Keys({engine::KeyCode::Alpha2});
    EXPECT_TRUE(Shown(1));
    Keys({engine::KeyCode::Alpha2});
    EXPECT_FALSE(Shown(1)) << "the same key again puts it away";

    // Nothing is in hand at this point, so the result comes from this press alone. Were both keys
    // tapped in turn, the shovel would end up shown instead of the revolver.
    Keys({engine::KeyCode::Alpha1, engine::KeyCode::Alpha2});
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1)) << "1 and 2 in one frame tap only the first";

    Keys({engine::KeyCode::Alpha3});
    EXPECT_TRUE(Shown(0)) << "3 with two buttons does nothing";
    EXPECT_FALSE(Shown(2));
}

TEST_F(ToolsInHand, AHandViewsToolShowsAtOnceWhenMadeWhileSelectedAndLeavesWithIt) {
    Frame();
    bar->Buttons[0]->Tap();
    engine::Templates::Register("Test.RevolverView", [this](engine::GameObject& root) {
        root.AddComponent<game::Item3DView>();
        engine::GameObject* toolObject = engine::GameObject::Create("Revolver", root.transform());
        // The view's tool shares its data with the first button, which is already selected when
        // the view is made.
        toolObject->AddComponent<game::Tool>()->Data = Data(0);
        // Made hidden, so finding it active later can only be the work of the selection.
        toolObject->SetActive(false);
    });
    engine::GameObject* view = engine::Templates::Instantiate("Test.RevolverView");
    ASSERT_NE(view, nullptr);
    engine::GameObject* tool = view->transform()->Find("Revolver")->gameObject();
    EXPECT_TRUE(tool->activeSelf()) << "its button is selected";
    // Three tools from SetUp plus the view's own, which joined the list without the test adding
    // it.
    EXPECT_EQ(hands->tools.size(), 4u);
    bar->Buttons[0]->Tap();
    EXPECT_FALSE(tool->activeSelf());

    engine::Object::Destroy(view);
    // Destruction takes effect with the frame, and only then is the list back to three.
    Frame();
    EXPECT_EQ(hands->tools.size(), 3u);
    // With the view's tool gone, the button must still reach the revolver made in SetUp.
    bar->Buttons[0]->Tap();
    EXPECT_TRUE(Shown(0));
}

} // namespace
} // namespace player_tests
