#include "engine/core/FrameLoop.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

std::vector<EngineModule*>& Modules() {
    static std::vector<EngineModule*> m;
    return m;
}

double& Accumulator() {
    static double a = 0;
    return a;
}

// Components in the world right now; the frame iterates this copy, so components made during
// a phase wait for the next one, and freed ones cannot appear (nothing is freed mid-frame).
// One buffer per phase, reused frame after frame; a phase never nests inside itself.
std::vector<Component*>& Snapshot(std::uint8_t phase) {
    static std::vector<Component*> buffers[8];
    auto& snap = buffers[phase & 7];
    snap.clear();
    auto& list = World::Get().stepped;
    snap.reserve(list.size());
    for (auto& e : list)
        if (e.component && (e.phases & phase)) snap.push_back(e.component);
    return snap;
}

template <class F> void Guarded(const char* where, F&& f) {
    try {
        f();
    } catch (...) {
        ReportCallbackException(where);
    }
}

} // namespace

void FrameLoop::AddModule(EngineModule* module) {
    auto& m = Modules();
    if (std::find(m.begin(), m.end(), module) == m.end()) m.push_back(module);
}

void FrameLoop::RemoveModule(EngineModule* module) { std::erase(Modules(), module); }

const std::vector<EngineModule*>& FrameLoop::modules() { return Modules(); }

void FrameLoop::Step(float unscaledDelta) {
    auto& w = World::Get();
    // Everything the frame stores is one transaction, committed once its destroys and loads ran
    // and before it is drawn (a scope, so a frame cut short by an exception still ends).
    std::optional<PlayerPrefs::FrameScope> storeFrame;
    storeFrame.emplace();
    Time::BeginFrame(unscaledDelta);
    Input::BeginFrame(Time::unscaledDeltaTime());
    for (auto* m : Modules()) m->OnFrameBegin();

    // Fixed steps.
    double& acc = Accumulator();
    acc += Time::unscaledDeltaTime() * Time::timeScale();
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    while (acc + 1e-7 >= step && steps < Time::maxFixedStepsPerFrame()) {
        Time::BeginFixedStep();
        for (Component* c : Snapshot(Component::kFixedUpdatePhase))
            if (c->started_ && !c->destroyRan_ && c->isActiveAndEnabled()) Guarded("FixedUpdate", [&] { c->FixedUpdate(); });
        for (auto* m : Modules()) m->OnPhysicsStep(static_cast<float>(step));
        Time::EndFixedStep();
        acc -= step;
        ++steps;
    }
    if (steps == Time::maxFixedStepsPerFrame() && acc > step) acc = step; // drop a backlog we can't catch up

    // First-frame steps for what was enabled before this frame began.
    if (!w.pendingStart.empty()) {
        auto pending = w.pendingStart;
        const auto frame = Time::frameCount();
        for (Component* c : pending) {
            if (!c->pendingStart_ || c->startAfterFrame_ >= frame || c->destroyRan_) continue;
            if (!c->isActiveAndEnabled()) continue;
            c->pendingStart_ = false;
            c->started_ = true;
            Guarded("Start", [&] { c->Start(); });
        }
        // Those started leave the list in one pass: a new section starts thousands at once.
        std::erase_if(w.pendingStart, [](const Component* c) { return !c->pendingStart_; });
    }

    for (Component* c : Snapshot(Component::kUpdatePhase))
        if (c->started_ && !c->destroyRan_ && c->isActiveAndEnabled()) Guarded("Update", [&] { c->Update(); });

    Routines::ResumeDue();
    Routines::RunDueScheduled();
    w.RunDelayedDestroys(Time::timeAsDouble());
    for (auto* m : Modules()) m->OnAfterUpdate();

    for (Component* c : Snapshot(Component::kLateUpdatePhase))
        if (c->started_ && !c->destroyRan_ && c->isActiveAndEnabled()) Guarded("LateUpdate", [&] { c->LateUpdate(); });

    w.FlushDestroys();
    SceneManager::ProcessLoads();
    w.Compact();
    storeFrame.reset();
    for (auto* m : Modules()) m->OnFrameEnd();
}

void FrameLoop::NotifyQuit() {
    // The records written here are one commit, made before this returns.
    PlayerPrefs::FrameScope storeFrame;
    std::vector<Ref<Component>> all;
    for (auto& e : World::Get().components)
        if (e.second && e.second->awoken_) all.emplace_back(e.second);
    for (auto& r : all)
        if (auto* c = r.Get()) Guarded("OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    PlayerPrefs::Commit();
}

void FrameLoop::NotifyPause(bool paused) {
    PlayerPrefs::FrameScope storeFrame;
    std::vector<Ref<Component>> all;
    for (auto& e : World::Get().components)
        if (e.second && e.second->awoken_) all.emplace_back(e.second);
    for (auto& r : all)
        if (auto* c = r.Get()) Guarded("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    // A paused game may be killed without another frame: what it has is committed now.
    PlayerPrefs::Commit();
}

void FrameLoop::NotifySceneUnloaded() {
    for (auto* m : Modules()) m->OnSceneUnloaded();
}

void FrameLoop::Reset() {
    {
        PlayerPrefs::FrameScope storeFrame; // what the torn-down scenes store, in one commit
        World::Get().Reset();
    }
    NotifySceneUnloaded();
    Accumulator() = 0;
    Time::Reset();
    Input::Reset();
}

} // namespace engine
