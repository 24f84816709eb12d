// Screenshots of the real game in a window (Xvfb in CI), kept in the build tree under
// artefacts/screenshots/ for a person to look at, with checks of what they must show: the
// cab's painted texts hidden by its walls from outside and readable inside, the seated driver's
// view of the line ahead and the gauges, and a hot bar of opaque slots showing item icons and
// counts. Skipped where there is no display.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280, kHeight = 720; // the window's default size

struct Shot {
    int w = 0, h = 0;
    unsigned char* pixels = nullptr;
    ~Shot() { stbi_image_free(pixels); }
    const unsigned char* At(int x, int y) const { return pixels + (static_cast<long>(y) * w + x) * 3; }
    // Pixels in [x0, x1) x [y0, y1) (top-down image rows) that pass `test`.
    long Count(int x0, int y0, int x1, int y1, const std::function<bool(int, int, int)>& test) const {
        long n = 0;
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
                const unsigned char* p = At(x, y);
                n += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        return n;
    }
};

// Runs the game for a few seconds with `args` and loads the screenshot it leaves as `name`.
bool TakeShot(const std::string& name, const std::string& args, Shot& shot, std::string& out) {
    fs::path dir = fs::path(ARTEFACT_DIR) / "screenshots";
    fs::create_directories(dir);
    fs::path png = dir / name;
    fs::path data = fs::temp_directory_path() / ("stoker-shot-" + std::to_string(::getpid()));
    fs::remove_all(data);
    std::string cmd = std::string(STOKER_BINARY) + " --seconds 4 --seed 3 --start-game --data-dir " + data.string() +
                      " --screenshot " + png.string() + " " + args + " 2>&1";
#ifdef STOKER_PRELOAD
    cmd = "LD_PRELOAD=" STOKER_PRELOAD " " + cmd; // the sanitizer build (tests/CMakeLists.txt)
#endif
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf{};
    while (p && fgets(buf.data(), buf.size(), p))
        out += buf.data();
    int status = p ? pclose(p) : -1;
    fs::remove_all(data);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    int channels = 0;
    shot.pixels = stbi_load(png.string().c_str(), &shot.w, &shot.h, &channels, 3);
    return shot.pixels && shot.w == kWidth && shot.h == kHeight;
}

// Nearly white: the cab's texts. The sky and the haze stay below it in red.
bool TextWhite(int r, int g, int b) {
    return r > 225 && g > 225 && b > 225;
}

TEST(WindowedScreenshots, TheCabsTextsAreHiddenByItsWallsFromOutsideAndReadInside) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (CI runs this under xvfb-run)";
    // The locomotive starts at (-5, 0.65, 0) facing +Z; its backhead stands across it at z 0 with
    // the gauges and texts painted on its rear face, 1.5 to 3.3 m above the ground.
    std::string out;
    Shot outside;
    ASSERT_TRUE(TakeShot("cab-from-the-front.png", "--view -9.5,3.2,6,-5,2.6,0", outside, out)) << out;
    Shot inside;
    ASSERT_TRUE(TakeShot("cab-from-the-driver.png", "--view -4.2,3.1,-2.2,-4.9,2.8,0", inside, out)) << out;

    // The same central part of both pictures, where the backhead stands.
    const int x0 = kWidth / 4, x1 = kWidth * 3 / 4, y0 = kHeight / 6, y1 = kHeight * 5 / 6;
    long insideWhite = inside.Count(x0, y0, x1, y1, TextWhite);
    long outsideWhite = outside.Count(x0, y0, x1, y1, TextWhite);
    EXPECT_GT(insideWhite, 300) << "the driver reads the cab's texts";
    EXPECT_LT(outsideWhite, 20) << "the cab's texts show through its front wall";
}

