#include "app/Runner.h"
#include "app/WindowedRunner.h"

#include "game/toolkit/RunState.h"
#include "content/Content.h"
#include "content/ScriptCommands.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/services/AdsSdk.h"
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
    // Read before anything starts, so a script that cannot be used touches nothing.
    content::ScriptRunner script;
    if (!options->script.empty() && !script.Load(options->script, error)) {
        std::fprintf(stderr, "stoker: --script: %s\n", error.c_str());
        return 2;
    }

    // A store that cannot be used is never played into (nothing would be saved): stop and say why.
    if (!engine::PlayerPrefs::Open(options->dataDir.empty() ? engine::PlayerPrefs::DefaultDataDir()
                                                            : std::filesystem::path(options->dataDir))) {
        std::fprintf(stderr, "stoker: cannot keep saved data: %s\n", engine::PlayerPrefs::LastOpenError().c_str());
        return 3;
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
    if (windowed && !options->script.empty())
        engine::Log::Warning("--script runs only headless: the script is not run in a window");
    if (!windowed && !options->screenshot.empty())
        engine::Log::Warning("--screenshot needs a window: no screenshot will be written");

    engine::Application::InstallSignalHandlers();
    if (options->seed) engine::Random::InitState(*options->seed);

    // What lasts a run starts at launch state; scene loads leave it alone from here to the exit.
    game::ResetRunState();
    // The advertising stand-in's settings: a scripted run sees no interstitial unless its
    // settings file asks, so its scenarios stay the same from run to run.
    {
        engine::AdsSdkSettings base;
        base.interstitialReady = options->script.empty();
        engine::AdsSdk::LoadSettings(engine::PlayerPrefs::DataDir(), base);
    }
    content::RegisterAll();
    content::ChooseInputMode(options->touch);
    engine::SceneManager::LoadSceneImmediate(0);

    bool screenshotOk = options->screenshot.empty();
    auto summary = windowed ? app::RunWindowed(*options, screenshotOk)
                            : app::RunHeadless(*options, options->script.empty() ? nullptr : &script);
    engine::Application::RaiseQuit();
    engine::FrameLoop::Reset();
    game::ResetRunState(); // no static listener outlives the scenes that added it
    engine::Audio::Stop();
    engine::Window::Stop();
    engine::PlayerPrefs::Close();
    std::printf("%s\n", app::FormatSummary(summary).c_str());
    return screenshotOk ? 0 : 1;
}
