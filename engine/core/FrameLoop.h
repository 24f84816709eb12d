#pragma once

#include <vector>

namespace engine {

// A platform kind that takes part in the frame (physics, tweens, audio, services, drawing).
// Hooks run on the main thread at the points named; none of them may free objects directly.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // After input is sampled, before the fixed steps.
    virtual void OnFrameBegin() {}
    // Inside each fixed step, after the components' FixedUpdate: step the world, then deliver
    // its contacts.
    virtual void OnPhysicsStep(float fixedDelta) { (void)fixedDelta; }
    // After routines and scheduled calls, before LateUpdate (tweens, service callbacks).
    virtual void OnAfterUpdate() {}
    // After the end-of-frame destroys and scene loads (drawing).
    virtual void OnFrameEnd() {}
    // The active scene has just been torn down.
    virtual void OnSceneUnloaded() {}
};

// One frame: input sampled, fixed steps (as many as accumulated scaled time asks, capped),
// first-frame steps, per-frame steps, routines and scheduled calls, module updates (tweens),
// late steps, end-of-frame destroys and scene loads, module frame end (drawing).
// Each component callback is guarded: an exception is logged and the frame goes on.
class FrameLoop {
public:
    static void Step(float unscaledDelta);
    static void AddModule(EngineModule* module);
    static void RemoveModule(EngineModule* module);
    static const std::vector<EngineModule*>& modules();

    // Sends OnApplicationQuit to every live component (the stored records are written there).
    static void NotifyQuit();
    // OnApplicationPause(paused) to every live component.
    static void NotifyPause(bool paused);
    static void NotifySceneUnloaded();

    // Tears everything down: both scenes, routines, time, accumulated steps. Tests and shutdown.
    static void Reset();
};

} // namespace engine
