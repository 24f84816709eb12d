/*
 * Keeps the view size in two file-local integers that start at the defaults, so both getters give
 * usable numbers before SetSize is called.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
} // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}

void Screen::SetSize(int width, int height) {
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

void Screen::Reset() {
    SetSize(kDefaultWidth, kDefaultHeight);
}

} // namespace engine
