// Headless play of the "Game" scene with keyboard and mouse: the first half of the road of a
// valuable carried by train. The player grabs the gold bar, presses it against the train and
// welds it, carries a lump of coal into the firebox, takes the driver's stand, drives 40 m,
// steps off while the train still rolls and rides along; the bar is still welded, 40 m on.
#include "game/interaction/Lever.h"
#include "game/interaction/TrainBag.h"
#include "game/world/Coal.h"
#include "game/world/GoldBar.h"
#include "game/journey/CabinControlPanel.h"
#include "tests/game/journey/TrainFixture.h"
#include "tests/support/GameScenario.h"
#include "content/TrainContent.h"
#include "engine/core/Find.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace train_tests {
namespace {

using engine::KeyCode;
using engine::ScriptedInput;
using testing_support::Click;
using testing_support::Key;
using testing_support::WaitUntil;

class JourneyScenario : public testing_support::GameScenario<TrainFixture> {};

TEST_F(JourneyScenario, GrabWeldFuelSitDriveLeaveAndTheBarRidesAlong) {
    game::Locomotive* train = game::Locomotive::Instance();
    ASSERT_NE(train, nullptr);
    auto* bar = engine::FindObjectOfType<game::GoldBar>();
    ASSERT_NE(bar, nullptr);
    const glm::vec3 trainStart = train->transform()->position();

    // 1. The gold bar, pointed at from a step away, grabbed with the left mouse button.
    glm::vec3 barAt = bar->transform()->position();
    StandAndLookAt({barAt.x + 1.0f, 0.55f, barAt.z}, barAt);
    ASSERT_EQ(game::PlayerCrosshair::Instance()->GetReachablePointedAtObject(), bar->gameObject());
    Click();
    ASSERT_EQ(grabber->GetGrabbableObject(), bar);

    // 2. Pressed against the side of the deck, beside the cabin, then welded with F.
    const float reach = grabber->grabDistance;
    const glm::vec3 side{trainStart.x + 1.5f, trainStart.y + 0.65f, barAt.z};
    const float eyeHeight = Eye().y - controller->transform()->position().y;
    const float drop = 0.55f + eyeHeight - side.y;
    const float pressIn = 0.15f; // the hold point lies this far inside the deck
    controller->SetPosition(
        {side.x + std::sqrt((reach - pressIn) * (reach - pressIn) - drop * drop), 0.55f, side.z});
    LookAt(side);
    ASSERT_TRUE(WaitUntil([&] { return bar->IsReadyToWeld(); }, 3.0f)) << "the bar never touched the train";
    Key(KeyCode::F);
    ASSERT_TRUE(bar->HasWelded());
    EXPECT_EQ(bar->transform()->parent(), train->transform());
    EXPECT_EQ(grabber->GetGrabbableObject(), nullptr);
    const glm::vec3 barWelded = bar->transform()->position();

    // 3. A lump of coal from the pile by the rear platform: lifted over the side board from
    // the platform, then carried through the back of the cabin into the firebox.
    const glm::vec3 platform = trainStart + glm::vec3(1.2f, 0.8f, -4.5f);
    // The lumps on the grass, not the stock in the bunker.
    std::vector<game::Coal*> coal = engine::FindObjectsOfType<game::Coal>();
    std::erase_if(coal, [&](game::Coal* c) { return c->transform()->position().y > trainStart.y + 0.3f; });
    ASSERT_FALSE(coal.empty());
    game::Coal* lump = *std::min_element(coal.begin(), coal.end(), [&](auto* a, auto* b) {
        return glm::length(a->transform()->position() - platform) <
               glm::length(b->transform()->position() - platform);
    });
    glm::vec3 lumpAt = lump->transform()->position();
    StandAndLookAt({lumpAt.x + 1.0f, 0.55f, lumpAt.z}, lumpAt);
    Click();
    ASSERT_EQ(grabber->GetGrabbableObject(), lump);
    const float coalReach = grabber->grabDistance;

    const float deckTop = trainStart.y + 0.82f;
    controller->SetPosition({trainStart.x, deckTop, trainStart.z - 5.8f});
    glm::vec3 overBoard = Eye() + glm::normalize(glm::vec3(0.0f, 0.35f, 1.0f)) * coalReach;
    LookAt(overBoard);
    ASSERT_TRUE(
        WaitUntil([&] { return glm::length(lump->transform()->position() - overBoard) < 0.3f; }, 3.0f))
        << "the coal never came over the platform";

    const glm::vec3 mouth = trainStart + glm::vec3(0.0f, 1.35f, -0.32f);
    const float down = deckTop + eyeHeight - mouth.y;
    controller->SetPosition({mouth.x, deckTop, mouth.z - std::sqrt(coalReach * coalReach - down * down)});
    LookAt(mouth);
    engine::Ref<engine::GameObject> lumpObject(lump->gameObject());
    const float fuelBefore = train->FuelTank()->fuel;
    const float lumpFuel = lump->FuelValue();
    ASSERT_TRUE(WaitUntil([&] { return !lumpObject; }, 3.0f)) << "the coal never reached the firebox";
    EXPECT_FLOAT_EQ(train->FuelTank()->fuel, std::min(fuelBefore + lumpFuel, train->FuelTank()->fuelMax));
    EXPECT_GT(train->FuelTank()->fuel, fuelBefore);

    // 4. The driver's stand: stepping onto it takes the controls.
    glm::vec3 stand = train->seat->playerPoint->position();
    controller->SetPosition(stand);
    ASSERT_TRUE(WaitUntil([&] { return train->PlayerCanControl(); }, 1.0f));
    EXPECT_EQ(train->player.Get(), player);

    // 5. Forty metres on the throttle, then off the stand while the train still rolls.
    ScriptedInput::Press(KeyCode::W);
    ASSERT_TRUE(WaitUntil([&] { return train->GetCurrentDistance() >= 40.0f; }, 15.0f));
    ScriptedInput::Release(KeyCode::W);
    EXPECT_GT(train->rb->velocity().z, 5.0f);
    Key(KeyCode::C);
    ASSERT_FALSE(train->PlayerCanControl());
    EXPECT_EQ(player->transform()->parent(), nullptr);
    const float offsetOnTrain = player->transform()->position().z - train->transform()->position().z;

    // 6. The train coasts to a stop; the player rides along on it, the bar is still welded.
    ASSERT_TRUE(WaitUntil([&] { return train->rb->velocity().z < 0.01f; }, 5.0f));
    Frames(10);
    const float travelled = train->transform()->position().z - trainStart.z;
    EXPECT_GE(travelled, 40.0f);
    EXPECT_NEAR(player->transform()->position().z - train->transform()->position().z, offsetOnTrain, 0.5f);
    EXPECT_GT(player->transform()->position().y, trainStart.y + 0.6f) << "still on the deck";
    EXPECT_TRUE(bar->HasWelded());
    EXPECT_EQ(bar->transform()->parent(), train->transform());
    EXPECT_NEAR(bar->transform()->position().z - barWelded.z, travelled, 0.05f);

    // The travelled distance was reported to the cabin and the first sit to analytics.
    EXPECT_EQ(train->GetComponentInChildren<game::CabinControlPanel>()->distanceText->text,
              std::to_string(static_cast<int>(train->GetCurrentDistance())) + "m");
    bool sat = false;
    for (const auto& e : engine::AnalyticsSdk::SentEvents())
        sat = sat || e.name == "first_time_sit";
    EXPECT_TRUE(sat);
}

} // namespace
} // namespace train_tests

