#include "app/Runner.h"
#include "app/WindowedRunner.h"

#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/storage/PlayerPrefs.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "stoker: %s\n%s", error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }

    bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!options->headless && !hasDisplay) {
        engine::Log::Info("No display found: running headless");
        options->headless = true;
    }
    bool windowed = false;
    if (!options->headless) {
        windowed = engine::Window::Start();
        if (!windowed) {
            engine::Log::Info("No window could be opened: running headless");
            options->headless = true;
        } else {
            engine::Audio::Start(engine::AudioOutput::SoundCard); // the null device when there is no card
        }
    }
    if (!windowed && !options->screenshot.empty())
        engine::Log::Warning("--screenshot needs a window: no screenshot will be written");

    engine::Application::InstallSignalHandlers();
    engine::PlayerPrefs::Open(options->dataDir.empty() ? engine::PlayerPrefs::DefaultDataDir()
                                                       : std::filesystem::path(options->dataDir));
    if (options->seed) engine::Random::InitState(*options->seed);

    content::RegisterAll();
    content::ChooseInputMode(options->touch);
    engine::SceneManager::LoadSceneImmediate(0);

    bool screenshotOk = options->screenshot.empty();
    auto summary = windowed ? app::RunWindowed(*options, screenshotOk) : app::RunHeadless(*options);
    engine::Application::RaiseQuit();
    engine::FrameLoop::Reset();
    engine::Audio::Stop();
    engine::Window::Stop();
    engine::PlayerPrefs::Close();
    std::printf("%s\n", app::FormatSummary(summary).c_str());
    return screenshotOk ? 0 : 1;
}
