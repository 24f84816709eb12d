// Headless play of the "Game" scene: the player turns toward the supply crate with the mouse,
// and one press of E opens it exactly once.
#include "game/toolkit/GameInputManager.h"
#include "game/interaction/InteractionPossibilityProvider.h"
#include "game/interaction/Interactive.h"
#include "game/player/Player.h"
#include "tests/support/ScenarioInput.h"
#include "tests/support/SceneFixture.h"
#include "content/Content.h"
#include "content/InteractionContent.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;
using engine::ScriptedInput;

class GameSceneInteraction : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        content::RegisterAll();
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
    }

    content::InteractionCounter* Counter(const std::string& objectName) {
        for (auto* c : engine::FindObjectsOfType<content::InteractionCounter>())
            if (c->gameObject()->name == objectName) return c;
        return nullptr;
    }
};

TEST_F(GameSceneInteraction, PointingAtTheCrateAndPressingEOnceCountsOne) {
    // Keyboard and mouse, switched on by the mode key as a player does.
    testing_support::AddInputModeManager(Make("Input Mode"));
    ScriptedInput::Tap(testing_support::kDesktopModeKey);
    Step(0.5f); // settle on the ground
    ASSERT_TRUE(game::GameInputManager::IsPcInput());

    content::InteractionCounter* crate = Counter("Supply Crate");
    ASSERT_NE(crate, nullptr);
    game::Player* player = game::Player::Instance();
    ASSERT_NE(player, nullptr);
    game::InteractionPossibilityProvider* provider = player->InteractionPossibilityProvider.Get();
    ASSERT_NE(provider, nullptr);

    // The crate stands ahead and to the right, below eye level: turn right and look down.
    game::Interactive* pointed = nullptr;
    int frames = 0;
    while (!(provider->CanInteract(pointed) && pointed == crate->interactive.Get()) && frames++ < 120) {
        ScriptedInput::MoveMouse(8.0f, -4.0f);
        Frame();
    }
    ASSERT_EQ(pointed, crate->interactive.Get()) << "after " << frames << " frames of turning";
    EXPECT_EQ(crate->count(), 0);

    ScriptedInput::Tap(KeyCode::E);
    Frames(30);
    EXPECT_EQ(crate->count(), 1);
    // Still pointing at it, the key up: nothing more.
    Frames(60);
    EXPECT_EQ(crate->count(), 1);
}

} // namespace
