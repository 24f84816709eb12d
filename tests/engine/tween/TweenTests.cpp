/*
 * Exercises tweens end to end: a test builds objects in the fixture's scene, starts tweens on
 * them, steps time with Frame or Frames, then compares the animated values and callback counts.
 * Expected values come from elapsed time over duration, so a step count, a duration and an
 * expected number must be changed together. Values part of the way through are compared with a
 * tolerance, while end values are mostly compared exactly, because a tween must land on its target
 * without rounding. Callbacks capture test locals by reference, so a tween must end or be killed
 * before those locals go out of scope or are next used by a frame.
 */
#include "tests/support/SceneFixture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <stdexcept>

using namespace engine;

namespace {

// Step in seconds for the frames below: ten steps make up a one-second tween, five bring it to its
// middle.
constexpr float kDt = 0.1f;

class TweenTest : public testing_support::SceneFixture {
protected:
    // Some tests end with tweens still registered whose callbacks refer to locals of the finished
    // test body, so they are removed before the base fixture takes the scene down.
    void TearDown() override {
        Tween::KillAll();
        SceneFixture::TearDown();
    }
    Transform* MakeTransform(const std::string& name = "Moved") { return Make(name)->transform(); }
};

// Runs `action` once, in its first Update.
class RunInUpdate : public Behaviour {
public:
    std::function<void()> action;
    void Update() override {
        // The member is emptied before the call, so a later Update finds nothing to run. The
        // closure itself lives on in the returned temporary until the call ends.
        if (action) std::exchange(action, nullptr)();
    }
};

TEST_F(TweenTest, MoveMadeBetweenFramesEndsExactlyAfterItsDuration) {
    auto* t = MakeTransform();
    int completed = 0;
    Tween::LocalMove(t, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++completed; });

    // 0.5 s of a 1 s linear move over 10 units gives 5; four more frames give 9, with completion
    // still to come.
    Frames(5, kDt);
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-4f);
    Frames(4, kDt);
    EXPECT_NEAR(t->localPosition().x, 9.0f, 1e-4f);
    EXPECT_EQ(completed, 0);
    Frame(kDt);
    EXPECT_EQ(t->localPosition(), glm::vec3(10, 0, 0));
    EXPECT_EQ(completed, 1);
    // Frames past the end show that completion is not reported again and that the transform no
    // longer counts as tweening.
    Frames(3, kDt);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::IsTweening(t));
}

