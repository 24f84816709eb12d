#pragma once
// SDL scancodes to the game's key codes (engine/platform internal). Physical keys, so the
// movement keys sit in the same place on every layout.
#include "engine/input/KeyCode.h"

#include <SDL_scancode.h>

namespace engine::platform_detail {

KeyCode KeyFromScancode(SDL_Scancode code);

} // namespace engine::platform_detail
