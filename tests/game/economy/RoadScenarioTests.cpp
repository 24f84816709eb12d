// Headless play of the "Game" scene with keyboard and mouse: the whole road of a valuable carried
// by train and sold. The player grabs the gold bar at the start, welds it onto the train, drives
// on the starting fuel, steps off, unwelds the bar, carries it into the trading table's sell
// zone, and picks up the money sack that appears: the money balance is stored, "coins" plays and
// the balance text redraws. Welding, unwelding and the coins each play their named sound once, and
// the sale the trading table's own chime, as the audio system's voices show.
//
// Walking is left out: the player is put where a walk would end (in short steps while carrying,
// so the held bar follows).
#include "game/presentation/AudioManager.h"
#include "game/interaction/PlayerCrosshair.h"
#include "game/economy/MoneyWalletUI.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/GameScenario.h"
#include "tests/support/SceneAudio.h"
#include "game/interaction/GrabbableObject.h"
#include "game/economy/MoneySack.h"
#include "game/world/GoldBar.h"
#include "game/economy/SellTrigger.h"
#include "game/economy/TradingTable.h"
#include "game/journey/Locomotive.h"
#include "game/journey/Seat.h"
#include "content/EconomyContent.h"
#include "engine/core/Find.h"
#include "engine/input/ScriptedInput.h"
#include "engine/storage/PlayerPrefs.h"

#include <glm/geometric.hpp>

