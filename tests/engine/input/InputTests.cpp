/*
 * Feeds scripted key, mouse and touch writes to the static Input state and checks what a frame
 * reads back. Writes made between frames are collected, and Input::BeginFrame turns them into that
 * frame's held states, edges, axes and deltas. The usual order is therefore write, BeginFrame,
 * read; a few tests read before the next BeginFrame to show that new writes stay hidden until
 * then. Since the state outlives a test, the fixture resets it on both sides.
 */
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchControls.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

// Used where the length of the frame does not matter to the result; the axis smoothing test passes
// its own.
constexpr float kFrame = 1.0f / 60.0f;

// Log is global like Input. Echo is switched back on afterwards for tests that run later, and the
// log is emptied first because some tests count its warnings.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        Input::Reset();
        Log::SetEcho(true);
    }
};

// One button-like source, read back as one letter per frame so that a whole script compares at
// once: 'D' went down (and held), 'H' held, 'U' went up, '.' released, '?' contradictory edges.
struct EdgeSource {
    const char* name;
    // Writes the device level: true for pressed, false for released. Nothing shows in the readers
    // below before the next BeginFrame.
    std::function<void(bool)> set;
    std::function<void()> tap;
    std::function<bool()> held, down, up;
};

// Reads each state twice, because asking must not use up an edge: several callers may ask in one
// frame. A down edge has to come with held and an up edge without it, so a frame that claims both
// at once gives '?'.
char ReadFrame(const EdgeSource& source) {
    bool held = source.held(), down = source.down(), up = source.up();
    if (held != source.held() || down != source.down() || up != source.up()) return '?'; // unstable
    if (down) return held && !up ? 'D' : '?';
    if (up) return !held ? 'U' : '?';
    return held ? 'H' : '.';
}

// writes and expected run in step, one entry and one letter per frame, so both must have the same
// length.
struct EdgeCase {
    const char* name;
    // Device writes before each frame: '+' press, '-' release, 't' the scripted tap.
    std::vector<std::string_view> writes;
    std::string_view expected;
};

} // namespace

TEST_F(InputTest, ButtonEdgesFollowOneModelForKeysMouseAndTouch) {
    // The mouse entry joins the button call and the KeyCode::Mouse1 call with &&, so a state shows
    // just when both views report it. A disagreement changes the letter and fails the script.
    const std::vector<EdgeSource> sources = {
        {"key E", [](bool h) { Input::SetKeyHeld(KeyCode::E, h); }, [] { ScriptedInput::Tap(KeyCode::E); },
         [] { return Input::GetKey(KeyCode::E); }, [] { return Input::GetKeyDown(KeyCode::E); },
         [] { return Input::GetKeyUp(KeyCode::E); }},
        {"mouse button 1", [](bool h) { ScriptedInput::SetMouseButton(1, h); },
         [] { ScriptedInput::TapMouseButton(1); },
         [] { return Input::GetMouseButton(1) && Input::GetKey(KeyCode::Mouse1); },
         [] { return Input::GetMouseButtonDown(1) && Input::GetKeyDown(KeyCode::Mouse1); },
         [] { return Input::GetMouseButtonUp(1) && Input::GetKeyUp(KeyCode::Mouse1); }},
        {"touch Jump", [](bool h) { TouchControls::SetButton("Jump", h); },
         [] { ScriptedInput::TapTouch("Jump"); }, [] { return TouchControls::GetButton("Jump"); },
         [] { return TouchControls::GetButtonDown("Jump"); },
         [] { return TouchControls::GetButtonUp("Jump"); }},
    };
    // An edge that will not fit in a frame is put off, not lost. "+-" inside one gap reads D and
    // then U a frame later. "-+" while held reads U, although the button is down again, then D and
    // H. "+-+-" still gives a single D and U.
    const std::vector<EdgeCase> cases = {
        {"press, hold, release", {"+", "", "", "-", ""}, "DHHU."},
        {"press and release between two frames", {"+-", "", ""}, "DU."},
        {"scripted tap", {"t", "", ""}, "DU."},
        {"several flips in one gap count once", {"+-+-", "", ""}, "DU."},
        {"release and re-press between two frames", {"+", "", "-+", "", ""}, "DHUDH"},
        {"repeated press while held", {"+", "+", ""}, "DHH"},
        {"release of a released button", {"-", ""}, ".."},
    };
    for (const auto& source : sources) {
        for (const auto& c : cases) {
            // Some scripts end with the button held, and that must not leak into the next one.
            Input::Reset();
            std::string got;
            for (std::string_view writes : c.writes) {
                for (char w : writes) {
                    if (w == 't')
                        source.tap();
                    else
                        source.set(w == '+');
                }
                Input::BeginFrame(kFrame);
                got += ReadFrame(source);
            }
            // Comparing the whole script at once shows in a failure which frame went wrong.
            EXPECT_EQ(got, c.expected) << source.name << ": " << c.name;
        }
    }
}

