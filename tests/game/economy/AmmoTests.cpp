/*
 * Checks the ammunition stock through its notifications as well as its counts. A listener attached
 * before the manager's creation step writes down all three counts each time, so one joined string
 * shows how many notifications came, in what order and what each left behind. The last test covers
 * the P key, which pays into the money wallet instead.
 */
#include "game/economy/MoneyWallet.h"
#include "tests/game/economy/EconomyFixture.h"
#include "game/economy/PlayerStatsManager.h"
#include "engine/core/Format.h"
#include "engine/input/ScriptedInput.h"
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace economy_tests {
namespace {

using game::AmmoType;
using game::PlayerStatsManager;

class AmmoTest : public EconomyFixture {
protected:
    // Listens from before the creation step, recording the three counts at every notification.
    PlayerStatsManager* MakeStats() {
        // Holds back the creation step until the function returns; without it the listener would
        // miss the three opening notifications.
        engine::BuildScope scope;
        auto* stats = Make("Stats")->AddComponent<PlayerStatsManager>();
        stats->OnAmmoChanged.AddListener([this, stats] { Record(stats); });
        return stats;
    }
    void Record(PlayerStatsManager* s) {
        log.Add(engine::Format("{0}/{1}/{2}", s->revolverAmmo, s->shotgunAmmo, s->rifleAmmo));
    }
    testing_support::CallLog log;
};

TEST_F(AmmoTest, AFreshStockHoldsSixOfEachAfterThreeNotifications) {
    PlayerStatsManager* stats = MakeStats();
    EXPECT_EQ(PlayerStatsManager::Instance(), stats);
    EXPECT_EQ(log.Joined(), "6/0/0 6/6/0 6/6/6");
    for (AmmoType type : {AmmoType::Revolver, AmmoType::Shotgun, AmmoType::Rifle})
        EXPECT_EQ(stats->GetAmmo(type), 6);
}

TEST_F(AmmoTest, AddAllAmmoNotifiesAfterEachTypeInOrder) {
    PlayerStatsManager* stats = MakeStats();
    // Drops the three entries from creation, leaving only what the calls under test cause.
    log.Clear();
    stats->AddAllAmmo(10);
    EXPECT_EQ(log.Joined(), "16/6/6 16/16/6 16/16/16");
}

TEST_F(AmmoTest, AddAndRemoveTouchOnlyTheirTypeWithNoLowerBound) {
    PlayerStatsManager* stats = MakeStats();
    log.Clear();
    stats->RemoveAmmo(AmmoType::Revolver, 8);
    stats->AddAmmo(AmmoType::Rifle, 3);
    stats->AddAmmo(static_cast<AmmoType>(3), 5); // outside the types: nothing counted, still told
    stats->RemoveAmmo(static_cast<AmmoType>(-1), 5);
    // 6 - 8 gives -2 revolver rounds and 6 + 3 gives 9 for the rifle; the last two entries repeat
    // because the unknown types change no count.
    EXPECT_EQ(log.Joined(), "-2/6/6 -2/6/9 -2/6/9 -2/6/9");
    EXPECT_EQ(stats->GetAmmo(AmmoType::Revolver), -2);
}

TEST_F(AmmoTest, GetAmmoOutsideTheThreeTypesRaisesNamingTheParameter) {
    PlayerStatsManager* stats = MakeStats();
    // Just past the last type, just before the first, and far outside.
    for (int value : {3, -1, 100}) {
        try {
            stats->GetAmmo(static_cast<AmmoType>(value));
            ADD_FAILURE() << value << " did not raise";
        } catch (const std::out_of_range& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("'ammoType'"), std::string::npos) << what;
            EXPECT_NE(what.find(std::to_string(value)), std::string::npos) << what;
        }
    }
}

TEST_F(AmmoTest, KeyPAddsAHundredMoney) {
    game::MoneyWallet* wallet = MakeWallet("money", 5);
    MakeStats();
    engine::ScriptedInput::Tap(engine::KeyCode::P);
    // More frames than the tap needs: 5 + 100 stays 105, so one tap pays once.
    Frames(3);
    EXPECT_EQ(wallet->GetBalance(), 105);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("money"), 105);
}

} // namespace
} // namespace economy_tests