TEST_F(TweenTest, MoveMadeInUpdateStartsCountingInThatFrame) {
    auto* t = MakeTransform();
    int madeAtFrame = -1, completedAtFrame = -1;
    t->gameObject()->AddComponent<RunInUpdate>()->action = [&] {
        madeAtFrame = static_cast<int>(Time::frameCount());
        Tween::Move(t, {0, 4, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] {
            completedAtFrame = static_cast<int>(Time::frameCount());
        });
    };
    // Steps until the component's Update has really run, so the checks below count from the frame
    // in which the tween was made.
    while (madeAtFrame < 0)
        Frame(kDt);
    EXPECT_EQ(t->position().y, 0.0f); // updated at zero in the frame it was made
    // The first frame that adds time: 0.1 s of 0.5 s over 4 units is 0.8. With the four frames
    // after it, the move completes five frames after the one that made it.
    Frame(kDt);
    EXPECT_NEAR(t->position().y, 0.8f, 1e-4f);
    Frames(4, kDt);
    EXPECT_EQ(completedAtFrame, madeAtFrame + 5);
    EXPECT_EQ(t->position(), glm::vec3(0, 4, 0));
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    auto* t = MakeTransform();
    Tween::LocalMove(t, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Frames(3, kDt);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    t->SetLocalPosition({6, 0, 0}); // moved by someone else while the tween waits
    Frames(2, kDt);                 // 0.5 s: the delay is over, the start is 6
    EXPECT_EQ(t->localPosition().x, 6.0f);
    // Half of the duration from the new start: 6 + (10 - 6) * 0.5 = 8. A start read at creation
    // would have given 5.
    Frames(5, kDt);
    EXPECT_NEAR(t->localPosition().x, 8.0f, 1e-4f);
    Frames(5, kDt);
    EXPECT_EQ(t->localPosition().x, 10.0f);
}

TEST_F(TweenTest, FadeInThenDelayedFadeOutOnOneGroup) {
    // A name shown at once and faded out later: both fades are started together.
    auto* group = Make("Name")->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    Tween::Kill(group);
    Tween::Fade(group, 1.0f, 0.1f)->SetEase(Ease::Linear);
    // This fade must not read its start until its delay ends. Alpha is still 0 here, so a start
    // taken now would make it run from 0 to 0.
    Tween::Fade(group, 0.0f, 0.5f)->SetEase(Ease::Linear)->SetDelay(1.0f);
    Frame(kDt);
    EXPECT_EQ(group->alpha, 1.0f);
    Frames(9, kDt);
    EXPECT_EQ(group->alpha, 1.0f);
    // 0.3 s of the 0.5 s fade has passed, so alpha is 1 - 0.6 = 0.4.
    Frames(3, kDt); // 0.3 s into the fade-out, which started from 1
    EXPECT_NEAR(group->alpha, 0.4f, 1e-4f);
    Frames(2, kDt);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, FadesChangeOnlyAlphaAndAreKilledThroughTheirWidget) {
    auto* text = Make("Label")->AddComponent<Text>();
    auto* image = Make("Icon")->AddComponent<Image>();
    auto* sprite = Make("Card")->AddComponent<SpriteRenderer>();
    text->color = {0.2f, 0.4f, 0.6f, 1.0f};
    image->color = {1.0f, 0.5f, 0.0f, 0.0f};
    sprite->color = {0.1f, 0.1f, 0.1f, 1.0f};
    Tween::Fade(text, 0.0f, 1.0f)->SetEase(Ease::Linear);
    Tween::Fade(image, 1.0f, 1.0f)->SetEase(Ease::Linear);
    // This fade runs from 1 to 0.5, so half-way it stands at 0.75, unlike the other two, which
    // cross at 0.5.
    Tween::Fade(sprite, 0.5f, 1.0f)->SetEase(Ease::Linear);
    Frames(5, kDt);
    EXPECT_NEAR(text->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->color.a, 0.75f, 1e-4f);
    EXPECT_EQ(text->color.r, 0.2f);
    EXPECT_EQ(image->color.g, 0.5f);

    // Kill returns how many tweens it stopped. The sprite's fade is left running and reaches 0.5
    // below, while the text keeps the alpha it had.
    EXPECT_EQ(Tween::Kill(text), 1);
    EXPECT_EQ(Tween::Kill(image), 1);
    Frames(5, kDt);
    EXPECT_NEAR(text->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(sprite->color.a, 0.5f);

    // Unlike Fade, this has to bring all four channels to the target, so the whole colour is
    // compared.
    Tween::ColorTo(image, Colors::white, 0.2f);
    Frames(2, kDt);
    EXPECT_EQ(image->color, Colors::white);
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndLandsExactlyOnTheEnd) {
    // The loop relies on the enum values being consecutive from Unset to InOutBounce; an ease
    // placed outside that range would not be covered.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << e;
        float value = 0.1f;
        Tween::To([&] { return value; }, [&](float v) { value = v; }, 0.7f, 0.3f)->SetEase(ease);
        // Three steps fill the 0.3 s, so the tween is finished before `value`, which its lambdas
        // refer to, goes out of scope at the end of this pass.
        Frames(3, kDt);
        EXPECT_EQ(value, 0.7f) << e;
    }
}

TEST_F(TweenTest, EaseShapesAtTheMiddle) {
    struct Case {
        Ease ease;
        float at, expected;
    };
    // Worked examples: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InOutQuad at 0.25 is 2 * 0.25 *
    // 0.25 = 0.125, and InSine at 0.5 is 1 - cos(45°), about 0.29289.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::Unset, 0.5f, 0.75f}, // the default is OutQuad
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBack, 0.5f, 1.0876975f}};
    for (auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.at), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.at;

    float peak = 0; // OutBack overshoots, then settles
    // Samples the inside of the curve, since both ends are exactly 0 and 1. The peak is about 1.1,
    // near 0.58.
    for (int i = 1; i < 100; ++i)
        peak = std::max(peak, EaseValue(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.05f);
}

