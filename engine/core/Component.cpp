/*
 * Runs component lifecycle callbacks, each at most once per change of state, and logs exceptions
 * so that one failing component does not stop the caller. SyncEnabledState compares the wanted
 * state with enableRan_ and calls OnEnable or RunDisable to close the gap.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <exception>

namespace engine {

// Call only from inside a catch block: the bare throw re-raises the current exception to read its
// type, and without one it ends the program.
void ReportCallbackException(const char* where) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + where + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in ") + where);
    }
}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or during a build, only the flag is recorded and no callback runs.
    if (awoken_ && !inBuild_) SyncEnabledState();
}

void Component::RunAwake() {
    if (awoken_) return;
    // Set before the call, so an Awake that throws still counts as run and is not retried.
    awoken_ = true;
    try {
        Awake();
    } catch (...) {
        ReportCallbackException("Awake");
    }
}

void Component::SyncEnabledState() {
    bool should = awoken_ && !destroyRan_ && enabled_ && gameObject_->activeInHierarchy();
    if (should && !enableRan_) {
        // Set before OnEnable, so a component that disables itself in there gets its OnDisable.
        enableRan_ = true;
        // Queues Start once; switching off and on again before it runs adds no second entry.
        if (!started_ && !pendingStart_) {
            pendingStart_ = true;
            startAfterFrame_ = Time::frameCount();
            World::Get().pendingStart.push_back(this);
        }
        try {
            OnEnable();
        } catch (...) {
            ReportCallbackException("OnEnable");
        }
    } else if (!should && enableRan_) {
        RunDisable();
    }
}

// Cancels delayed calls but leaves routines running; those are stopped in RunDestroy.
void Component::RunDisable() {
    if (!enableRan_) return;
    enableRan_ = false;
    Routines::CancelScheduled(this);
    try {
        OnDisable();
    } catch (...) {
        ReportCallbackException("OnDisable");
    }
}

void Component::RunDestroy() {
    if (destroyRan_) return;
    // From here on SyncEnabledState can no longer enable the component.
    destroyRan_ = true;
    Routines::StopAll(this);
    Routines::CancelScheduled(this);
    if (!awoken_) return;
    try {
        OnDestroy();
    } catch (...) {
        ReportCallbackException("OnDestroy");
    }
}

void Component::RequestDestroy() {
    if (destroyRequested_) return;
    destroyRequested_ = true;
    World::Get().QueueDestroy(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests only the object, so a disabled component on an active object may still start a
    // routine.
    if (!gameObject_->activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the game object '" + gameObject_->name +
                         "' is inactive",
                     this);
        return {};
    }
    return Routines::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }
void Component::StopAllRoutines() { Routines::StopAll(this); }

void Component::Invoke(std::function<void()> call, float delaySeconds) {
    Routines::Schedule(this, std::move(call), delaySeconds);
}
void Component::CancelInvoke() { Routines::CancelScheduled(this); }

} // namespace engine