TEST_F(InputTest, AnyKeyDownIsOneFlagForTheFrameAndCountsMouseButtons) {
    ScriptedInput::Press(KeyCode::LeftControl);
    ScriptedInput::Press(KeyCode::D);
    Input::BeginFrame(kFrame);
    EXPECT_TRUE(Input::anyKeyDown());
    // Both keys are still held, so the down flag drops after one frame while anyKey stays true.
    Input::BeginFrame(kFrame);
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());

    // The releases and the mouse press fall into the same gap. Releases do not raise the flag, so
    // a true reading must come from mouse button 0.
    ScriptedInput::Release(KeyCode::LeftControl);
    ScriptedInput::Release(KeyCode::D);
    ScriptedInput::SetMouseButton(0, true);
    Input::BeginFrame(kFrame);
    EXPECT_TRUE(Input::anyKeyDown());

    ScriptedInput::SetMouseButton(0, false);
    Input::BeginFrame(kFrame);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, NoneNeverFires) {
    // None stands for no key, so writes to it must leave no trace, neither in its own state nor in
    // the any-key flags.
    ScriptedInput::Press(KeyCode::None);
    Input::BeginFrame(kFrame);
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::None));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());

    ScriptedInput::Release(KeyCode::None);
    ScriptedInput::Tap(KeyCode::None);
    Input::BeginFrame(kFrame);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::None));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::None));
}

TEST_F(InputTest, ReleaseAllGivesUpsInTheNextFrame) {
    ScriptedInput::Press(KeyCode::W);
    ScriptedInput::SetMouseButton(0, true);
    Input::BeginFrame(kFrame);
    // Acts like releases written between frames: the current frame keeps its reading, and the next
    // one reports normal up edges for keys and mouse buttons alike.
    Input::ReleaseAll();
    EXPECT_TRUE(Input::GetKey(KeyCode::W)); // still this frame's reading
    Input::BeginFrame(kFrame);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MovementAxesSmoothTowardTheKeysAndReadRawAtOnce) {
    using K = KeyCode;
    // held is the full set of keys down in that frame, not the change from the step before; an
    // empty set means that all are released.
    struct Step {
        std::vector<K> held;
        float smoothed;
        float raw;
    };
    struct Case {
        const char* name;
        const char* axis;
        // Steps build on each other. On reversal 0.6 drops to 0 first and then moves to -0.3 in
        // the same frame, instead of easing through 0.3. With D and A together the raw value is 0,
        // so gravity pulls 0.6 down to 0.3. An arrow and a letter for the same direction count
        // once, giving raw -1 and not -2.
        std::vector<Step> steps;
    };
    // Frames of 0.1 s: sensitivity 3/s and gravity 3/s move the value by 0.3 per frame.
    const std::vector<Case> cases = {
        {"rises and stops at one",
         "Horizontal",
         {{{K::D}, 0.3f, 1}, {{K::D}, 0.6f, 1}, {{K::D}, 0.9f, 1}, {{K::D}, 1.0f, 1}, {{K::D}, 1.0f, 1}}},
        {"falls back at gravity",
         "Horizontal",
         {{{K::D}, 0.3f, 1}, {{K::D}, 0.6f, 1}, {{}, 0.3f, 0}, {{}, 0.0f, 0}, {{}, 0.0f, 0}}},
        {"snaps to zero on reversal",
         "Horizontal",
         {{{K::D}, 0.3f, 1}, {{K::D}, 0.6f, 1}, {{K::A}, -0.3f, -1}, {{K::A}, -0.6f, -1}}},
        {"opposite keys cancel",
         "Horizontal",
         {{{K::D}, 0.3f, 1}, {{K::D}, 0.6f, 1}, {{K::D, K::A}, 0.3f, 0}}},
        {"arrows drive it too",
         "Horizontal",
         {{{K::RightArrow}, 0.3f, 1}, {{K::LeftArrow}, -0.3f, -1}, {{K::LeftArrow, K::A}, -0.6f, -1}}},
        {"vertical keys",
         "Vertical",
         {{{K::W}, 0.3f, 1}, {{K::UpArrow}, 0.6f, 1}, {{K::S}, -0.3f, -1}, {{K::DownArrow}, -0.6f, -1}}},
        {"vertical ignores horizontal keys", "Vertical", {{{K::D, K::LeftArrow}, 0.0f, 0}}},
    };
    // Has to contain the keys used in the steps: one left out would never be pressed or released
    // by the loop.
    const std::vector<K> axisKeys = {K::A,         K::D,          K::W,       K::S,
                                     K::LeftArrow, K::RightArrow, K::UpArrow, K::DownArrow};
    for (const auto& c : cases) {
        Input::Reset();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            // Only real changes are written: a release and re-press between frames is an edge.
            for (K k : axisKeys)
                Input::SetKeyHeld(k, std::find(step.held.begin(), step.held.end(), k) != step.held.end());
            Input::BeginFrame(0.1f);
            // The smoothed value is a sum of float steps and needs a tolerance. The raw value is
            // exactly -1, 0 or 1.
            EXPECT_NEAR(Input::GetAxis(c.axis), step.smoothed, 1e-5f) << c.name << ", frame " << i;
            EXPECT_EQ(Input::GetAxisRaw(c.axis), step.raw) << c.name << ", frame " << i;
        }
    }
}

