#pragma once
// SDL scancodes to the game's key codes (engine/platform internal). Physical keys, so the
// movement keys sit in the same place on every layout.
#include "engine/input/KeyCode.h"

namespace engine::platform_detail {

// `scancode` is SDL's scancode number (a USB keyboard usage id), passed as a plain int so this
// header needs no SDL; a number SDL does not name maps to KeyCode::None.
KeyCode KeyFromScancode(int scancode);

} // namespace engine::platform_detail
