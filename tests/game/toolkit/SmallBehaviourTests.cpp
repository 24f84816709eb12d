/*
 * Tests several small toolkit components by building objects in a fixture, advancing time in fixed
 * steps and checking the visible outcome. Buttons are driven by simulated clicks with chosen gaps
 * and report into a counter held by the fixture. The position, spawning and agent type tests each
 * compare a result with a known transform or number.
 */
#include "game/toolkit/AgentTypeID.h"
#include "game/toolkit/ChangePositionOnStart.h"
#include "game/toolkit/InstantiateFunction.h"
#include "game/toolkit/MultipleClicksButton.h"
#include "tests/game/toolkit/GameFixture.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class SmallBehaviourTest : public game_tests::GameFixture {
protected:
    // Every button made here adds to the same counter, so a test using a second button has to zero
    // it first.
    MultipleClicksButton* MakeButton(int required, float delay) {
        auto* b = Make("Button")->AddComponent<MultipleClicksButton>();
        b->clicksRequired = required;
        b->maxDelayBetweenClicks = delay;
        b->onAction.AddListener([this] { ++actions; });
        return b;
    }
    // Clicks after the given gaps, in 0.1 s frames.
    void ClickAfter(MultipleClicksButton* b, std::initializer_list<float> gaps) {
        // Each gap passes before its click, so the first number is the wait before the first
        // click.
        for (float gap : gaps) {
            Step(gap, 0.1f);
            engine::PointerEventData click;
            b->OnPointerClick(click);
        }
    }
    int actions = 0;
};

// Gaps of 0.3 stay under the 0.5 limit, so the third click acts and the count returns to 0. A gap
// of 0.6 discards the two earlier clicks, and the late click counts as the first of a new series.
TEST_F(SmallBehaviourTest, MultipleClicksNeedShortGaps) {
    auto* quick = MakeButton(3, 0.5f);
    Frame(0.1f);
    ClickAfter(quick, {0.0f, 0.3f, 0.3f});
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(quick->ClicksMade(), 0);

    actions = 0;
    auto* slow = MakeButton(3, 0.5f);
    Frame(0.1f);
    ClickAfter(slow, {0.0f, 0.3f, 0.6f});
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(slow->ClicksMade(), 1) << "the pause started the count again";
}

TEST_F(SmallBehaviourTest, ClicksRequiredBelowOneActsOnEveryClick) {
    auto* b = MakeButton(0, 0.5f);
    Frame(0.1f);
    // The second click comes after a full second, past the 0.5 limit, and still acts because no
    // series is needed.
    ClickAfter(b, {0.0f, 1.0f});
    EXPECT_EQ(actions, 2);
    Step(1.0f, 0.1f);
    EXPECT_EQ(actions, 2) << "resetting the count never acts";
}

// The first component leaves useOutsideEditor at its default and must not touch the target; the
// second sets it and moves the target.
TEST_F(SmallBehaviourTest, ChangePositionOnStartOnlyWhenAllowed) {
    auto* target = Make("Target");
    auto* mover = Make("Mover");
    mover->transform()->SetPosition({1, 0, 0});
    auto* off = AddConfigured<ChangePositionOnStart>(mover, [&](ChangePositionOnStart& c) {
        c.transformToMove = target;
        c.offsetPosition = {0, 2, 0};
    });
    Frame();
    EXPECT_EQ(target->transform()->position(), glm::vec3(0));
    AddConfigured<ChangePositionOnStart>(Make("Mover 2"), [&](ChangePositionOnStart& c) {
        c.transformToMove = target;
        c.offsetPosition = {0, 2, 0};
        c.useOutsideEditor = true;
    });
    Frame();
    EXPECT_EQ(target->transform()->position(), glm::vec3(0, 2, 0));
    (void)off;
}

TEST_F(SmallBehaviourTest, InstantiateFunctionPlacesAtTheRootHere) {
    // An empty builder is enough, since the test looks at where the copy is placed and not at what
    // it contains.
    engine::Templates::Register("Test Spark", [](engine::GameObject&) {});
    auto* parent = Make("Parent");
    // The turned parent separates world from local placement: the spawner's local (0, 0, 3)
    // becomes about (3, 0, 0) in the world. The copy must appear there, yet with no parent and
    // without the 90 degree turn.
    parent->transform()->SetRotation(engine::Quat::Euler(0, 90, 0));
    auto* spawner = Make("Spawner", parent->transform());
    spawner->transform()->SetLocalPosition({0, 0, 3});
    auto* f = spawner->AddComponent<InstantiateFunction>();
    engine::GameObject* made = f->InstantiateObject("Test Spark");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), nullptr);
    EXPECT_NEAR(glm::length(made->transform()->position() - spawner->transform()->position()), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::Quat::Angle(made->transform()->rotation(), engine::Quat::Identity()), 0.0f, 1e-3f);
}

TEST_F(SmallBehaviourTest, AgentTypeLookUpByName) {
    EXPECT_EQ(AgentTypeID::GetAgenTypeIDByName("Humanoid"), 0);
    // An unknown name gives -1, because 0 is a real id.
    EXPECT_EQ(AgentTypeID::GetAgenTypeIDByName("Locomotive"), -1);
}

} // namespace
