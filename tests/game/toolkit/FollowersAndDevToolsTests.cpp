/*
 * Checks the components that copy one transform's position or rotation onto another, and the
 * developer tools for time scale, cheat flag, key bindings and scene loading. The follower tests
 * move the followed object, run a frame and compare the follower's pose with an offset worked out
 * by hand. The tool tests queue scripted key input or set global engine state, then look at what
 * fired or changed after the next frame. Time scale, editor flag and build list are global, so
 * tests set the values they rely on.
 */
#include "game/toolkit/PositionFollower.h"
#include "game/toolkit/RotationFollower.h"
#include "game/toolkit/RotationYFollower.h"
#include "game/toolkit/CheatingManger.h"
#include "game/toolkit/DevHelper.h"
#include "game/toolkit/FastBinds.h"
#include "game/toolkit/TimescaleController.h"
#include "tests/game/toolkit/GameFixture.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

using namespace game;
using engine::KeyCode;
using engine::ScriptedInput;

namespace {

class FollowerTest : public game_tests::GameFixture {
protected:
    // The following object is the one that gets moved; the followed one leads. The component
    // itself sits on a third object. F must offer these four fields under the same names, as the
    // position, rotation and yaw followers do.
    template <class F>
    F* MakeFollower(engine::GameObject* following, engine::GameObject* followed, bool autoOffset,
                    glm::vec3 offset = glm::vec3(0.0f)) {
        return AddConfigured<F>(Make("Follower"), [&](F& f) {
            f.followingTransform = following;
            f.followedTransform = followed;
            f.autoOffsetOnStart = autoOffset;
            f.followOffset = offset;
        });
    }
    // Also used for Euler angles, where it knows nothing of wrap-around: 359 and -1 would count as
    // far apart, so expected angles must be written the way the transform reports them.
    static void ExpectNear(glm::vec3 a, glm::vec3 b) {
        EXPECT_NEAR(glm::length(a - b), 0.0f, 1e-3f) << a.x << "," << a.y << "," << a.z;
    }
};

TEST_F(FollowerTest, AutoOffsetKeepsTheInitialDistance) {
    auto* hand = Make("Hand");
    auto* grip = Make("Grip");
    hand->transform()->SetPosition({1, 1, 0});
    grip->transform()->SetPosition({0, 0, 0});
    MakeFollower<PositionFollower>(hand, grip, true);
    // The first frame records the offset, here (1, 1, 0). The grip may move only after it, and its
    // new place (10, 0, 5) then puts the hand at (11, 1, 5).
    Frame();
    grip->transform()->SetPosition({10, 0, 5});
    Frame();
    ExpectNear(hand->transform()->position(), {11, 1, 5});
}

TEST_F(FollowerTest, AnOffVoteFreezesAndANewTargetIsFollowedNextFrame) {
    auto* hand = Make("Hand");
    auto* grip = Make("Grip");
    auto* follower = MakeFollower<PositionFollower>(hand, grip, false, {0, 2, 0});
    Frame();
    ExpectNear(hand->transform()->position(), {0, 2, 0});

    auto* seat = Make("Seat");
    // The seat is only the voter. The follower stays off until the same object withdraws its vote.
    follower->Disable(seat);
    grip->transform()->SetPosition({4, 0, 0});
    Frame();
    ExpectNear(hand->transform()->position(), {0, 2, 0});
    follower->Enable(seat);

    auto* other = Make("Other");
    other->transform()->SetPosition({-3, 0, 0});
    // The offset stays with the follower when the target changes: (-3, 0, 0) plus (0, 2, 0) gives
    // (-3, 2, 0).
    follower->SetFollowedTransform(other->transform());
    Frame();
    ExpectNear(hand->transform()->position(), {-3, 2, 0});
    // Losing the target must leave the hand where it was last put, not send it to the origin or to
    // the bare offset.
    engine::Object::Destroy(other);
    Frame();
    Frame();
    ExpectNear(hand->transform()->position(), {-3, 2, 0});
}

TEST_F(FollowerTest, YawFollowerCopiesOnlyTheYaw) {
    auto* model = Make("Model");
    auto* body = Make("Body");
    MakeFollower<RotationYFollower>(model, body, false, {5, 10, 0});
    body->transform()->SetEulerAngles({30, 40, 20});
    Frame();
    // Only the yaw comes from the body, 40 + 10 = 50. Pitch 5 and roll 0 are the offset's own,
    // while the full follower below also takes over the body's 30 and 20.
    ExpectNear(model->transform()->eulerAngles(), {5, 50, 0});

    auto* copy = Make("Copy");
    MakeFollower<RotationFollower>(copy, body, false, {0, 10, 0});
    Frame();
    ExpectNear(copy->transform()->eulerAngles(), {30, 50, 20});
}

TEST_F(FollowerTest, UnassignedFieldsWarnAtTheFirstFrame) {
    // The automatic offset is on, so the start step would need the missing target. It has to warn
    // instead of reading through null.
    MakeFollower<PositionFollower>(Make("Hand"), nullptr, true);
    Frame();
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Warning, "Object follower script has unassigned fields!"));
}