TEST_F(TweenTest, KillStopsEveryTweenOfItsTargetWithoutCompleting) {
    auto* t = MakeTransform();
    auto* other = MakeTransform("Other");
    int completed = 0;
    Tween::LocalMove(t, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++completed; });
    Tween::Scale(t, 3.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++completed; });
    Tween::LocalMove(other, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Frames(5, kDt);

    EXPECT_EQ(Tween::Kill(t), 2);
    // Enough time for the killed tweens to have finished had they survived: position stays at 5
    // and scale at 2, half-way from 1 to 3.
    Frames(10, kDt);
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(t->localScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(other->localPosition().x, 10.0f); // another target's tween is untouched
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    auto* t = MakeTransform();
    int completed = 0;
    TweenRef r = Tween::LocalMove(t, {10, 0, 0}, 1.0f)->SetDelay(5.0f)->OnComplete([&] { ++completed; });
    // Only 0.2 s of the 5 s delay has passed, so the kill below must complete a tween that has not
    // begun to move.
    Frames(2, kDt);
    EXPECT_EQ(Tween::Kill(t, true), 1);
    EXPECT_EQ(t->localPosition().x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(r.IsActive());
    r.Kill(true); // a stale handle is harmless
    // Calls through a handle whose tween is gone must still be possible, and the callback added
    // here must never run, so the count stays at 1.
    r->SetEase(Ease::InBack)->OnComplete([&] { ++completed; });
    Frames(3, kDt);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweensOfADestroyedTargetAreDroppedSilently) {
    auto* t = MakeTransform();
    auto* group = Make("Panel")->AddComponent<CanvasGroup>();
    int updates = 0, ends = 0;
    Tween::LocalMove(t, {10, 0, 0}, 1.0f)->OnUpdate([&] { ++updates; })->OnComplete([&] { ++ends; });
    // OnKill counts into `ends` as well, so the zero expected below rules out both callbacks when
    // a target disappears.
    Tween::Fade(group, 0.0f, 1.0f)->OnComplete([&] { ++ends; })->OnKill([&] { ++ends; });
    Frames(2, kDt);
    Object::Destroy(t->gameObject());
    Object::Destroy(group->gameObject());
    Frame(kDt); // the objects go at the end of this frame
    // Taken after the frame in which the objects go, because the move may still have updated
    // during it.
    const int updatesBefore = updates;
    Frames(15, kDt);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothRunAndTheLaterWritesLast) {
    auto* t = MakeTransform();
    int completedA = 0, completedB = 0;
    Tween::LocalMove(t, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++completedA; });
    Tween::LocalMove(t, {-10, 0, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] { ++completedB; });
    Frames(2, kDt);
    // B writes after A each frame, and started from what A had written in its first update (1).
    EXPECT_NEAR(t->localPosition().x, 1.0f + (-11.0f) * 0.4f, 1e-4f);
    // At 0.5 s B ends on its exact target, and it still writes after A, whose own value at that
    // moment is 5.
    Frames(3, kDt);
    EXPECT_EQ(t->localPosition().x, -10.0f);
    EXPECT_EQ(completedB, 1);
    Frames(3, kDt); // A goes on alone from where it started
    EXPECT_NEAR(t->localPosition().x, 8.0f, 1e-4f);
    Frames(2, kDt);
    EXPECT_EQ(t->localPosition().x, 10.0f);
    EXPECT_EQ(completedA, 1);
}

TEST_F(TweenTest, TimeScaleSlowsTweensUnlessTheyCountUnscaledTime) {
    struct Case {
        float timeScale;
        bool unscaled;
        float expectedAfterHalfSecond;
    };
    // Half a second of frames advances a scaled tween by 0.5 s times the scale, so 0.5 gives 0.25
    // and 0 gives nothing; the unscaled one ignores the scale.
    const Case cases[] = {{1.0f, false, 0.5f}, {0.5f, false, 0.25f}, {0.0f, false, 0.0f}, {0.0f, true, 0.5f}};
    for (auto& c : cases) {
        Time::SetTimeScale(c.timeScale);
        float value = 0.0f;
        Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            ->SetEase(Ease::Linear)
            ->SetUpdate(c.unscaled);
        Frames(5, kDt);
        EXPECT_NEAR(value, c.expectedAfterHalfSecond, 1e-4f)
            << c.timeScale << (c.unscaled ? " unscaled" : "");
        // Every case stops at or before the middle of its tween, so it is killed here, before the
        // `value` its lambdas refer to goes out of scope.
        Tween::KillAll();
    }
}

TEST_F(TweenTest, RotationBeyondAFullTurnTakesTheWholeAngle) {
    auto* wheel = MakeTransform("Wheel");
    Tween::LocalRotate(wheel, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    Frame(kDt);
    Frame(kDt);
    // 0.2 * 720 = 144. Taking the short way would not move the wheel at all, as 720 is two full
    // turns.
    EXPECT_NEAR(wheel->localEulerAngles().z, 144.0f, 1e-2f);
    Frames(4, kDt);
    EXPECT_NEAR(wheel->localEulerAngles().z, 72.0f, 1e-2f); // 432° read back
    Frames(4, kDt);
    // A full turn may read back as just above 0 or just below 360. Adding 1 before the remainder
    // brings both close to 1: 359.999 becomes 0.999.
    EXPECT_NEAR(std::fmod(wheel->localEulerAngles().z + 1.0f, 360.0f), 1.0f, 1e-2f);

    // The default takes the short way: from 0 to 270 is a quarter turn backwards.
    auto* door = MakeTransform("Door");
    Tween::LocalRotate(door, {0, 270, 0}, 1.0f)->SetEase(Ease::Linear);
    Frames(5, kDt);
    // Half of the -90 degree turn is -45, read back as 315.
    EXPECT_NEAR(door->localEulerAngles().y, 315.0f, 1e-2f);
    Frames(5, kDt);
    EXPECT_NEAR(door->localEulerAngles().y, 270.0f, 1e-2f);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOtherTweensGoOn) {
    float a = 0, b = 0;
    Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.2f)->OnComplete([] {
        throw std::runtime_error("boom");
    });
    Tween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.4f);
    // The first tween ends and throws after two frames; the second needs two more, so it reaches 1
    // only if updating goes on after the exception.
    Frames(4, kDt);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1u);
}

