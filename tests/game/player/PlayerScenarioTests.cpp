// Headless play of the "Game" scene: keyboard and mouse walk the player to a marked point, then
// turn the view until the crosshair reports the object beside it.
#include "game/interaction/PlayerCrosshair.h"
#include "game/player/Player.h"
#include "tests/game/player/PlayerFixture.h"
#include "content/Content.h"
#include "engine/core/SceneManager.h"

#include <glm/geometric.hpp>

namespace player_tests {
namespace {

using engine::KeyCode;
using engine::ScriptedInput;

class GameScenePlay : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        content::RegisterAll();
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
    }
};

float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

TEST_F(GameScenePlay, WalksToAMarkedPointAndLooksAtAnObjectUntilTheCrosshairReportsIt) {
    UseDesktopInput();
    game::Player* player = game::Player::Instance();
    ASSERT_NE(player, nullptr);
    engine::Transform* body = player->transform();
    Step(0.5f); // settle on the ground

    // The marked point straight ahead, and a crate on the loot layer ahead and to the
    // right at eye height, about 50 degrees off the walking direction.
    auto* marker = Make("Marked Point");
    marker->transform()->SetPosition({0.0f, 0.5f, 8.0f});
    auto* crate = Make("Crate");
    crate->SetLayer(engine::LayerMask::NameToLayer("Items"));
    crate->transform()->SetPosition({2.0f, 2.0f, 9.5f});
    crate->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});

    ScriptedInput::Press(KeyCode::W);
    int frames = 0;
    while (FlatDistance(body->position(), marker->transform()->position()) > 0.25f && frames++ < 600)
        Frame();
    ScriptedInput::Release(KeyCode::W);
    Frames(5);
    ASSERT_LT(FlatDistance(body->position(), marker->transform()->position()), 0.4f)
        << "after " << frames << " frames";
    EXPECT_TRUE(player->PlayerController->IsGrouded());

    game::PlayerCrosshair* crosshair = game::PlayerCrosshair::Instance();
    ASSERT_NE(crosshair, nullptr);
    EXPECT_NE(crosshair->GetReachablePointedAtObject(), crate);
    frames = 0;
    while (crosshair->GetReachablePointedAtObject() != crate && frames++ < 120) {
        ScriptedInput::MoveMouse(15.0f, 0.0f); // turning right
        Frame();
    }
    ASSERT_EQ(crosshair->GetReachablePointedAtObject(), crate) << "after " << frames << " frames of turning";
    EXPECT_EQ(crosshair->GetPointedAtObject(), crate);
    EXPECT_GT(player->PlayerController->xRotation, 30.0f);
    EXPECT_LT(player->PlayerController->xRotation, 70.0f);
}

} // namespace
} // namespace player_tests
