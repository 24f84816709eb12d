#include "engine/platform/OverlayFont.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <imgui.h>

namespace engine::platform_detail {

ImFont* LoadOverlayFont(ImGuiIO& io, const std::string& path) {
    ImFont* font = nullptr;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        ImFontConfig cfg;
        cfg.OversampleH = 2;
        cfg.OversampleV = 1;
        // Latin and Cyrillic: the game's texts use both.
        font = io.Fonts->AddFontFromFileTTF(path.c_str(), kOverlayFontBakeSize, &cfg,
                                            io.Fonts->GetGlyphRangesCyrillic());
    }
    if (!font) {
        Log::Warning("Font not found: " + path + " (using the built-in font)");
        font = io.Fonts->AddFontDefault();
    }
    return font;
}

} // namespace engine::platform_detail
