// Enemy hit points through hitboxes, the bar, death once, and the ragdoll that follows it.
#include "game/combat/DamageHandler.h"
#include "game/combat/PlayerRagdoll.h"
#include "game/player/HealthContainer.h"
#include "game/player/PlayerHealth.h"
#include "tests/game/combat/CombatFixture.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

#include <limits>

namespace combat_tests {
namespace {

using game::DamageInfo;
using game::DamageType;

// Each test builds its enemies with MakeEnemy or a small template and hits them through the damage
// handler. Most checks follow a hit directly, with no frame in between, where the effect has to
// come within the hit itself.
class Enemies : public CombatFixture {
protected:
    // Takes the same road as a player's hit, and accepts either a hitbox, which applies its
    // multiplier, or the health itself, which takes the amount as it is.
    static void Hit(game::IDamageable* target, float amount) {
        game::DamageHandler::ApplyDamage(target, {amount, DamageType::Ranged, false});
    }
    // The box is 1 thick and centred at -0.5, so its top lies at y = 0, level with the feet of an
    // enemy made at the origin.
    engine::GameObject* Ground() {
        auto* g = Make("Ground");
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        return g;
    }
};

TEST_F(Enemies, HitsGoThroughHitboxMultipliersUntilDeathAndLaterHitsAreIgnored) {
    Enemy e = MakeEnemy({0, 0, 0});
    Frame();
    std::vector<std::string> told;
    e.health->OnTakeDamage.AddListener([&] { told.push_back("hit"); });
    // Notes whether the enemy already counted as dead when the event was raised. The expected
    // plain "died" pins that listeners of OnDied still see IsDead() as false.
    e.health->OnDied.AddListener([&] { told.push_back(e.health->IsDead() ? "died, already dead" : "died"); });
    EXPECT_FALSE(e.bar->gameObject()->activeSelf()) << "hidden until the first hit";

    // The head doubles the hit: 100 - 30 * 2 = 40, so the bar is filled to 0.4.
    Hit(e.head, 30.0f);
    EXPECT_FLOAT_EQ(e.health->currentHealth, 40.0f);
    EXPECT_FLOAT_EQ(e.fill->fillAmount(), 0.4f);
    EXPECT_TRUE(e.bar->gameObject()->activeSelf());
    // 40 - 60 = -20. The hit points are not stopped at zero, which is why the next hit would be
    // seen if it counted: it would leave -80.
    Hit(e.head, 30.0f);
    EXPECT_TRUE(e.health->IsDead());
    EXPECT_FALSE(e.bar->gameObject()->activeSelf()) << "hidden again at death";
    Hit(e.head, 30.0f);
    EXPECT_FLOAT_EQ(e.health->currentHealth, -20.0f) << "the third hit is ignored";
    // The order matters too: the killing blow is told as a hit first and as a death after. The
    // ignored third hit tells nothing.
    EXPECT_EQ(told, (std::vector<std::string>{"hit", "hit", "died"}));
}

TEST_F(Enemies, ExactlyZeroKillsAndANonFiniteHitIsRefused) {
    struct Case {
        std::vector<float> hits;
        bool dead;
        float left;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Exactly zero is dead, while half a point is alive. NaN and both infinities leave the hit
    // points as they were, so a following 10 leaves 90. A finite negative hit is let through and
    // may go above the starting 100: 100 + 50 - 150 = 0.
    const Case cases[] = {
        {{60, 40}, true, 0},
        {{99.5f}, false, 0.5f},
        {{std::numeric_limits<float>::quiet_NaN(), 10}, false, 90},
        {{-inf, 10}, false, 90},
        {{inf}, false, 100},
        {{-50, 150}, true, 0},
    };
    for (const auto& c : cases) {
        Enemy e = MakeEnemy({0, 0, 0});
        // The hips have a multiplier of 1, so the amounts in the table arrive unchanged.
        for (float h : c.hits)
            Hit(e.hips, h);
        EXPECT_EQ(e.health->IsDead(), c.dead) << c.hits.size() << " hits, first " << c.hits[0];
        EXPECT_FLOAT_EQ(e.health->currentHealth, c.left);
    }
    // One warning for each non-finite hit in the table: the NaN, the negative infinity and the
    // positive one. The count covers all the cases, so it has to stand after the loop.
    EXPECT_EQ(LogCount(engine::LogLevel::Warning, "ignored a hit of"), 3);
}

TEST_F(Enemies, AHitInTheCreationFrameFindsTheHitPointsFilled) {
    engine::Templates::Register("TestEnemy", [](engine::GameObject& root) {
        root.AddComponent<game::EnemyHealth>()->maxHelth = 80.0f;
    });
    auto* enemy = engine::Templates::Instantiate<game::EnemyHealth>("TestEnemy", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(enemy, nullptr);
    // 80 - 30 = 50. If the hit points were filled only at the first frame, this hit would have
    // nothing to take from, or would be undone by the filling.
    Hit(enemy, 30.0f); // before its first frame
    EXPECT_FALSE(enemy->IsDead());
    EXPECT_FLOAT_EQ(enemy->currentHealth, 50.0f);
    Frame();
    EXPECT_FLOAT_EQ(enemy->currentHealth, 50.0f) << "not refilled at the first frame";

    // Hit while the scene that makes it is still being built, before its creation step has run.
    game::EnemyHealth* early = nullptr;
    {
        // While this scope is open the creation step waits, so the hit below comes before it. When
        // the scope closes the step must keep the 50 and not fill up to 80 again.
        engine::BuildScope sceneBuild;
        early = engine::Templates::Instantiate<game::EnemyHealth>("TestEnemy", {0, 0, 0}, glm::quat(1, 0, 0, 0));
        Hit(early, 30.0f);
    }
    EXPECT_FALSE(early->IsDead());
    EXPECT_FLOAT_EQ(early->currentHealth, 50.0f);
}

TEST_F(Enemies, DeathMakesTheBodyLimpAndItsBonesStayJoined) {
    for (bool bonesAreHitboxes : {true, false}) {
        SCOPED_TRACE(bonesAreHitboxes ? "bones are the hitboxes" : "colliders switched with the bodies");
        engine::GameObject* ground = Ground();
        Enemy e = MakeEnemy({0, 0, 0}, bonesAreHitboxes);
        auto* hipsBody = e.hips->GetComponent<engine::Rigidbody>();
        auto* headBody = e.head->GetComponent<engine::Rigidbody>();
        auto* headCollider = e.head->GetComponent<engine::Collider>();
        // Lets the ragdoll and the animator settle into their living state before it is checked.
        Frames(2, 0.02f);
        EXPECT_TRUE(hipsBody->isKinematic());
        EXPECT_EQ(headCollider->enabled(), bonesAreHitboxes) << "bones that are not hitboxes are off while alive";
        EXPECT_TRUE(e.animator->enabled());
        EXPECT_TRUE(engine::Physics::GetIgnoreCollision(headCollider, e.root->GetComponent<engine::Collider>()))
            << "the bones ignore the enemy's own capsule";
        EXPECT_TRUE(engine::Physics::GetIgnoreCollision(headCollider, e.hips->GetComponent<engine::Collider>()));

        // Straight at the health, so exactly 100 kills in both rounds, even where the bones'
        // colliders are off.
        Hit(e.health, 100.0f);
        // No frame has run since the hit: the bodies, colliders, animator and lamp must all have
        // switched during it.
        EXPECT_FALSE(hipsBody->isKinematic());
        EXPECT_FALSE(headBody->isKinematic());
        EXPECT_TRUE(headCollider->enabled());
        EXPECT_FALSE(e.animator->enabled());
        EXPECT_FALSE(e.lamp->activeSelf());
        // A sideways shove on the head alone, so that the neck has to hold against a pull and not
        // just through a straight drop.
        headBody->AddForce({2, 0, 1}, engine::ForceMode::VelocityChange);
        Step(1.0f, 0.02f);
        EXPECT_TRUE(e.neck->IsConnected());
        // The neck's anchor as seen from the hips: the head sits 0.6 up and the anchor 0.3 below
        // it. Both points coincide in the standing pose, so their distance is how far the joint
        // has opened.
        const glm::vec3 onHips = e.hips->transform()->TransformPoint({0, 0.3f, 0});
        const glm::vec3 onHead = e.head->transform()->TransformPoint(e.neck->anchor);
        EXPECT_LT(glm::length(onHips - onHead), 0.05f) << "the neck holds";
        EXPECT_LT(e.hips->transform()->position().y, 0.5f) << "the body fell";
        // The second round builds its own ground and enemy at the same place, so the first pair
        // has to go.
        for (auto* go : {e.root, ground}) engine::Object::Destroy(go);
        Frame();
    }
}

TEST_F(Enemies, ThePlayersBodyFallsAtDeathAndStandsAtItsRestPoseAtRespawn) {
    Ground();
    Enemy body = MakeEnemy({0, 0, 0}, false); // the same bones serve as the player's body
    auto* player = Make("Player");
    game::HealthContainer* container;
    game::PlayerHealth* health;
    game::PlayerRagdoll* link;
    {
        // The links between the three components and the ragdoll are filled in before their
        // creation steps run, as in MakeEnemy.
        engine::BuildScope scope;
        container = player->AddComponent<game::HealthContainer>();
        health = player->AddComponent<game::PlayerHealth>();
        health->HealthContainer = container;
        link = player->AddComponent<game::PlayerRagdoll>();
        link->playerHealth = health;
        link->ragdollController = body.ragdoll;
    }
    // Differs from the rotation the hips were built with, so finding 90 degrees at the end proves
    // that the rest pose was applied and not merely left alone.
    body.ragdoll->rootBoneDefaultLocalRotation = {0, 90, 0};
    Frames(2, 0.02f);
    container->TakeDamage(1000.0f);
    EXPECT_FALSE(body.hips->GetComponent<engine::Rigidbody>()->isKinematic());
    // A second of falling brings the hips well away from their rest pose, which gives the respawn
    // something to undo.
    Step(1.0f, 0.02f);
    EXPECT_LT(body.hips->transform()->position().y, 0.5f);

    player->GetComponent<game::PlayerHealth>()->HandleRespawn();
    EXPECT_TRUE(body.hips->GetComponent<engine::Rigidbody>()->isKinematic());
    // Off again because this body was made with colliders that follow the bodies, not with bones
    // as hitboxes.
    EXPECT_FALSE(body.hips->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(body.animator->enabled());
    EXPECT_NEAR(glm::length(body.hips->transform()->localPosition() - glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(body.hips->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    // The rest position and rotation are logged once, with two decimals, so a second reset during
    // the respawn would show here.
    EXPECT_EQ(LogCount(engine::LogLevel::Info, "(0.00, 1.00, 0.00) | (0.00, 90.00, 0.00)"), 1);
}

} // namespace
} // namespace combat_tests
