#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Every bindable key, in enum order. The spelled names are what data assets and scenes write
// ("LeftShift", "E", "Alpha1"), so renaming one breaks saved bindings. Mouse buttons are key
// codes too, so a binding may name "Mouse0" like any key.
// clang-format off
#define ENGINE_INPUT_KEY_CODES(KEY)                                                                         \
    KEY(None)                                                                                               \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M)              \
    KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)              \
    KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4)                                             \
    KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9)                                             \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12)      \
    KEY(Space) KEY(Return) KEY(Escape) KEY(Tab) KEY(Backspace)                                              \
    KEY(Delete) KEY(Insert) KEY(Home) KEY(End) KEY(PageUp) KEY(PageDown)                                    \
    KEY(UpArrow) KEY(DownArrow) KEY(LeftArrow) KEY(RightArrow)                                              \
    KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt)            \
    KEY(CapsLock) KEY(BackQuote) KEY(Minus) KEY(Equals) KEY(LeftBracket) KEY(RightBracket)                  \
    KEY(Semicolon) KEY(Quote) KEY(Comma) KEY(Period) KEY(Slash) KEY(Backslash)                              \
    KEY(Keypad0) KEY(Keypad1) KEY(Keypad2) KEY(Keypad3) KEY(Keypad4)                                        \
    KEY(Keypad5) KEY(Keypad6) KEY(Keypad7) KEY(Keypad8) KEY(Keypad9)                                        \
    KEY(KeypadPeriod) KEY(KeypadDivide) KEY(KeypadMultiply) KEY(KeypadMinus) KEY(KeypadPlus)                \
    KEY(KeypadEnter)                                                                                        \
    KEY(Mouse0) KEY(Mouse1) KEY(Mouse2) KEY(Mouse3) KEY(Mouse4)
// clang-format on

// None is the "unbound" value: it is never held and never goes down or up.
enum class KeyCode : std::uint8_t {
#define ENGINE_INPUT_KEY_CODE_ENUMERATOR(name) name,
    ENGINE_INPUT_KEY_CODES(ENGINE_INPUT_KEY_CODE_ENUMERATOR)
#undef ENGINE_INPUT_KEY_CODE_ENUMERATOR
};

inline constexpr std::size_t kKeyCodeCount = 0
#define ENGINE_INPUT_KEY_CODE_ONE(name) +1
    ENGINE_INPUT_KEY_CODES(ENGINE_INPUT_KEY_CODE_ONE)
#undef ENGINE_INPUT_KEY_CODE_ONE
    ;

// Mouse0 is the left button, Mouse1 the right, Mouse2 the middle.
inline constexpr int kMouseButtonCount = 5;

inline constexpr std::array<std::string_view, kKeyCodeCount> kKeyCodeNames = {
#define ENGINE_INPUT_KEY_CODE_NAME(name) #name,
    ENGINE_INPUT_KEY_CODES(ENGINE_INPUT_KEY_CODE_NAME)
#undef ENGINE_INPUT_KEY_CODE_NAME
};

// The asset spelling of a key; an out-of-range value reads as "".
constexpr std::string_view KeyCodeName(KeyCode key) {
    auto index = static_cast<std::size_t>(key);
    return index < kKeyCodeCount ? kKeyCodeNames[index] : std::string_view{};
}

// Reads an asset spelling back. Letter case is ignored so that a hand-edited "leftshift" still
// binds; an unknown name gives nullopt so the loader can report the file and field.
constexpr std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < kKeyCodeCount; ++i) {
        std::string_view candidate = kKeyCodeNames[i];
        if (candidate.size() != name.size()) continue;
        bool same = true;
        for (std::size_t c = 0; c < name.size() && same; ++c)
            same = lower(candidate[c]) == lower(name[c]);
        if (same) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

} // namespace engine
