/*
 * Estimates text sizes for layout from character counts, and ties world labels to the UI system.
 * Both preferred sizes start from LineLengths. A TextMeshPro joins the world text list when
 * enabled and leaves it when disabled.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kCharWidth = 0.55f; // of the font size: DejaVu Sans' average advance

// Code points per line ('\n' breaks).
std::vector<int> LineLengths(const std::string& s) {
    // Starts with one line, so max_element has an element even for an empty text. UTF-8
    // continuation bytes (10xxxxxx) are not counted.
    std::vector<int> out{0};
    for (unsigned char c : s) {
        if (c == '\n')
            out.push_back(0);
        else if ((c & 0xC0) != 0x80)
            ++out.back();
    }
    return out;
}
} // namespace

float Text::preferredWidth() const {
    auto lines = LineLengths(text);
    int longest = *std::max_element(lines.begin(), lines.end());
    return static_cast<float>(longest) * kCharWidth * fontSize;
}

float Text::preferredHeight() const {
    auto lines = LineLengths(text);
    float width = 0.0f;
    if (const RectTransform* rt = rectTransform()) width = rt->rect().width;
    int rows = 0;
    for (int n : lines) {
        float w = static_cast<float>(n) * kCharWidth * fontSize;
        // 40 characters at size 36 are 792 wide; in a 300 wide rectangle that is 2.64, so 3 rows.
        rows += (wordWrap && width > 0.0f && w > width) ? static_cast<int>(std::ceil(w / width)) : 1;
    }
    return static_cast<float>(rows) * fontSize;
}

TextMeshPro::TextMeshPro() {
    fontSize = 10.0f;
    alignment = TextAnchor::MiddleCenter;
}

void TextMeshPro::Awake() {
    // Asked before the base Awake, so only a rectangle that was not there beforehand gets the
    // default size.
    bool fresh = !GetComponent<RectTransform>();
    Text::Awake();
    if (fresh) rectTransform()->SetSizeDelta({20.0f, 5.0f});
    UiSystem::Start();
}

void TextMeshPro::OnEnable() {
    UiSystem::AddWorldText(this);
}
void TextMeshPro::OnDisable() {
    UiSystem::RemoveWorldText(this);
}

} // namespace engine
