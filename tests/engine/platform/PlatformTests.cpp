// Window-layer pieces that need no window: the overlay font and the key map.
#include "engine/core/Log.h"
#include "engine/platform/KeyMap.h"
#include "engine/platform/OverlayFont.h"

#include <SDL_scancode.h>
#include <gtest/gtest.h>
#include <imgui.h>

using namespace engine;

// Gives each test its own ImGui context, and with it an empty font atlas, so a font loaded by one
// test cannot supply glyphs to another.
class OverlayFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr; // as the window does: no imgui.ini
        Log::SetEcho(false);
        // The tests count warnings or search for them, so lines left by earlier tests must be
        // gone.
        Log::Clear();
    }
    void TearDown() override { ImGui::DestroyContext(); }
};

TEST_F(OverlayFontTest, DejaVuSansLoadsWithCyrillic) {
    ImGuiIO& io = ImGui::GetIO();
    ImFont* font = platform_detail::LoadOverlayFont(io);
    ASSERT_NE(font, nullptr);
    // Glyphs exist only once the atlas is built, so the lookup below has to come after this.
    ASSERT_TRUE(io.Fonts->Build());
    EXPECT_FLOAT_EQ(font->FontSize, platform_detail::kOverlayFontBakeSize);
    // The plain FindGlyph would return the fallback glyph for a missing character and hide the
    // gap; this variant returns null.
    EXPECT_NE(font->FindGlyphNoFallback(0x0416), nullptr); // Ж
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0u);
}

TEST_F(OverlayFontTest, ThePunctuationCurrencyAndArrowsTheTextsUseHaveGlyphs) {
    ImGuiIO& io = ImGui::GetIO();
    ImFont* font = platform_detail::LoadOverlayFont(io);
    ASSERT_TRUE(io.Fonts->Build());
    // "—", "–", "…", "“", "”", "€", "₽", "→": without their own glyphs they draw as "?".
    for (ImWchar c : {0x2014, 0x2013, 0x2026, 0x201C, 0x201D, 0x20AC, 0x20BD, 0x2192})
        EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << std::hex << c;
}

TEST_F(OverlayFontTest, AMissingFontIsLoggedByNameAndTheBuiltInOneIsUsed) {
    ImGuiIO& io = ImGui::GetIO();
    // A bad path must still yield a usable font, not null, so the overlay can draw text. The
    // warning has to carry the full path.
    ImFont* font = platform_detail::LoadOverlayFont(io, "/nonexistent/fonts/Missing.ttf");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(io.Fonts->Build());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "/nonexistent/fonts/Missing.ttf"));
    EXPECT_NE(font->FindGlyphNoFallback('A'), nullptr);
}

// SDL numbers its digit keys 1 to 9 and then 0, both in the top row and on the keypad, so 0 cannot
// be reached by counting down from 1. The table therefore checks both ends of each range. Print
// Screen stands for a real key that has no mapping.
TEST(KeyMap, PhysicalKeysMapToTheGamesKeyCodes) {
    struct Case {
        SDL_Scancode code;
        KeyCode key;
    } cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_W, KeyCode::W},
        {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_F1, KeyCode::F1},
        {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
        {SDL_SCANCODE_KP_9, KeyCode::Keypad9},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
        {SDL_SCANCODE_PRINTSCREEN, KeyCode::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform_detail::KeyFromScancode(c.code), c.key) << "scancode " << static_cast<int>(c.code);
    // Numbers outside SDL's scancodes (the key map takes a plain int) name no key.
    for (int code : {-1, static_cast<int>(SDL_NUM_SCANCODES), 100000})
        EXPECT_EQ(platform_detail::KeyFromScancode(code), KeyCode::None) << "scancode " << code;
}
