/*
 * Turns SDL scancode numbers into KeyCode values, holding no state. Four runs of neighbouring
 * scancodes are mapped by offset, and the switch takes what is left, ending in KeyCode::None.
 * Window::PumpEvents calls it for key-down and key-up events and passes the result on to Input.
 */
#include "engine/platform/KeyMap.h"

#include <SDL_scancode.h>

namespace engine::platform_detail {

KeyCode KeyFromScancode(int code) {
    // The offset from the first key carries over, so KeyCode must list A to Z in order and without
    // gaps. SDL numbers A as 4 and W as 26, so W becomes KeyCode::A + 22.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    // Zero is not part of this run: SDL places it after 9, so the switch names it separately.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    // F13 and up are not in this run and end in KeyCode::None.
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    // Keypad digits keep codes of their own, so Keypad1 and Alpha1 stay distinct. Num Lock plays
    // no part, since a scancode names the key and not what it types.
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (code - SDL_SCANCODE_KP_1));
    switch (code) {
    case SDL_SCANCODE_0:
        return KeyCode::Alpha0;
    case SDL_SCANCODE_KP_0:
        return KeyCode::Keypad0;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
        return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
        return KeyCode::Escape;
    case SDL_SCANCODE_TAB:
        return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::Backspace;
    case SDL_SCANCODE_DELETE:
        return KeyCode::Delete;
    case SDL_SCANCODE_INSERT:
        return KeyCode::Insert;
    case SDL_SCANCODE_HOME:
        return KeyCode::Home;
    case SDL_SCANCODE_END:
        return KeyCode::End;
    case SDL_SCANCODE_PAGEUP:
        return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
        return KeyCode::PageDown;
    case SDL_SCANCODE_UP:
        return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
        return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
        return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::RightArrow;
    case SDL_SCANCODE_LSHIFT:
        return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
        return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
        return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
        return KeyCode::RightAlt;
    case SDL_SCANCODE_CAPSLOCK:
        return KeyCode::CapsLock;
    case SDL_SCANCODE_GRAVE:
        return KeyCode::BackQuote;
    case SDL_SCANCODE_MINUS:
        return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS:
        return KeyCode::Equals;
    case SDL_SCANCODE_LEFTBRACKET:
        return KeyCode::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
        return KeyCode::RightBracket;
    case SDL_SCANCODE_SEMICOLON:
        return KeyCode::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
        return KeyCode::Quote;
    case SDL_SCANCODE_COMMA:
        return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD:
        return KeyCode::Period;
    case SDL_SCANCODE_SLASH:
        return KeyCode::Slash;
    case SDL_SCANCODE_BACKSLASH:
        return KeyCode::Backslash;
    case SDL_SCANCODE_KP_PERIOD:
        return KeyCode::KeypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE:
        return KeyCode::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY:
        return KeyCode::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS:
        return KeyCode::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS:
        return KeyCode::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER:
        return KeyCode::KeypadEnter;
    // Keys without a KeyCode, such as F13 or the media keys, land here, so callers must expect
    // None as a normal result.
    default:
        return KeyCode::None;
    }
}

} // namespace engine::platform_detail