namespace economy_tests {
namespace {

using engine::KeyCode;
using engine::ScriptedInput;
using testing_support::Click;
using testing_support::Key;
using testing_support::WaitUntil;

class RoadScenario : public testing_support::GameScenario<EconomyFixture> {};

TEST_F(RoadScenario, AGoldBarCarriedByTrainIsSoldAndItsSackPaysIntoTheStoredBalance) {
    game::Locomotive* train = game::Locomotive::Instance();
    ASSERT_NE(train, nullptr);
    auto* bar = engine::FindObjectOfType<game::GoldBar>();
    ASSERT_NE(bar, nullptr);
    auto* table = engine::FindObjectOfType<game::TradingTable>();
    ASSERT_NE(table, nullptr);
    game::MoneyWallet* wallet = game::MoneyWallet::Instance();
    ASSERT_NE(wallet, nullptr);
    ASSERT_EQ(wallet->GetBalance(), 0);
    auto* moneyText = engine::FindObjectOfType<game::MoneyWalletUI>()->balanceText.Get();
    ASSERT_EQ(moneyText->text, "$0");
    const glm::vec3 trainStart = train->transform()->position();
    const float ground = controller->transform()->position().y;
    testing_support::VoiceWatch* heard = testing_support::WatchVoices();
    engine::AudioClip* weld = testing_support::NamedClip("weld");
    engine::AudioClip* unweld = testing_support::NamedClip("unweld");
    engine::AudioClip* coinsClip = testing_support::NamedClip("coins");
    ASSERT_TRUE(weld && unweld && coinsClip);

    // 1. The gold bar, pointed at from a step away and grabbed with the left mouse button.
    glm::vec3 barAt = bar->transform()->position();
    StandAndLookAt({barAt.x + 1.0f, ground, barAt.z}, barAt);
    ASSERT_EQ(game::PlayerCrosshair::Instance()->GetReachablePointedAtObject(), bar->gameObject());
    Click();
    ASSERT_EQ(grabber->GetGrabbableObject(), bar);

    // 2. Pressed against the side of the deck and welded with F.
    const float reach = grabber->grabDistance;
    const glm::vec3 side{trainStart.x + 1.5f, trainStart.y + 0.65f, barAt.z};
    controller->SetPosition(StandFor(side, {1.0f, 0.0f, 0.0f}, reach - 0.15f, ground));
    LookAt(side);
    ASSERT_TRUE(WaitUntil([&] { return bar->IsReadyToWeld(); }, 3.0f)) << "the bar never touched the train";
    Key(KeyCode::F);
    ASSERT_TRUE(bar->HasWelded());
    EXPECT_EQ(heard->Started(weld), 1);
    EXPECT_EQ(heard->Started(unweld), 0);

    // 3. From the driver's stand, on the throttle until the bar is level with the table, then off
    // the stand while the train coasts to a stop.
    controller->SetPosition(train->seat->playerPoint->position());
    ASSERT_TRUE(WaitUntil([&] { return train->PlayerCanControl(); }, 1.0f));
    const float tableZ = table->transform()->position().z;
    ScriptedInput::Press(KeyCode::W);
    ASSERT_TRUE(WaitUntil([&] { return bar->transform()->position().z >= tableZ - 12.0f; }, 20.0f))
        << "the train stopped at " << train->GetCurrentDistance() << " m";
    ScriptedInput::Release(KeyCode::W);
    Key(KeyCode::C);
    ASSERT_FALSE(train->PlayerCanControl());
    ASSERT_TRUE(WaitUntil([&] { return train->rb->velocity().z < 0.01f; }, 10.0f));
    Frames(10);
    ASSERT_TRUE(bar->HasWelded());

    // 4. Down on the ground beside the train: the bar unwelded with F, then grabbed again.
    barAt = bar->transform()->position();
    StandAndLookAt({barAt.x + 1.2f, ground, barAt.z}, barAt);
    LookAt(barAt); // again, from the eye of a player settled on the grass
    ASSERT_EQ(game::PlayerCrosshair::Instance()->GetReachablePointedAtObject(), bar->gameObject());
    Key(KeyCode::F);
    ASSERT_FALSE(bar->HasWelded());
    EXPECT_EQ(heard->Started(unweld), 1);
    Frames(5);
    barAt = bar->transform()->position();
    LookAt(barAt);
    Click();
    ASSERT_EQ(grabber->GetGrabbableObject(), bar);

    // 5. Carried to the counter in short steps and held over it: the zone buys it.
    engine::Ref<engine::GameObject> barObject = bar->gameObject();
    const glm::vec3 counter = table->sellTrigger->transform()->position();
    const glm::vec3 front = table->transform()->forward();
    const glm::vec3 goal = StandFor(counter, front, grabber->grabDistance, ground);
    glm::vec3 at = controller->transform()->position();
    for (int i = 0; i < 200 && glm::length(goal - at) > 0.05f; ++i) {
        glm::vec3 d = goal - at;
        at += glm::length(d) > 0.4f ? glm::normalize(d) * 0.4f : d;
        controller->SetPosition(at);
        LookAt(counter);
        if (!barObject) break;
    }
    ASSERT_TRUE(WaitUntil([&] { return !barObject; }, 3.0f)) << "the bar never reached the sell zone";

    // 6. A sack worth 50 (the bar's price at the multiplier 1) is on the pay stand.
    auto sacks = engine::FindObjectsOfType<game::MoneySack>();
    ASSERT_EQ(sacks.size(), 1u);
    game::MoneySack* sack = sacks[0];
    EXPECT_EQ(sack->MoneyValue(), 50);
    EXPECT_EQ(sack->moneyText->text, "$50");
    EXPECT_TRUE(table->audioSource->isPlaying());
    EXPECT_EQ(heard->StartedOn(table->audioSource.Get()), 1);
    EXPECT_TRUE(testing_support::VoiceWatch::Holds(table->audioSource.Get(), table->audioSource->clip));

    // 7. Pointed at and used with E: the money is deposited and stored, coins sound, the text
    // redraws and the sack is gone.
    engine::Ref<engine::GameObject> sackObject = sack->gameObject();
    const glm::vec3 sackAt = sack->transform()->position();
    StandAndLookAt({sackAt.x + front.x * 1.2f, ground, sackAt.z + front.z * 1.2f}, sackAt);
    ASSERT_EQ(game::PlayerCrosshair::Instance()->GetReachablePointedAtObject(), sack->gameObject());
    Key(KeyCode::E);
    ASSERT_TRUE(WaitUntil([&] { return !sackObject; }, 1.0f));
    EXPECT_EQ(wallet->GetBalance(), 50);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(content::kMoneyBalanceKey), 50);
    EXPECT_EQ(moneyText->text, "$50");
    bool coins = false;
    for (const auto& s : game::AudioManager::Instance()->sounds)
        coins = coins || (s.name == "coins" && s.Source() && s.Source()->isPlaying());
    EXPECT_TRUE(coins);
    Frames(2);
    EXPECT_EQ(heard->Started(coinsClip), 1);
    EXPECT_EQ(heard->Started(weld), 1) << "welding sounded once in the whole road";
    EXPECT_EQ(heard->Started(unweld), 1);
}

} // namespace
} // namespace economy_tests
