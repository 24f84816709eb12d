#pragma once

namespace content {

// The tool-bar button templates ("ToolBtn.Revolver", ".Shovel", ".Sack", ".Bandage") and the
// shapes their icons are drawn with.
void RegisterScreensTemplates();
// Script commands: press a button by name, the next advertisement's outcome, the player alive.
void RegisterScreensScriptCommands();

// The game scene's screens: one canvas with the user-interface manager, the game panel (aim,
// health and healing bars, tool bar, balances, ammunition), the game-over panel, the
// advertisement warning panel and the touch-button set; with the game controller and the
// advertising wrapper the panels call. Build after the wallets, whose balances it shows.
void BuildGameScreens();

// The menu scene's panel with its start button, and the menu's game controller.
void BuildMenuScreens();

} // namespace content
