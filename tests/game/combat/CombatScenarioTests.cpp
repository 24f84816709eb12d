// Headless play of the "Game" scene: one of the sticks by the start is dropped into the campfire,
// which lights it; after its fuse it explodes next to the zombie standing by the fire. The zombie
// takes the blast once, dies and falls limp with its bones still joined; the stick is gone and the
// sticks left by the start are not lit. Carrying is left out: the stick is put where a throw
// would land it, just above the flames.
#include "game/combat/DynamiteObject.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/ExplosionsCreator.h"
#include "game/combat/IgnitingTrigger.h"
#include "game/combat/RagdollController.h"
#include "game/interaction/Interactive.h"
#include "game/player/HealthContainer.h"
#include "game/player/Player.h"
#include "game/player/PlayerArmorInventory.h"
#include "game/player/PlayerHealth.h"
#include "tests/game/combat/GameSceneFixture.h"
#include "content/Content.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace combat_tests {
namespace {

class CombatScenario : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        Step(0.5f, 0.02f); // settle
    }

    static float Distance(engine::Component* a, engine::Component* b) {
        return glm::length(a->transform()->position() - b->transform()->position());
    }
};

TEST_F(CombatScenario, AStickLitInTheCampfireBlowsUpTheZombieBesideIt) {
    auto* zombie = engine::FindObjectOfType<game::EnemyHealth>();
    auto* fire = engine::FindObjectOfType<game::IgnitingTrigger>();
    ASSERT_NE(zombie, nullptr);
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(game::ExplosionsCreator::Instance.Get(), nullptr);
    auto sticks = engine::FindObjectsOfType<game::DynamiteObject>();
    ASSERT_GE(sticks.size(), 2u);
    // The stick nearest the start; the others stay where they lie.
    std::sort(sticks.begin(), sticks.end(), [](auto* a, auto* b) {
        return glm::length(a->transform()->position()) < glm::length(b->transform()->position());
    });
    engine::Ref<game::DynamiteObject> stick(sticks[0]);
    EXPECT_GT(Distance(sticks[1], fire), 4.0f) << "the sticks by the start lie beyond a blast of the fire";
    // Where each joint's anchor sits on the parent bone in the standing pose.
    std::vector<std::pair<engine::ConeTwistJoint*, glm::vec3>> joints;
    for (auto* joint : zombie->gameObject()->GetComponentsInChildren<engine::ConeTwistJoint>())
        joints.emplace_back(joint, joint->transform()->parent()->InverseTransformPoint(
                                       joint->transform()->TransformPoint(joint->anchor)));
    EXPECT_EQ(joints.size(), 6u);
    int hits = 0;
    zombie->OnTakeDamage.AddListener([&] { ++hits; });
    EXPECT_FALSE(zombie->IsDead());

    // Dropped into the flames, it catches fire.
    auto* body = stick->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->SetPosition(fire->transform()->position() + glm::vec3(0.0f, 0.6f, 0.0f));
    body->SetVelocity(glm::vec3(0.0f));
    Step(0.5f, 0.02f);
    ASSERT_TRUE(stick->IsIgnited());
    EXPECT_TRUE(stick->pickUpInteractive->IsDisabled());
    EXPECT_EQ(hits, 0);

    Step(stick->detonationDelay, 0.02f);
    EXPECT_EQ(hits, 1) << "one blast, one hit, whatever the hitboxes it reached";
    EXPECT_FLOAT_EQ(zombie->currentHealth, 100.0f - 150.0f) << "through its hips, at the blast's own damage";
    EXPECT_TRUE(zombie->IsDead());
    EXPECT_FALSE(stick) << "the stick is gone";
    for (std::size_t i = 1; i < sticks.size(); ++i) EXPECT_FALSE(sticks[i]->IsIgnited());

    // Limp: every bone dynamic, fallen, and each still held at its joint a second later.
    auto* ragdoll = engine::FindObjectOfType<game::RagdollController>();
    for (auto* r : engine::FindObjectsOfType<game::RagdollController>())
        if (r->RootTransform() && r->RootTransform()->IsChildOf(zombie->transform())) ragdoll = r;
    ASSERT_NE(ragdoll, nullptr);
    const float hipsBefore = ragdoll->RootTransform()->position().y;
    Step(1.0f, 0.02f);
    for (auto& rb : ragdoll->Rigs()) EXPECT_FALSE(rb->isKinematic());
    EXPECT_LT(ragdoll->RootTransform()->position().y, hipsBefore - 0.3f) << "the zombie fell";
    for (auto& [joint, onParent] : joints) {
        EXPECT_TRUE(joint->IsConnected());
        const glm::vec3 here = joint->transform()->TransformPoint(joint->anchor);
        const glm::vec3 there = joint->transform()->parent()->TransformPoint(onParent);
        EXPECT_LT(glm::length(here - there), 0.08f) << joint->gameObject()->name << " came apart";
    }

    // The player, three steps from the fire, took nothing: explosions hurt only what they can.
    auto* player = game::Player::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->PlayerHealth->HealthContainer->HealthLeft(), 100.0f);
}

TEST_F(CombatScenario, TheWornHelmetLightensHitsAndTheFinalDeathMakesThePlayerLimp) {
    auto* player = game::Player::Instance();
    ASSERT_NE(player, nullptr);
    game::HealthContainer* container = player->PlayerHealth->HealthContainer.Get();
    ASSERT_NE(container, nullptr);
    container->TakeDamage(50.0f);
    EXPECT_FLOAT_EQ(container->HealthLeft(), 55.0f) << "the helmet's 10 armour lets 0.9 through";

    engine::Ref<game::RagdollController> body(player->GetComponent<game::RagdollController>());
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->Rigs()[0]->isKinematic());
    container->TakeDamage(1000.0f);
    EXPECT_FALSE(body->Rigs()[0]->isKinematic()) << "limp at the final death";
    Step(1.0f, 0.02f);
    player->Respawn();
    EXPECT_TRUE(body->Rigs()[0]->isKinematic());
    EXPECT_FLOAT_EQ(container->HealthLeft(), 100.0f);
}

} // namespace
} // namespace combat_tests
