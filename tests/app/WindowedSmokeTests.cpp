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
        "--seconds 3 --seed 3 --data-dir " + (dir / "data").string() + " --screenshot " + png.string(), out);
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
