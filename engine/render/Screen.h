#pragma once

namespace engine {

// The size of the game's view in pixels. The window layer writes it when the window opens
// and on every resize; headless runs and tests keep a 1920x1080 screen so layout and
// projection numbers match the reference resolution.
class Screen {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    static int width();
    static int height();
    // Platform layer and tests. Sizes below 1 are raised to 1.
    static void SetSize(int width, int height);
    static void Reset(); // back to 1920x1080
};

} // namespace engine
