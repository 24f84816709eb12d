/*
 * Drives zombies through a simulated scene frame by frame and checks their states, swing timing,
 * grouping, start-up and death. Every test lays the field first and adds a player where it needs
 * one, then runs a frame before making zombies. States are mostly forced by writing currentState,
 * and the next Frame lets the AI react. Damage is different: its effects are expected at once,
 * with no frame between TakeDamage and the checks, because they come through events.
 */
#include "tests/game/combat/ZombieFixture.h"

#include <gtest/gtest.h>

namespace combat_tests {
namespace {

using State = game::ZombieAI::State;

class Zombies : public ZombieFixture {
protected:
    // A zombie at the origin that stands still (speed 0), so distances stay as the test sets them.
    Zombie StandingZombie(glm::vec3 at = {0, 0, 0}) {
        Zombie z = MakeZombie(at);
        z.agent->speed = 0.0f;
        return z;
    }
};

// The rows sit on either side of each limit: 9.99 starts a chase and 10.0 does not, 1.99 starts an
// attack and 2.0 does not. Changing a comparison to include its limit breaks a row.
TEST_F(Zombies, NoticesChasesAndAttacksOnlyStrictlyWithinItsRanges) {
    struct Case {
        State from;
        float distance;
        State expected;
    } cases[] = {
        {State::Patrolling, 9.99f, State::Chasing},    {State::Patrolling, 10.0f, State::Patrolling},
        {State::Chasing, 1.99f, State::Attacking},     {State::Chasing, 2.0f, State::Chasing},
        {State::Chasing, 40.0f, State::Chasing},       // the chase has no limit
        {State::Attacking, 1.99f, State::Attacking},   {State::Attacking, 2.0f, State::Chasing},
    };
    Field();
    // About 42 m from the origin, well outside the 10 m notice range, so a new zombie's first
    // frame cannot start a chase.
    MakePlayer({30, 0, 30});
    Frame();
    for (const Case& c : cases) {
        Zombie z = StandingZombie();
        Frame();
        // Forced after the zombie's first frame and followed by exactly one more, so a row sees a
        // single transition.
        z.ai->currentState = c.from;
        // Measured from where the zombie really stands, since a small shift in placing it would
        // use up the 0.01 margin.
        const glm::vec3 at = z.root()->transform()->position();
        MovePlayer(at + glm::vec3(c.distance, 0, 0));
        Frame();
        EXPECT_EQ(z.ai->currentState, c.expected) << static_cast<int>(c.from) << " at " << c.distance;
        if (c.from == State::Attacking && c.expected == State::Chasing) {
            EXPECT_TRUE(z.animator->GetTrigger("attack")) << "the swing started in the frame it left";
        }
        // The zombie goes and the player moves off before the frame, so no row inherits anything
        // from the one before.
        engine::Object::Destroy(z.root());
        MovePlayer({30, 0, 30});
        Frame();
    }
}

// Hits are due near 0.5, 1.5 and 2.5 s. The loop ends at about 3.05 s, before a fourth could land
// at 3.5, so health goes from 100 to 70.
TEST_F(Zombies, SwingsEverySecondOpeningItsTriggerHalfASecondInAndHitsOnceForTen) {
    Field();
    MakePlayer({0, 0, 1.0f});
    Frame();
    Zombie z = StandingZombie();
    z.ai->currentState = State::Attacking;
    std::vector<float> hits;
    float t = 0.0f;
    // Captures t by reference, so each entry is the loop time of the frame in which the hit came.
    // That can lag by a step, which the 0.04 tolerance covers.
    z.trigger->OnHit.AddListener([&] { hits.push_back(t); });
    for (; t < 3.05f; t += 0.01f) Frame(0.01f);
    ASSERT_EQ(hits.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(hits[static_cast<std::size_t>(i)], 0.5f + i, 0.04f);
    EXPECT_FLOAT_EQ(container->GetHealthLeft(), 70.0f);
    EXPECT_EQ(z.ai->currentState, State::Attacking);
}

TEST_F(Zombies, ATriggerThatFindsNobodyClosesAfterATenthOfASecond) {
    Field();
    MakePlayer({0, 0, 1.0f});
    // The player still stands within attack range, so the zombie keeps swinging, but its trigger
    // has no collider to meet.
    playerObject->GetComponent<engine::Collider>()->SetEnabled(false);
    Frame();
    Zombie z = StandingZombie();
    z.ai->currentState = State::Attacking;
    // Negative means not seen yet; each time is stored once, and closing counts only after an
    // opening.
    float opened = -1.0f, closed = -1.0f;
    // Stops at 0.9 s, before the second swing would open the trigger near 1.5 s.
    for (float t = 0.0f; t < 0.9f; t += 0.01f) {
        Frame(0.01f);
        const bool open = z.trigger->gameObject()->activeSelf();
        if (open && opened < 0) opened = t;
        if (!open && opened >= 0 && closed < 0) closed = t;
    }
    EXPECT_NEAR(opened, 0.5f, 0.02f);
    EXPECT_NEAR(closed - opened, 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(container->GetHealthLeft(), 100.0f);
}

TEST_F(Zombies, AHitRunsOneChaseStepWithoutChangingTheState) {
    Field();
    MakePlayer({15, 0, 0});
    Frame();
    // 15 m from the player, beyond the notice range, so only the damage can give it the player's
    // position as destination.
    Zombie patrolling = MakeZombie({0, 0, 0});
    Zombie attacking = StandingZombie({14, 0, 0});
    Frame();
    attacking.ai->currentState = State::Attacking;
    Frame();
    patrolling.health->TakeDamage(10.0f);
    attacking.health->TakeDamage(10.0f);
    EXPECT_EQ(patrolling.ai->currentState, State::Patrolling);
    EXPECT_LT(Flat(patrolling.agent->destination(), {15, 0, 0}), 0.5f) << "walks to where the player stood";
    EXPECT_EQ(attacking.ai->currentState, State::Attacking);
}

TEST_F(Zombies, WhenThePlayerDiesEveryZombiePatrolsAndNoneAttacksAnew) {
    Field();
    MakePlayer({0, 0, 1.0f});
    Frame();
    Zombie near = StandingZombie();
    // About 6 m from the player, close enough to start chasing again if a dead player still
    // counted as a target.
    Zombie chaser = MakeZombie({6, 0, 0});
    Zombie idle = MakeZombie({-20, 0, -20});
    near.ai->currentState = State::Attacking;
    chaser.ai->currentState = State::Chasing;
    Frame();
    // No frame follows before the first checks: the switch to patrolling happens inside the death
    // event itself.
    container->TakeDamage(1000.0f);
    ASSERT_TRUE(container->IsDead());
    for (auto* z : {near.ai, chaser.ai, idle.ai}) EXPECT_EQ(z->currentState, State::Patrolling);
    // A swing already started still comes down; no new one starts.
    near.animator->ResetTrigger("attack");
    // Three seconds span several one-second swing intervals, so a new swing would have set the
    // trigger again.
    Step(3.0f, 0.01f);
    for (auto* z : {near.ai, chaser.ai, idle.ai}) EXPECT_EQ(z->currentState, State::Patrolling);
    EXPECT_FALSE(near.animator->GetTrigger("attack"));
}

TEST_F(Zombies, JoinsTheFirstListedLeaderInReachAndRegroupsWhenItDies) {
    Field();
    MakePlayer({29, 0, 29});
    auto* organizer = MakeOrganizer();
    Frame();
    auto still = [](Zombie z) {
        z.agent->speed = 0.0f;
        return z;
    };
    Zombie first = still(MakeZombie({0, 0, 0}, true, true, 4.0f));
    // Spawning the two in separate frames settles the list order that the tie below depends on. At
    // 10 m apart with a reach of 4, neither can join the other.
    Frame();
    Zombie second = still(MakeZombie({10, 0, 0}, true, true, 4.0f));
    Frame();
    ASSERT_TRUE(first.ai->IsGroupLeader());
    ASSERT_TRUE(second.ai->IsGroupLeader());
    Zombie between = still(MakeZombie({5, 0, 0}, true, true, 5.0f)); // both leaders at 5
    Zombie atEdge = still(MakeZombie({0, 0, 4}, true, true, 4.0f));  // exactly at its radius
    Zombie beyond = still(MakeZombie({0, 0, -4.01f}, true, true, 4.0f));
    Frame();
    EXPECT_EQ(between.ai->FollowedLeader(), first.ai);
    EXPECT_EQ(atEdge.ai->FollowedLeader(), first.ai);
    EXPECT_TRUE(beyond.ai->IsGroupLeader());
    EXPECT_LT(Flat(between.agent->destination(), {0, 0, 0}), 0.5f) << "followers head for their leader";

    int toldByFirst = 0;
    first.ai->OnDieOrDestroyEvent.AddListener([&] { ++toldByFirst; });
    // The follower loses its leader during this call; finding another waits for the next frame.
    first.health->TakeDamage(1000.0f);
    EXPECT_EQ(between.ai->FollowedLeader(), nullptr);
    // Three led before: first, second and beyond.
    EXPECT_EQ(organizer->GetActiveLeaders().size(), 2u) << "the dead leader left the list";
    Frame();
    EXPECT_EQ(between.ai->FollowedLeader(), second.ai) << "the other leader is in reach";
    // The remaining leaders are about 10.8 m and 8 m away, outside its reach of 4.
    EXPECT_TRUE(atEdge.ai->IsGroupLeader()) << "no leader left within 4 m: it leads";
    engine::Object::Destroy(first.root());
    Frame();
    EXPECT_EQ(toldByFirst, 1) << "its destruction tells nobody again";
}

TEST_F(Zombies, AZombieMadeBeforeItsTilesStartsPatrollingOnceTheyLand) {
    Field(false);
    MakePlayer({29, 0, 29});
    Frame();
    Zombie z = MakeZombie({0, 0, 0});
    // Counted after the zombie is made, so only lines written while it waits would show.
    const std::size_t logged = engine::Log::Entries().size();
    Frames(47);
    EXPECT_FALSE(z.agent->hasPath());
    EXPECT_EQ(engine::Log::Entries().size(), logged) << "waiting zombies write nothing";
    BuildTiles();
    Frames(3);
    EXPECT_TRUE(z.agent->isOnNavMesh());
    EXPECT_TRUE(z.agent->hasPath() || z.agent->pathPending()) << "drew a new point once it could send one";
    EXPECT_LE(Flat(z.ai->PatrolDestination(), {0, 0, 0}), 5.0f);
}

TEST_F(Zombies, InitTwiceChangesNothing) {
    Field();
    MakePlayer({29, 0, 29});
    Frame();
    Zombie z = MakeZombie({0, 0, 0});
    // MakeZombie has already initialised it; a second subscription would show in the counts below.
    z.ai->Init();
    EXPECT_EQ(z.health->OnDied.ListenerCount(), 1u);
    EXPECT_EQ(z.trigger->OnHit.ListenerCount(), 1u);
    EXPECT_EQ(playerHealth->OnUnAliveEvent.ListenerCount(), 2u) << "the player itself and this zombie";
    int died = 0;
    z.ai->OnDieEvent.AddListener([&] { ++died; });
    z.health->TakeDamage(1000.0f);
    EXPECT_EQ(died, 1);
}

TEST_F(Zombies, WithoutPlayerOrOrganizerItPatrolsAloneAfterOneLogLine) {
    Field();
    Frame();
    Zombie z = MakeZombie({0, 0, 0}, true, true, 5.0f);
    // Thirty frames with one warning of each kind show that the failed lookups are not reported
    // every frame.
    Frames(30);
    EXPECT_EQ(LogCount(engine::LogLevel::Warning, "no player with health"), 1);
    EXPECT_EQ(LogCount(engine::LogLevel::Warning, "no AiGroupsOrganizer"), 1);
    EXPECT_EQ(z.ai->currentState, State::Patrolling);
    EXPECT_TRUE(z.agent->hasPath() || z.agent->pathPending());
}

TEST_F(Zombies, DeathStopsItAndSwitchesOffItsColliders) {
    Field();
    MakePlayer({0, 0, 1.0f});
    Frame();
    Zombie z = StandingZombie();
    z.ai->currentState = State::Attacking;
    int toldOnce = 0;
    z.ai->OnDieOrDestroyEvent.AddListener([&] { ++toldOnce; });
    Frame(0.01f); // the swing starts; its trigger would open 0.5 s later
    ASSERT_TRUE(z.animator->GetTrigger("attack"));
    z.health->TakeDamage(1000.0f);
    EXPECT_TRUE(z.ai->IsDead());
    EXPECT_FALSE(z.agent->enabled());
    EXPECT_TRUE(z.animator->GetTrigger("die"));
    EXPECT_FALSE(z.body->enabled());
    // Runs well past the 0.5 s at which the swing's trigger would have opened.
    Step(2.0f, 0.01f);
    EXPECT_FLOAT_EQ(container->GetHealthLeft(), 100.0f) << "the pending swing cannot land";
    // Death has already raised OnDieOrDestroyEvent, so destruction must not raise it a second
    // time.
    engine::Object::Destroy(z.root());
    Frame();
    EXPECT_EQ(toldOnce, 1);
}

} // namespace
} // namespace combat_tests
