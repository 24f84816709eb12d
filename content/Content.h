#pragma once

namespace content {

// Registers the game's data-asset types, every template and the build list of scenes
// (0 "Boot", 1 "Menu", 2 "Game"). Safe to call more than once.
void RegisterAll();

// Scene builders, also used directly by tests.
void BuildBootScene();
void BuildMenuScene();
void BuildGameScene();

// The launch choice of input: on-screen touch controls, or keyboard and mouse (the mode keys
// switch between them in play). Call before the first scene is built.
void ChooseInputMode(bool touch);

// The headless run presses the menu's start button itself; false (try again later) while there is
// no menu or the loader is still busy.
bool PressMenuStart();

} // namespace content
