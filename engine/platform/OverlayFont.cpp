#include "engine/platform/OverlayFont.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <imgui.h>

namespace engine::platform_detail {

namespace {
// Latin and Cyrillic, as the game's texts use both, plus the punctuation they write (dashes,
// quotes, the ellipsis), currency signs and arrows. Read by the atlas when it is built, so it
// lives for the run.
constexpr ImWchar kGlyphRanges[] = {
    0x0020, 0x00FF, // Basic Latin and Latin-1
    0x0400, 0x052F, // Cyrillic and its supplement
    0x2000, 0x206F, // general punctuation: "—", "–", "…", curly quotes
    0x20A0, 0x20CF, // currency signs
    0x2190, 0x21FF, // arrows
    0x2DE0, 0x2DFF, // Cyrillic extended-A
    0xA640, 0xA69F, // Cyrillic extended-B
    0,
};
} // namespace

ImFont* LoadOverlayFont(ImGuiIO& io, const std::string& path) {
    ImFont* font = nullptr;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        ImFontConfig cfg;
        cfg.OversampleH = 2;
        cfg.OversampleV = 1;
        font = io.Fonts->AddFontFromFileTTF(path.c_str(), kOverlayFontBakeSize, &cfg, kGlyphRanges);
    }
    if (!font) {
        Log::Warning("Font not found: " + path + " (using the built-in font)");
        font = io.Fonts->AddFontDefault();
    }
    return font;
}

} // namespace engine::platform_detail
