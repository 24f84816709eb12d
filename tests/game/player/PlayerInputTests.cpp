// The eleven button flags, from keyboard and mouse and from the touch controls, and the grab
// and release inputs.
#include "tests/game/player/PlayerFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace player_tests {
namespace {

using engine::KeyCode;
using engine::ScriptedInput;
using Flag = bool game::PlayerController::*;
using game::PlayerController;

// Holds tables that pair an input source with the flags it should raise, and a runner that
// presses, holds and releases each source while comparing the controller's whole flag set after
// every frame. Flags are handled as member pointers, so one check serves them all and also catches
// a flag that should have stayed off. Further tests cover unbound keys, disabling the controller,
// and grabbing through a recording grabber. Input is sampled by a frame, so scripted presses have
// to come before the frame that is to see them.
struct NamedFlag {
    Flag flag;
    const char* name;
};
// Checks look only at the flags listed here; a flag missing from this table could be set wrongly
// without any test noticing.
const NamedFlag kAllFlags[] = {
    {&PlayerController::IsShovelButtonPressed, "IsShovelButtonPressed"},
    {&PlayerController::IsShovelButtonHold, "IsShovelButtonHold"},
    {&PlayerController::IsStoreButtonPressed, "IsStoreButtonPressed"},
    {&PlayerController::IsWithdrawButtonPressed, "IsWithdrawButtonPressed"},
    {&PlayerController::IsTakeButtonPressed, "IsTakeButtonPressed"},
    {&PlayerController::IsBuyButtonPressed, "IsBuyButtonPressed"},
    {&PlayerController::IsReloadButtonPressed, "IsReloadButtonPressed"},
    {&PlayerController::IsRevolverButtonHold, "IsRevolverButtonHold"},
    {&PlayerController::IsWeldButtonPressed, "IsWeldButtonPressed"},
    {&PlayerController::IsDropButtonPressed, "IsDropButtonPressed"},
    {&PlayerController::IsHealingButtonHold, "IsHealingButtonHold"},
};

// Member pointers can be compared for equality but have no order, so the list is searched from end
// to end.
bool Contains(const std::vector<Flag>& set, Flag f) {
    for (Flag g : set)
        if (g == f) return true;
    return false;
}

// Exactly the flags in `expected` are set; the message names every mismatch.
void ExpectFlags(const PlayerController& c, const std::vector<Flag>& expected, const std::string& when) {
    // Compares in both directions, so a missing flag and an extra one both fail. The expectation
    // is not fatal, which lets the loop go on and report the rest.
    for (const NamedFlag& f : kAllFlags)
        EXPECT_EQ(c.*(f.flag), Contains(expected, f.flag)) << f.name << " " << when;
}

// A flag belongs in one list only. The runner expects both lists in the first frame and the held
// one alone after that.
struct FlagCase {
    const char* source;
    std::function<void(bool)> hold; // press (true) or release (false)
    std::vector<Flag> pressed;      // true only in the first sampled frame
    std::vector<Flag> held;         // true in every frame the source is held
};

// The Q, X, F and G entries rely on the keys that the fixture's body assigns, so the two have to
// change together. One source may raise several flags: the left mouse button gives four in its
// first frame, and E gives take and buy at once.
std::vector<FlagCase> DesktopCases() {
    // The key is captured by value, because the returned function is called long after this helper
    // has ended.
    auto key = [](KeyCode k) {
        return [k](bool down) { down ? ScriptedInput::Press(k) : ScriptedInput::Release(k); };
    };
    auto leftMouse = [](bool down) { ScriptedInput::SetMouseButton(0, down); };
    return {
        {"left mouse",
         leftMouse,
         {&PlayerController::IsShovelButtonPressed},
         {&PlayerController::IsShovelButtonHold, &PlayerController::IsRevolverButtonHold,
          &PlayerController::IsHealingButtonHold}},
        {"E",
         key(KeyCode::E),
         {&PlayerController::IsTakeButtonPressed, &PlayerController::IsBuyButtonPressed},
         {}},
        {"R", key(KeyCode::R), {&PlayerController::IsReloadButtonPressed}, {}},
        {"store key", key(KeyCode::Q), {&PlayerController::IsStoreButtonPressed}, {}},
        {"withdraw key", key(KeyCode::X), {&PlayerController::IsWithdrawButtonPressed}, {}},
        {"weld key", key(KeyCode::F), {&PlayerController::IsWeldButtonPressed}, {}},
        {"drop key", key(KeyCode::G), {&PlayerController::IsDropButtonPressed}, {}},
    };
}

// Here each button raises flags for its own action alone, so take and buy, which share E on the
// keyboard, are separate. Revolver and healing have no pressed flag, only a held one.
std::vector<FlagCase> TouchCases() {
    // Captures just the pointer to the name, which stays valid because the names passed in are
    // string literals.
    auto button = [](const char* name) {
        return
            [name](bool down) { down ? ScriptedInput::PressTouch(name) : ScriptedInput::ReleaseTouch(name); };
    };
    return {
        {"Shovel",
         button("Shovel"),
         {&PlayerController::IsShovelButtonPressed},
         {&PlayerController::IsShovelButtonHold}},
        {"Revolver", button("Revolver"), {}, {&PlayerController::IsRevolverButtonHold}},
        {"Healing", button("Healing"), {}, {&PlayerController::IsHealingButtonHold}},
        {"Store", button("Store"), {&PlayerController::IsStoreButtonPressed}, {}},
        {"Withdraw", button("Withdraw"), {&PlayerController::IsWithdrawButtonPressed}, {}},
        {"Take", button("Take"), {&PlayerController::IsTakeButtonPressed}, {}},
        {"Buy", button("Buy"), {&PlayerController::IsBuyButtonPressed}, {}},
        {"Reload", button("Reload"), {&PlayerController::IsReloadButtonPressed}, {}},
        {"Weld", button("Weld"), {&PlayerController::IsWeldButtonPressed}, {}},
        {"Drop", button("Drop"), {&PlayerController::IsDropButtonPressed}, {}},
    };
}

class ButtonFlags : public PlayerFixture {
protected:
    // Press, hold for a second frame, release: pressed flags live exactly one sampled frame,
    // held flags as long as the source is held, and nothing else is ever set.
    void RunCases(const std::vector<FlagCase>& cases) {
        for (const FlagCase& c : cases) {
            SCOPED_TRACE(c.source);
            // For the left mouse button the expected counts are four flags in the first frame,
            // three in the second and none after release. Ending with the source up lets the next
            // case start from a clear state.
            c.hold(true);
            Frame();
            std::vector<Flag> first = c.pressed;
            first.insert(first.end(), c.held.begin(), c.held.end());
            ExpectFlags(*body.controller, first, "in the frame it went down");
            Frame();
            ExpectFlags(*body.controller, c.held, "while held");
            c.hold(false);
            Frame();
            ExpectFlags(*body.controller, {}, "after release");
        }
    }
    Body body;
};

TEST_F(ButtonFlags, DesktopSourcesSetTheirFlagsForExactlyTheFramesTheyAreDownOrHeld) {
    UseDesktopInput();
    body = MakeBody();
    Frame();
    RunCases(DesktopCases());
}

TEST_F(ButtonFlags, TouchSourcesSetTheirFlagsForExactlyTheFramesTheyAreDownOrHeld) {
    body = MakeBody();
    Frame();
    // No mode switch is made here, so the test first makes sure that touch is the mode in force;
    // otherwise every case would fail for an unrelated reason.
    ASSERT_TRUE(game::GameInputManager::IsMobileInput());
    RunCases(TouchCases());
}

TEST_F(ButtonFlags, EachModeIgnoresTheOtherModesSourcesAndUnboundKeysNeverFire) {
    UseDesktopInput();
    body = MakeBody();
    // Unbound before the first frame, so the controller never samples with the fixture's usual
    // keys.
    body.controller->storeKey = body.controller->takeOutKey = KeyCode::None;
    body.controller->weldKey = body.controller->dropKey = KeyCode::None;
    Frame();
    for (const FlagCase& c : TouchCases())
        c.hold(true);
    // These are the keys just unbound. E, R and the mouse are left alone, since in desktop mode
    // they would rightly raise flags.
    for (KeyCode k : {KeyCode::Q, KeyCode::X, KeyCode::F, KeyCode::G})
        ScriptedInput::Press(k);
    Frame();
    ExpectFlags(*body.controller, {}, "desktop, with touch buttons and unbound keys down");
}

TEST_F(ButtonFlags, DisablingTheControllerClearsEveryFlagAtOnce) {
    body = MakeBody();
    Frame();
    // One held and one tapped source, so that both a lasting flag and a one-frame flag are set at
    // the moment of disabling.
    ScriptedInput::PressTouch("Healing");
    ScriptedInput::TapTouch("Buy");
    Frame();
    ASSERT_TRUE(body.controller->IsHealingButtonHold && body.controller->IsBuyButtonPressed);
    body.controller->SetEnabled(false);
    // Read before any frame runs, so the clearing has to be done by the disabling and not by the
    // next sample.
    ExpectFlags(*body.controller, {}, "once disabled");
    Frame();
    ExpectFlags(*body.controller, {}, "while disabled with the button still held");
}

TEST_F(ButtonFlags, GrabAndReleaseReachTheGrabberFromBothSources) {
    auto* grabberObject = Make("Grabber");
    auto* grabber = grabberObject->AddComponent<RecordingGrabber>();
    body = MakeBody({0.0f, 0.02f, 0.0f}, grabber);
    Frame();

    // Touch.
    ScriptedInput::TapTouch("Grab");
    Frame();
    EXPECT_EQ(grabber->grabRequests, 1);
    // The recording grabber only counts requests and never takes hold of anything, so the test
    // sets the state by hand for the release input to clear.
    grabber->isGrabbing = true;
    ScriptedInput::TapTouch("Release");
    Frame();
    EXPECT_FALSE(grabber->isGrabbing);

    // Desktop: the same left press also counts as shovel, revolver and healing.
    UseDesktopInput();
    // The count carries on from the touch part, so one more request makes two.
    ScriptedInput::SetMouseButton(0, true);
    Frame();
    EXPECT_EQ(grabber->grabRequests, 2);
    EXPECT_TRUE(body.controller->IsShovelButtonPressed);
    Frame();
    EXPECT_EQ(grabber->grabRequests, 2) << "a held button grabs once";
    ScriptedInput::SetMouseButton(0, false);
    grabber->isGrabbing = true;
    // The right button is the release input on desktop. The left one is let go first, so the frame
    // sees a release and no grab.
    ScriptedInput::TapMouseButton(1);
    Frame();
    EXPECT_FALSE(grabber->isGrabbing);
}

} // namespace
} // namespace player_tests