// From the driver's seat: its Player Point stands at (1, 0.82, -1.5) in the locomotive's frame
// and the eye 1.6 m above it, at (-4, 3.07, -1.5) in the world; the driver looks down the line.
TEST(WindowedScreenshots, TheSeatedDriverSeesTheTrackAheadThroughTheWindowAndTheGauges) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (CI runs this under xvfb-run)";
    std::string out;
    Shot shot;
    ASSERT_TRUE(TakeShot("seated-view.png", "--view -4,3.07,-1.5,-4,0.8,20", shot, out)) << out;

    // The window: the right-hand side of the picture's middle, above the dials. Sky, grass and
    // the grey of the line show there, not the cab's red wall.
    auto outdoors = [](int r, int g, int b) {
        const bool sky = b > r + 30 && b > g;
        const bool grass = g > r + 15 && g > b;
        const bool grey = std::abs(r - g) < 20 && std::abs(g - b) < 25 && r > 60;
        return sky || grass || grey;
    };
    const int wx0 = kWidth * 46 / 100, wx1 = kWidth * 60 / 100;
    const int wy0 = kHeight * 22 / 100, wy1 = kHeight * 55 / 100;
    const long window = static_cast<long>(wx1 - wx0) * (wy1 - wy0);
    EXPECT_GT(shot.Count(wx0, wy0, wx1, wy1, outdoors), window * 7 / 10) << "the window looks out";
    // The rails and ballast ahead: grey in the window's lower part.
    auto ballast = [](int r, int g, int b) {
        return std::abs(r - g) < 15 && std::abs(g - b) < 20 && r > 70 && r < 200;
    };
    EXPECT_GT(shot.Count(wx0, kHeight * 40 / 100, wx1, wy1, ballast), 400) << "the track ahead";
    // The two cream dials on the wall under the window.
    auto dial = [](int r, int g, int b) { return r > 215 && g > 210 && b > 170 && b < 240; };
    EXPECT_GT(shot.Count(kWidth / 4, kHeight * 62 / 100, kWidth * 60 / 100, kHeight * 88 / 100, dial), 8000)
        << "the gauges in view";
}

TEST(WindowedScreenshots, TheHotBarShowsOpaqueSlotsWithIconsAndCounts) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (CI runs this under xvfb-run)";
    std::string out;
    Shot shot;
    // Looking up at the bright sky, which must not show through the slots.
    ASSERT_TRUE(TakeShot("hot-bar.png", "--view 0,2.1,-3,0,30,30", shot, out)) << out;

    // The canvas scales 1920 x 1080 to the screen: two thirds here. Six 96-unit slots, 8 apart,
    // 24 above the bottom edge, centred.
    const float s = 2.0f / 3.0f;
    const float slot = 96 * s, step = 104 * s, left = kWidth * 0.5f - 308 * s;
    const int bottom = kHeight - static_cast<int>(24 * s), top = bottom - static_cast<int>(slot);
    auto slotX = [&](int i) { return static_cast<int>(left + i * step); };
    auto dark = [](int r, int g, int b) { return r < 60 && g < 60 && b < 70; };

    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        // A band just inside the tile's left edge, clear of the icon and the texts.
        int x = slotX(i) + 5;
        long band = 5L * (bottom - top - 24);
        EXPECT_GT(shot.Count(x, top + 12, x + 5, bottom - 12, dark), band * 9 / 10);
    }
    // The first slot holds three bandages: the cream roll and a white "3" at its lower right.
    auto cream = [](int r, int g, int b) { return r > 200 && g > 190 && b > 150 && b < 235; };
    const int icon0 = slotX(0) + static_cast<int>(14 * s), icon1 = slotX(0) + static_cast<int>(82 * s);
    EXPECT_GT(shot.Count(icon0, top + 9, icon1, bottom - 9, cream), 200);
    auto white = [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; };
    EXPECT_GT(shot.Count(slotX(0) + static_cast<int>(60 * s), bottom - static_cast<int>(36 * s),
                         slotX(0) + static_cast<int>(slot), bottom, white),
              15);
    // The second holds the spade: its steel blade.
    auto steel = [](int r, int g, int b) { return r > 120 && r < 190 && std::abs(r - g) < 15 && b >= g; };
    EXPECT_GT(shot.Count(slotX(1) + 9, top + static_cast<int>(40 * s), slotX(1) + static_cast<int>(slot) - 9,
                         bottom - 9, steel),
              100);
}

} // namespace