class DevToolsTest : public game_tests::GameFixture {};

// A request outside the bounds is refused, not clamped: adding 0.5 to 9.8 would give 10.3, so the
// scale stays at 9.8 and does not go to 10. Both ends, 0.025 and 10, are still accepted.
TEST_F(DevToolsTest, TimeScaleStaysWithinItsBounds) {
    auto* t = Make("Time")->AddComponent<TimescaleController>();
    struct Case {
        float start;
        const char* op;
        float argument;
        float expected;
    };
    const Case cases[] = {
        {1.0f, "set", 10.0f, 10.0f},   {1.0f, "set", 10.5f, 1.0f},  {1.0f, "set", 0.02f, 1.0f},
        {1.0f, "set", 0.025f, 0.025f}, {9.8f, "add", 0.5f, 9.8f},   {9.5f, "add", 0.5f, 10.0f},
        {0.5f, "add", -0.5f, 0.5f},    {3.0f, "reset", 0.0f, 1.0f},
    };
    for (auto& c : cases) {
        engine::Time::SetTimeScale(c.start);
        std::string op = c.op;
        if (op == "set") t->SetTimeScale(c.argument);
        if (op == "add") t->IncreaseTimeScale(c.argument);
        if (op == "reset") t->ResetTimeScale();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.expected)
            << op << " " << c.argument << " from " << c.start;
    }
}

TEST_F(DevToolsTest, DeveloperFlagIsOnInTheEditorAndToggledInBuilds) {
    auto* cheats = Make("Cheats")->AddComponent<CheatingManger>();
    EXPECT_FALSE(CheatingManger::CheatingEnabled());
    // The editor alone turns the flag on, without touching the toggled state; that is why one
    // toggle after leaving the editor is enough to switch it on.
    engine::Application::SetEditor(true);
    EXPECT_TRUE(CheatingManger::CheatingEnabled());
    engine::Application::SetEditor(false);
    cheats->ToggleCheating();
    EXPECT_TRUE(CheatingManger::CheatingEnabled());
    cheats->ToggleCheating();
    EXPECT_FALSE(CheatingManger::CheatingEnabled());
}

class FastBindsTest : public game_tests::GameFixture {
protected:
    // The reference points into the growing list of bindings and may not survive the next call, so
    // finish setting up one binding before adding another.
    FastBind& AddBind() {
        if (!binds) binds = Make("Binds")->AddComponent<FastBinds>();
        binds->binds.emplace_back();
        return binds->binds.back();
    }
    void Watch(FastBind& bind, const std::string& name) {
        bind.bindEvent.AddListener([this, name] { fired.push_back(name); });
    }
    FastBinds* binds = nullptr;
    std::vector<std::string> fired;
};

// The order in keyCodes matters: the last key, D, must go down while the others are held. Control
// going down with D already held has both keys pressed and still must not fire.
TEST_F(FastBindsTest, CombinationFiresOnlyWhenTheLastKeyGoesDownLast) {
    FastBind& combo = AddBind();
    combo.isUsingCombination = true;
    combo.keyCodes = {KeyCode::LeftControl, KeyCode::D};
    Watch(combo, "combo");
    Frame();

    ScriptedInput::Press(KeyCode::D);
    Frame();
    ScriptedInput::Press(KeyCode::LeftControl);
    Frame();
    EXPECT_TRUE(fired.empty()) << "control going down while D is held";
    ScriptedInput::Release(KeyCode::D);
    Frame();
    ScriptedInput::Press(KeyCode::D);
    Frame();
    EXPECT_EQ(fired, std::vector<std::string>{"combo"});
}

