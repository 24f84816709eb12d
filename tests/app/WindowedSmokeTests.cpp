// Runs the game in a real window (Xvfb in CI) and checks the screenshot it writes. Skipped
// where there is no display; CI runs it under xvfb-run after the headless suites.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

int RunStoker(const std::string& args, std::string& out) {
    std::string cmd = std::string(STOKER_BINARY) + " " + args + " 2>&1";
#ifdef STOKER_PRELOAD
    cmd = "LD_PRELOAD=" STOKER_PRELOAD " " + cmd; // the sanitizer build (tests/app/CMakeLists.txt)
#endif
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf{};
    while (p && fgets(buf.data(), buf.size(), p))
        out += buf.data();
    int status = p ? pclose(p) : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(WindowedSmoke, ThreeSecondsInAWindowLeaveAScreenshotThatIsNotBlank) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (CI runs this under xvfb-run)";
    auto dir = std::filesystem::temp_directory_path() / ("stoker-windowed-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto png = dir / "last-frame.png";

    std::string out;
    int status = RunStoker(
        "--seconds 3 --seed 3 --start-game --data-dir " + (dir / "data").string() + " --screenshot " + png.string(), out);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Window open"), std::string::npos) << out;
    EXPECT_NE(out.find("scene Game"), std::string::npos) << out;

    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "no readable PNG at " << png << "\n" << out;
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);

    // Not blank: many colours, and a good share of pixels away from the first one.
    std::set<int> colours;
    long differing = 0;
    const long count = static_cast<long>(w) * h;
    for (long i = 0; i < count; ++i) {
        const unsigned char* p = pixels + i * 3;
        colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        if (std::abs(p[0] - pixels[0]) + std::abs(p[1] - pixels[1]) + std::abs(p[2] - pixels[2]) > 24)
            ++differing;
    }
    stbi_image_free(pixels);
    EXPECT_GE(colours.size(), 16u);
    EXPECT_GT(differing, count / 20);
    std::filesystem::remove_all(dir);
}

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    bool Load(const std::filesystem::path& png) {
        int channels = 0;
        unsigned char* p = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
        if (!p) return false;
        rgb.assign(p, p + static_cast<std::size_t>(w) * h * 3);
        stbi_image_free(p);
        return true;
    }
    // The share of pixels in the box (fractions of the picture, y down) that differ from
    // `other`'s by more than a little.
    double DifferingShare(const Picture& other, double x0, double y0, double x1, double y1) const {
        long differing = 0, count = 0;
        for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
            for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x, ++count) {
                const unsigned char* a = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
                const unsigned char* b = &other.rgb[(static_cast<std::size_t>(y) * w + x) * 3];
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30) ++differing;
            }
        return count ? static_cast<double>(differing) / count : 0.0;
    }
};

// The heads-up display in both input modes. The pictures are kept under the build's
// artefacts folder for a person to look at; whether the pieces fit and keep apart is checked
// from the laid-out rectangles by the presentation tests, not here.
TEST(WindowedSmoke, TheHeadsUpDisplayAndTheTouchSetAreDrawnAndKeptAsPictures) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (CI runs this under xvfb-run)";
    const std::filesystem::path artefacts = ARTEFACT_DIR;
    std::filesystem::create_directories(artefacts);
    auto dir = std::filesystem::temp_directory_path() / ("stoker-screens-" + std::to_string(::getpid()));
    const std::filesystem::path desktopPng = artefacts / "game-panel-desktop.png";
    const std::filesystem::path touchPng = artefacts / "touch-set.png";

    struct Run {
        const char* mode;
        const char* data;
        std::filesystem::path png;
    };
    for (const Run& run : {Run{"", "desktop", desktopPng}, Run{" --touch", "touch", touchPng}}) {
        std::string out;
        int status = RunStoker(std::string("--seconds 3 --seed 3 --start-game") + run.mode + " --data-dir " +
                                   (dir / run.data).string() + " --screenshot " + run.png.string(),
                               out);
        ASSERT_EQ(status, 0) << out;
    }
    Picture desktop, touch;
    ASSERT_TRUE(desktop.Load(desktopPng)) << desktopPng;
    ASSERT_TRUE(touch.Load(touchPng)) << touchPng;
    ASSERT_EQ(desktop.w, touch.w);
    ASSERT_EQ(desktop.h, touch.h);

    // The same view, so the difference is the touch set: the stick at the lower left and the
    // buttons at the lower right, while the top strip with the bars and balances is shared.
    EXPECT_GT(touch.DifferingShare(desktop, 0.03, 0.62, 0.2, 0.92), 0.2) << "the move stick";
    EXPECT_GT(touch.DifferingShare(desktop, 0.8, 0.8, 0.97, 0.95), 0.2) << "jump and run";
    EXPECT_LT(touch.DifferingShare(desktop, 0.0, 0.0, 1.0, 0.08), 0.02) << "the top of the display";
    std::filesystem::remove_all(dir);
}

TEST(WindowedSmoke, AScreenshotAskedOfAHeadlessRunFailsTheRunAndWritesNothing) {
    auto dir =
        std::filesystem::temp_directory_path() / ("stoker-headless-shot-" + std::to_string(::getpid()));
    auto png = dir / "never.png";
    std::string out;
    int status = RunStoker(
        "--headless --frames 3 --data-dir " + (dir / "data").string() + " --screenshot " + png.string(), out);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("--screenshot needs a window"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(png));
    std::filesystem::remove_all(dir);
}