TEST_F(TweenTest, CompletionMayChainANewTweenOnTheSameTarget) {
    auto* t = MakeTransform();
    bool done = false;
    Tween::LocalMove(t, {1, 0, 0}, 0.2f)->SetEase(Ease::Linear)->OnComplete([&] {
        Tween::Kill(t); // the finishing tween is already out of the way
        // Made after the Kill, which stops every tween of the target and would take this one too.
        Tween::LocalMove(t, {1, 1, 0}, 0.2f)->SetEase(Ease::Linear)->OnComplete([&] { done = true; });
    });
    Frames(2, kDt);
    EXPECT_EQ(t->localPosition(), glm::vec3(1, 0, 0));
    // Two frames cover the 0.2 s; the third leaves room for a first update that adds no time.
    Frames(3, kDt);
    EXPECT_TRUE(done);
    EXPECT_EQ(t->localPosition(), glm::vec3(1, 1, 0));
}

TEST_F(TweenTest, LoopsRepeatAndYoyoComesBack) {
    float value = 0.0f;
    int completed = 0;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.4f)
        ->SetEase(Ease::Linear)
        ->SetLoops(2, LoopType::Yoyo)
        ->OnComplete([&] { ++completed; });
    Frames(6, kDt); // 0.6 s: half-way back
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // Two loops of 0.4 s end at 0.8 s, back at the start value and not at 1. Completion is
    // reported once for the whole run, not once per loop.
    Frames(2, kDt);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    // The delay falls between two steps: at 0.3 s it is not over, and the frame that reaches 0.4 s
    // makes the call.
    Tween::DelayedCall(0.35f, [&] { ++calls; });
    Frames(3, kDt);
    EXPECT_EQ(calls, 0);
    Frame(kDt);
    EXPECT_EQ(calls, 1);
    Frames(5, kDt);
    EXPECT_EQ(calls, 1);
}

} // namespace
