// The player's health as far as death and respawn use it: the order of a lethal hit's events and
// automatic revival before the death is announced.
#include "game/player/HealthContainer.h"
#include "game/player/PlayerHealth.h"
#include "tests/game/player/PlayerFixture.h"

#include <string>

namespace player_tests {
namespace {

// Puts a health container and the player health that refers to it on one object, then sends hits
// into the container and listens on both. Changes and hits are announced by the container, death
// by the player health. Each test lets a frame pass before the first hit, as that is when health
// is filled.
class Health : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        auto* go = Make("Player");
        engine::BuildScope scope;
        container = go->AddComponent<game::HealthContainer>();
        container->maxHealthOnStart = 100.0f;
        health = go->AddComponent<game::PlayerHealth>();
        health->HealthContainer = container;
    }

    game::HealthContainer* container = nullptr;
    game::PlayerHealth* health = nullptr;
};

TEST_F(Health, HitsAreScaledAndALethalHitAnnouncesDeathBeforeTheHitItself) {
    Frame(); // full health from the first frame
    std::string order;
    container->OnHealthUpdated.AddListener([&] { order += "health "; });
    container->OnDamageTaken.AddListener([&] { order += "damage "; });
    health->OnUnAliveEvent.AddListener([&] { order += "died "; });

    // A hit of 50 costs 50 * 0.7 = 35 and leaves 65. The zero and negative hits after it raise no
    // event, so the log still holds a single pair.
    container->SetDamageMultiplier(0.7f);
    container->TakeDamage(50.0f);
    EXPECT_FLOAT_EQ(container->HealthLeft(), 65.0f);
    container->TakeDamage(0.0f);
    container->TakeDamage(-5.0f);
    EXPECT_EQ(order, "health damage ");

    order.clear();
    container->TakeDamage(1000.0f);
    EXPECT_EQ(order, "health died damage ");
    EXPECT_TRUE(container->IsDead());
    order.clear();
    container->TakeDamage(10.0f);
    container->GetHealed(10.0f);
    EXPECT_EQ(order, "") << "a dead container ignores hits and heals";
}

TEST_F(Health, RevivalsAreUsedUpBeforeDeathIsAnnouncedAndARespawnDoesNotRefillThem) {
    // One revival at half health: the first lethal hit ends at 50 of 100 with no death announced,
    // the second one kills. The respawn restores 100 health but no revival, so the third hit kills
    // at once.
    game::PlayerHealth::AutoReviveConfig = {true, 1, 0.5f};
    Frame();
    int deaths = 0;
    health->OnUnAliveEvent.AddListener([&] { ++deaths; });

    container->TakeDamage(1000.0f);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(container->IsAlive());
    EXPECT_FLOAT_EQ(container->HealthLeft(), 50.0f);

    container->TakeDamage(1000.0f);
    EXPECT_EQ(deaths, 1);

    health->HandleRespawn();
    EXPECT_FLOAT_EQ(container->HealthLeft(), 100.0f);
    container->TakeDamage(1000.0f);
    EXPECT_EQ(deaths, 2) << "revivals count over the whole scene";
}

} // namespace
} // namespace player_tests
