#pragma once
// The overlay's font (engine/platform internal): DejaVu Sans with Latin and Cyrillic glyphs, the
// punctuation the texts write, currency signs and arrows.
#include <string>

struct ImFont;
struct ImGuiIO;

namespace engine::platform_detail {

inline constexpr const char* kOverlayFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Large enough that the biggest menu texts stay sharp; smaller sizes scale down from it.
inline constexpr float kOverlayFontBakeSize = 48.0f;

// Adds the font at `path` to the atlas; a missing or unreadable file is logged by name and
// ImGui's built-in font is used instead, so text still shows.
ImFont* LoadOverlayFont(ImGuiIO& io, const std::string& path = kOverlayFontPath);

} // namespace engine::platform_detail
