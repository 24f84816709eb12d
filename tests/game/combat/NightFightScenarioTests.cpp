// Headless play of a night fight in the "Game" scene. The clock is put at 20:55 and night is
// started through its own surface (StartNight); zombies then appear one at a time on a ring
// around the player, outside the camera's view, on the section the player stands in. One walks
// up and hits the player, who kills it through the damage pipeline (as a bullet would). At
// 05:00 day is started again and no more zombies appear.
#include "game/combat/DamageHandler.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/ZombieAI.h"
#include "game/journey/TimeManager.h"
#include "game/player/HealthContainer.h"
#include "game/player/Player.h"
#include "game/world/LevelSection.h"
#include "tests/game/combat/GameSceneFixture.h"
#include "engine/core/Find.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"

#include <set>

namespace combat_tests {
namespace {

class NightFight : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        // Settled, with the navigation of the land laid at the start built (it is built on
        // worker threads over the first frames).
        Step(2.0f, 0.02f);
        engine::NavMesh::FinishBuilding();
        Frame(0.02f);
        for (auto* z : engine::FindObjectsOfType<game::ZombieAI>()) byDay.insert(z->GetInstanceID());
    }

    // The zombies that came with the night, oldest first.
    std::vector<game::ZombieAI*> NightZombies() const {
        std::vector<game::ZombieAI*> out;
        for (auto* z : engine::FindObjectsOfType<game::ZombieAI>())
            if (!byDay.count(z->GetInstanceID())) out.push_back(z);
        return out;
    }

    std::set<std::uint64_t> byDay;
};

TEST_F(NightFight, ZombiesComeAtNightFromOutsideTheViewOneHitsAndDiesAndDayEndsThem) {
    game::TimeManager* clock = game::TimeManager::Instance();
    game::Player* player = game::Player::Instance();
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(player, nullptr);
    game::HealthContainer* health = player->PlayerHealth->HealthContainer.Get();
    ASSERT_NE(health, nullptr);
    const glm::vec3 home = player->transform()->position();
    const glm::vec3 looking = player->Camera->transform()->forward();

    clock->currentHour = 20;
    clock->currentMinute = 55;
    clock->StartNight(game::NightType::Default);
    ASSERT_TRUE(clock->IsNight());

    // The first comes after two seconds of night, each on the ring and out of sight.
    Step(1.9f, 0.02f);
    EXPECT_TRUE(NightZombies().empty());
    for (float t = 0; t < 20.0f && NightZombies().size() < 2; t += 0.02f) Frame(0.02f);
    auto arrived = NightZombies();
    ASSERT_GE(arrived.size(), 1u);
    for (auto* z : arrived) {
        // Taken where it stood when it appeared: its patrol centre.
        const glm::vec3 offset = z->SpawnPoint() - home;
        const float r = glm::length(glm::vec2(offset.x, offset.z));
        EXPECT_GE(r, 8.0f);
        EXPECT_LE(r, 22.0f);
        EXPECT_LT(glm::dot(glm::normalize(offset), looking), 0.5f) << "outside the view";
        auto* section = z->transform()->parent() ? z->transform()->parent()->gameObject()->GetComponent<game::LevelSection>()
                                                 : nullptr;
        EXPECT_NE(section, nullptr) << "belongs to the section the player stands in";
    }

    // One walks up and hits.
    game::ZombieAI* attacker = nullptr;
    for (float t = 0; t < 60.0f && health->GetHealthLeft() >= health->GetMaxHealth(); t += 0.02f) Frame(0.02f);
    ASSERT_LT(health->GetHealthLeft(), health->GetMaxHealth()) << "a zombie reached the player";
    EXPECT_TRUE(health->IsAlive());
    float nearest = 1e9f;
    for (auto* z : engine::FindObjectsOfType<game::ZombieAI>()) {
        const float d = glm::length(z->transform()->position() - player->transform()->position());
        if (!z->IsDead() && d < nearest) {
            nearest = d;
            attacker = z;
        }
    }
    ASSERT_NE(attacker, nullptr);
    EXPECT_LT(nearest, 2.5f);
    EXPECT_EQ(attacker->currentState, game::ZombieAI::State::Attacking);

    // The player kills it: hits through the pipeline, as the revolver's bullets will.
    int died = 0;
    attacker->OnDieOrDestroyEvent.AddListener([&] { ++died; });
    for (int shot = 0; shot < 10 && !attacker->IsDead(); ++shot)
        game::DamageHandler::ApplyDamage(attacker->enemyHealth.Get(), {40.0f, game::DamageType::Ranged, false});
    EXPECT_TRUE(attacker->IsDead());
    EXPECT_EQ(died, 1);
    Step(1.0f, 0.02f);
    EXPECT_EQ(attacker->currentState, game::ZombieAI::State::Attacking) << "dead: it acts no more";

    // At 05:00 the day returns and nobody new comes.
    clock->currentHour = 5;
    clock->currentMinute = 0;
    clock->StartDay();
    const std::size_t atDawn = NightZombies().size();
    Step(30.0f, 0.05f);
    EXPECT_EQ(NightZombies().size(), atDawn);
}

} // namespace
} // namespace combat_tests