TEST_F(InputTest, MouseMovementIsTheFramesDeltaAndIsConsumedOnce) {
    // Sets the position without counting as movement: Mouse X below reads 1.5 from the two moves
    // alone.
    ScriptedInput::SetMousePosition(100, 50);
    ScriptedInput::MoveMouse(10, -20);
    ScriptedInput::MoveMouse(5, 0);
    ScriptedInput::Scroll(1);
    ScriptedInput::Scroll(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f); // nothing shows before the frame starts
    Input::BeginFrame(kFrame);

    // Unlike the key axes, mouse axes are not smoothed, so both readers agree.
    for (const char* axis : {"Mouse X", "Mouse Y", "Mouse ScrollWheel"})
        EXPECT_EQ(Input::GetAxis(axis), Input::GetAxisRaw(axis)) << axis;
    // Moves in one gap add up and are scaled by 0.1: 10 + 5 gives 1.5, -20 gives -2.0 and two
    // scroll notches give 0.2. mouseScrollDelta returns the unscaled 2, and the position moves
    // from (100, 50) by the full (15, -20).
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.5f, 1e-6f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -2.0f, 1e-6f);
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.2f, 1e-6f);
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 2));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(115, 30));

    ScriptedInput::MoveMouse(40, 0); // belongs to the next frame
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.5f, 1e-6f);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(115, 30));

    // The move of 40 written during the last frame arrives now as 4.0, and the old y movement and
    // scroll are gone.
    Input::BeginFrame(kFrame);
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 4.0f, 1e-6f);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 0));

    // Without new movement the delta is zero, but the position keeps its sum, 115 + 40 = 155.
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(155, 30));
}