namespace train_tests {
namespace {

// The coal bunker on the rear platform counts the six lumps stocked in it and shows the count;
// a lump burnt away inside is counted out. E in the cab flips the whistle lever.
TEST_F(JourneyScenario, TheBunkerCountsItsStockAndTheWhistleLeverFlips) {
    auto* bag = engine::FindObjectOfType<game::TrainBag>();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->expectedBodiesInside.size(), 6u);
    EXPECT_EQ(bag->DetectedCount(), 6);
    EXPECT_TRUE(bag->IsFilled());
    auto* count = bag->gameObject()->transform()->parent()->Find("Coal Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->gameObject()->GetComponent<engine::TextMeshPro>()->text, "COAL 6/6");

    engine::Object::Destroy(bag->expectedBodiesInside[0].Get()->gameObject());
    this->Frames(2);
    EXPECT_EQ(bag->DetectedCount(), 5);
    EXPECT_FALSE(bag->IsFilled());
    EXPECT_EQ(count->gameObject()->GetComponent<engine::TextMeshPro>()->text, "COAL 5/6");

    auto* lever = engine::FindObjectOfType<game::Lever>();
    ASSERT_NE(lever, nullptr);
    const glm::vec3 train = game::Locomotive::Instance()->transform()->position();
    const glm::vec3 grip = lever->transform()->position() + glm::vec3(0.0f, 0.15f, 0.0f);
    StandAndLookAt(train + glm::vec3(-0.4f, 0.81f, -1.3f), grip);
    ASSERT_EQ(game::PlayerCrosshair::Instance()->GetReachablePointedAtObject(), lever->gameObject());
    Key(KeyCode::E);
    EXPECT_FLOAT_EQ(lever->MovementPercent(), 1.0f);
    Key(KeyCode::E);
    EXPECT_FLOAT_EQ(lever->MovementPercent(), 0.0f);
}

} // namespace
} // namespace train_tests
