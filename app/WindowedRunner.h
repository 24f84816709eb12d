#pragma once

#include "app/Runner.h"

namespace app {

// Runs the game in the open window with real frame deltas until the window closes, a quit
// is asked, or the --seconds / --frames bound (unscaled seconds, as headless) is reached.
// Frames are paced by vsync, else by Application::targetFrameRate(). With --screenshot the
// last frame drawn is written as a PNG before it is shown; `screenshotOk` tells whether it was.
RunSummary RunWindowed(const Options& options, bool& screenshotOk);

} // namespace app
