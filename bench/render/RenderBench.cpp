// Drawing cost of a busy scene: 5,000 primitives (mixed meshes, each with its own colour, some
// outlined, a steam plume) plus 200 UI widgets (100 panels with a label each), in a real window. Under Xvfb
// the pixels come from Mesa's software rasteriser, so frames per second say little about a real GPU; the goal
// is the CPU time our own code takes per frame: the frame loop, gathering the draw lists and building the
// overlay, without the time spent inside the GL driver and the buffer swap. It is the CPU time of the main
// thread (so other load on the machine does not count), the median over the frames run.
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Overlay.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kPrimitives = 5000;
constexpr int kWidgets = 200;

struct FrameSample {
    double oursMs;
    double totalMs;
    double gatherMs;
    double overlayBuildMs;
};
std::vector<FrameSample> g_samples;
RenderStats g_lastStats;
int g_uiGraphics = 0;

void BuildScene() {
    FrameLoop::Reset();
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor({0.62f, 0.66f, 0.7f, 1});
    RenderSettings::SetFogDensity(0.012f);

    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 18, -30});
    cam->transform()->SetEulerAngles({25, 0, 0});
    cam->AddComponent<Camera>()->farClipPlane = 400;

    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    auto* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
    ground->transform()->SetLocalScale({30, 1, 30});
    ground->GetComponent<MeshRenderer>()->material()->color = {0.35f, 0.42f, 0.3f, 1};

    // A 100 x 50 grid in front of the camera, every mesh kind, every object its own colour.
    const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                   PrimitiveType::Cylinder, PrimitiveType::Cube};
    for (int i = 0; i < kPrimitives - 1; ++i) {
        int x = i % 100, z = i / 100;
        auto* go = CreatePrimitive(kinds[i % 5]);
        go->transform()->SetPosition({(x - 50) * 1.6f, 0.6f, z * 1.6f});
        go->transform()->SetLocalScale(glm::vec3(0.8f));
        go->transform()->SetEulerAngles({0, static_cast<float>(i * 7 % 360), 0});
        auto* m = go->GetComponent<MeshRenderer>()->material();
        m->color = {0.3f + 0.7f * (x / 100.0f), 0.4f + 0.5f * ((i * 37) % 100) / 100.0f,
                    0.3f + 0.7f * (z / 50.0f), 1};
        if (i % 250 == 0) go->AddComponent<Outline>();
    }
    auto* steam = GameObject::Create("Steam");
    steam->transform()->SetPosition({0, 2, 10});
    steam->transform()->SetEulerAngles({-90, 0, 0});
    steam->AddComponent<ParticleSystem>()->emission.rateOverTime = 60;

    // The UI: a 1920x1080 reference canvas with 100 panels, each with a label.
    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    for (int i = 0; i < kWidgets / 2; ++i) {
        auto* panel = GameObject::Create("Panel", canvasGo->transform());
        auto* rect = RectTransform::Of(panel);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({170, 80});
        rect->SetAnchoredPosition({20.0f + (i % 10) * 190.0f, 20.0f + (i / 10) * 100.0f});
        panel->AddComponent<Image>()->color = {0.08f, 0.08f, 0.12f, 0.65f};
        auto* label = GameObject::Create("Label", panel->transform());
        auto* labelRect = RectTransform::Of(label);
        labelRect->SetAnchors({0, 0}, {1, 1});
        labelRect->SetSizeDelta({-16, -16});
        auto* text = label->AddComponent<Text>();
        text->text = "Slot " + std::to_string(i);
        text->fontSize = 30;
    }
    FrameLoop::Step(1.0f / 60.0f);
}

void BM_RenderFrame(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) {
        auto t0 = Clock::now();
        double cpu0 = RenderSystem::ThreadCpuMs();
        Window::PumpEvents();
        FrameLoop::Step(1.0f / 60.0f);
        double stepMs = RenderSystem::ThreadCpuMs() - cpu0;
        Window::Present();
        auto t2 = Clock::now();
        const RenderStats& s = RenderSystem::lastFrame();
        // GL uploads and draw calls, and ImGui's GL back end, are driver time, not ours.
        double ours = stepMs - s.submitMs - s.overlaySubmitMs;
        g_samples.push_back(
            {ours, std::chrono::duration<double, std::milli>(t2 - t0).count(), s.gatherMs, s.overlayBuildMs});
        g_lastStats = s;
        g_uiGraphics = UiRenderer::lastFrame().graphics;
    }
    state.counters["draw_calls"] = g_lastStats.drawCalls;
    state.counters["instances"] = g_lastStats.meshInstances;
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    Log::SetEcho(false);
    if (!std::getenv("DISPLAY")) {
        // Run ourselves under a virtual display when one can be had, so `make bench` reports
        // the goal on a machine without a screen.
        if (!std::getenv("STOKER_BENCH_UNDER_XVFB") && access("/usr/bin/xvfb-run", X_OK) == 0) {
            setenv("STOKER_BENCH_UNDER_XVFB", "1", 1);
            std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                                       const_cast<char*>("-s"), const_cast<char*>("-screen 0 1280x720x24")};
            for (int i = 0; i < argc; ++i)
                args.push_back(argv[i]);
            args.push_back(nullptr);
            execv("/usr/bin/xvfb-run", args.data());
        }
        std::puts("bench_render: no display (and no xvfb-run): skipped");
        return 0;
    }
    // No vsync or frame cap: measure the frame, not the display.
    QualitySettings::SetLevels({{"Bench", 0, 0, 1.0f, 1.0f, true}}, 0);
    if (!Window::Start({"bench_render", 1280, 720, false, false})) {
        std::puts("bench_render: no window could be opened: skipped");
        return 0;
    }
    std::printf("bench_render: %s\n", Window::glDescription().c_str());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (!g_samples.empty()) {
        std::vector<double> ours, total, gather, overlay;
        for (auto& s : g_samples) {
            ours.push_back(s.oursMs);
            total.push_back(s.totalMs);
            gather.push_back(s.gatherMs);
            overlay.push_back(s.overlayBuildMs);
        }
        double oursMs = Median(ours), totalMs = Median(total);
        std::printf(
            "INFO render_fps %.1f frames/s (median frame %.2f ms; Mesa software rasteriser under Xvfb; "
            "%d primitives in view of %d, %d draw calls, %d of %d UI widgets drawn)\n",
            1000.0 / totalMs, totalMs, g_lastStats.meshInstances, kPrimitives, g_lastStats.drawCalls,
            g_uiGraphics, kWidgets);
        std::printf("INFO medians: scene gather %.3f ms, UI overlay build %.3f ms, the rest of the frame "
                    "loop %.3f ms "
                    "(outside the goal: GL driver calls %.3f ms in the last frame)\n",
                    Median(gather), Median(overlay), oursMs - Median(gather) - Median(overlay),
                    g_lastStats.submitMs + g_lastStats.overlaySubmitMs);
        std::printf("GOAL render_cpu_ms_per_frame %.3f ms (goal < 2)\n", oursMs);
    }
    Overlay::Clear();
    FrameLoop::Reset();
    Window::Stop();
    return 0;
}
