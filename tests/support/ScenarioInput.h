#pragma once

#include "engine/input/KeyCode.h"

#include <functional>

namespace engine {
class GameObject;
} // namespace engine

namespace game {
class GameInputManager;
} // namespace game

namespace testing_support {

// Input and waiting as a scenario plays them, in frames of 1/60 s.

// The key that switches the tests' input-mode managers to keyboard and mouse.
inline constexpr engine::KeyCode kDesktopModeKey = engine::KeyCode::F1;

// An input-mode manager on `go` whose desktop-mode key is kDesktopModeKey.
game::GameInputManager* AddInputModeManager(engine::GameObject* go);
// A tap of the desktop-mode key, read in the next frame. True when the game then reads
// keyboard and mouse.
bool PressDesktopModeKey();
// Keyboard and mouse, switched on the way a player does it: an "Input Mode" object with its
// manager, then a press of its key.
bool SwitchToDesktopInput();

// Frames until `done` holds, for at most `seconds`; whether it held.
bool WaitUntil(const std::function<bool()>& done, float seconds);
// A tap of the left mouse button, or of a key, and two frames for the game to read and act on it.
void Click();
void Key(engine::KeyCode key);

} // namespace testing_support