TEST_F(InputTest, TouchAxesKeepLevelsAndConsumeLookDeltas) {
    // A stick axis is a level that holds until it is written again, while look movement is a delta
    // that adds up and lasts one frame. The look values are not scaled as the mouse ones are: 2 +
    // 2 reads 4.
    ScriptedInput::SetTouchAxis("Horizontal", 0.5f);
    ScriptedInput::MoveTouchLook(2, -1);
    ScriptedInput::MoveTouchLook(2, 0);
    EXPECT_EQ(TouchControls::GetAxis("Horizontal"), 0.0f);
    Input::BeginFrame(kFrame);
    EXPECT_EQ(TouchControls::GetAxis("Horizontal"), 0.5f);
    EXPECT_EQ(TouchControls::GetAxis("Mouse X"), 4.0f);
    EXPECT_EQ(TouchControls::GetAxis("Mouse Y"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f); // the keyboard axis is a separate source

    Input::BeginFrame(kFrame);
    EXPECT_EQ(TouchControls::GetAxis("Horizontal"), 0.5f);
    EXPECT_EQ(TouchControls::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(TouchControls::GetAxis("Vertical"), 0.0f); // never written
}

TEST_F(InputTest, AnyTouchButtonDownOnlyInThePressFrame) {
    ScriptedInput::PressTouch("Sprint");
    Input::BeginFrame(kFrame);
    EXPECT_TRUE(TouchControls::AnyButtonDown());
    Input::BeginFrame(kFrame);
    EXPECT_FALSE(TouchControls::AnyButtonDown()); // Sprint still held
    // A tap while Sprint is held must raise the flag again, and the checks below show that the new
    // edge belongs to Leave alone.
    ScriptedInput::TapTouch("Leave");
    Input::BeginFrame(kFrame);
    EXPECT_TRUE(TouchControls::AnyButtonDown());
    EXPECT_TRUE(TouchControls::GetButtonDown("Leave"));
    EXPECT_FALSE(TouchControls::GetButtonDown("Sprint"));
    EXPECT_FALSE(TouchControls::GetButton("Interact"));

    // Like Input::ReleaseAll, this produces an up edge in the next frame, and releases do not
    // count as a button going down.
    TouchControls::ReleaseAll();
    Input::BeginFrame(kFrame);
    EXPECT_TRUE(TouchControls::GetButtonUp("Sprint"));
    EXPECT_FALSE(TouchControls::AnyButtonDown());
}

TEST_F(InputTest, UnknownAxisReadsZeroAndWarnsOncePerName) {
    Input::BeginFrame(kFrame);
    // The known names must not warn through either reader, so the count starts from zero for the
    // unknown ones.
    for (const char* known : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"}) {
        Input::GetAxis(known);
        Input::GetAxisRaw(known);
    }
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0u);

    // An unknown name reads as zero instead of failing. Three reads, through both readers and over
    // two frames, share one warning, so polling it each frame does not flood the log.
    EXPECT_EQ(Input::GetAxis("Fire1"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Fire1"), 0.0f);
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::GetAxis("Fire1"), 0.0f);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Fire1"));

    // The different case makes this another unknown name, with a warning of its own.
    Input::GetAxis("horizontal"); // names are exact
    EXPECT_EQ(Log::Count(LogLevel::Warning), 2u);
}

TEST_F(InputTest, KeyCodeNamesRoundTripForEveryCode) {
    // Relies on the codes running without gaps from 0 to kKeyCodeCount - 1. Two codes sharing a
    // name would fail here, since the name can lead back to just one of them.
    for (std::size_t i = 0; i < kKeyCodeCount; ++i) {
        auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
    }
    struct Case {
        std::string_view name;
        std::optional<KeyCode> key;
    };
    // Key names ignore case, unlike axis names, but must match in full: "Shift" does not find
    // LeftShift, and "Alpha10" is not cut down to Alpha1.
    const Case cases[] = {
        {"LeftShift", KeyCode::LeftShift}, {"E", KeyCode::E},       {"Alpha1", KeyCode::Alpha1},
        {"Mouse0", KeyCode::Mouse0},       {"F12", KeyCode::F12},   {"None", KeyCode::None},
        {"leftshift", KeyCode::LeftShift}, {"Shift", std::nullopt}, {"", std::nullopt},
        {"Alpha10", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
}

TEST_F(InputTest, CursorStateIsKeptUntilReset) {
    EXPECT_EQ(Input::cursorLockState(), CursorLockMode::None);
    EXPECT_TRUE(Input::cursorVisible());
    Input::SetCursorLockState(CursorLockMode::Confined);
    Input::SetCursorVisible(false);
    // A new frame renews keys and deltas but must leave the cursor settings alone; Reset is what
    // brings back the unlocked, visible cursor.
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::cursorLockState(), CursorLockMode::Confined);
    EXPECT_FALSE(Input::cursorVisible());
    Input::Reset();
    EXPECT_EQ(Input::cursorLockState(), CursorLockMode::None);
    EXPECT_TRUE(Input::cursorVisible());
}