TEST_F(FastBindsTest, AnyKeyFiresOncePerFrameAndOtherKeysEachFire) {
    FastBind& any = AddBind();
    any.anyKey = true;
    Watch(any, "any");
    FastBind& others = AddBind();
    others.keyCode = KeyCode::Q;
    others.otherKeyCodes = {KeyCode::E, KeyCode::R};
    Watch(others, "other");
    Frame();
    ScriptedInput::Tap(KeyCode::E);
    ScriptedInput::Tap(KeyCode::R);
    ScriptedInput::Tap(KeyCode::T);
    Frame();
    // The any-key binding fires once for three taps. The second fires for E and again for R, and
    // ignores T, which is not among its keys.
    EXPECT_EQ(fired, (std::vector<std::string>{"any", "other", "other"}));
    fired.clear();
    Frame(); // the taps' release frame
    // Q is the main key and E one of the others, both down in the same frame. The binding fires
    // once, not twice.
    ScriptedInput::Tap(KeyCode::Q);
    ScriptedInput::Tap(KeyCode::E);
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"any", "other"})) << "the main key wins over the others";
}

// Both bindings share K, so a single press shows which of them is let through: none at first, then
// the cheat one after the toggle, then both once the editor flag is on as well.
TEST_F(FastBindsTest, DeveloperAndEditorOnlyBindingsWaitForTheirFlags) {
    FastBind& cheat = AddBind();
    cheat.keyCode = KeyCode::K;
    cheat.isCheating = true;
    Watch(cheat, "cheat");
    FastBind& editor = AddBind();
    editor.keyCode = KeyCode::K;
    editor.isEditorOnly = true;
    Watch(editor, "editor");
    auto* cheats = Make("Cheats")->AddComponent<CheatingManger>();
    Frame();

    auto pressK = [this] {
        ScriptedInput::Tap(KeyCode::K);
        Frames(2); // down, then the release frame
    };
    pressK();
    EXPECT_TRUE(fired.empty());
    cheats->ToggleCheating();
    pressK();
    EXPECT_EQ(fired, std::vector<std::string>{"cheat"});
    fired.clear();
    engine::Application::SetEditor(true);
    pressK();
    EXPECT_EQ(fired, (std::vector<std::string>{"cheat", "editor"}));
}

TEST_F(DevToolsTest, DevHelperKeysLoadScenesByIndex) {
    // The build list is static, so it is emptied before use to make "Zero" index 0 and "One" index
    // 1, and again at the end.
    engine::SceneManager::ClearBuildList();
    int loadsOfZero = 0, loadsOfOne = 0;
    engine::SceneManager::AddToBuild("Zero", [&](engine::Scene&) { ++loadsOfZero; });
    engine::SceneManager::AddToBuild("One", [&](engine::Scene&) { ++loadsOfOne; });
    // This load already counts once, so the reload by F5 below brings the total to 2.
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate(0));
    AddConfigured<DevHelper>(Make("Dev"), [](DevHelper& d) {
        d.sceneReloadKey = KeyCode::F5;
        d.sceneLoadKey = KeyCode::F6;
        d.sceneToLoadIndex = 1;
    });
    // The editor flag is off here, so this helper asks for its own destruction as soon as it is
    // configured, before any frame runs.
    auto* removed =
        AddConfigured<DevHelper>(Make("Dev 2"), [](DevHelper& d) { d.settings.destroyOutOfEditor = true; });
    EXPECT_TRUE(removed->IsDestroyRequested());
    Frame();

    ScriptedInput::Tap(KeyCode::F5);
    Frame();
    EXPECT_EQ(loadsOfZero, 2);
    ScriptedInput::Tap(KeyCode::F6);
    Frame();
    EXPECT_EQ(loadsOfOne, 1);
    EXPECT_NE(DevHelper::Instance(), nullptr) << "kept across the loads";
    engine::SceneManager::ClearBuildList();
}

} // namespace
