#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;
namespace detail {
struct RoutineBook;
}
class Collider;
class UIBehaviour;
struct Collision;

// Base of every component. Lifecycle, as the frame loop drives it:
// - Awake: inside Instantiate / AddComponent / the scene build, before they return, when the
//   object is active in the hierarchy; for an object authored inactive, at its first activation.
// - OnEnable: right after Awake when active and enabled, then at every activation or re-enable.
// - Start: once, before the first Update, only while active and enabled; a component made during
//   a frame gets it in the next frame.
// - FixedUpdate (each physics step, once started), Update (each frame), LateUpdate (after all
//   updates and tweens).
// - OnDisable: on deactivation, on disabling the component, and before destruction.
// - OnDestroy: last, only for components whose Awake ran. It may read the dying subtree and
//   create objects.
// Contact callbacks come after the physics step, before the frame's updates; they may create
// and destroy anything. Plain method calls work on inactive objects and before Awake.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    // Runs OnEnable / OnDisable synchronously when the effective state changes.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    bool CompareTag(const std::string& tag) const;

    // Routines (see Routine.h). Refused with a log line on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // A call after `delaySeconds` of scaled time; every pending call of this component is
    // cancelled when it is disabled.
    void Invoke(std::function<void()> call, float delaySeconds);
    void CancelInvoke();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    // Contacts: delivered to the components on the collider's own object.
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    // The per-frame steps a component takes part in. Engine components that never use them
    // (renderers, colliders, widgets) leave them, so a busy scene does not pay a call each.
    enum FramePhase : std::uint8_t { kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4, kAllPhases = 7 };
    std::uint8_t framePhases() const { return framePhases_; }

    // Which engine widget part this is (the bits UIBehaviour names), 0 for every other component:
    // the UI pass walks widget trees reading this in place of a type test per component.
    unsigned uiKind() const { return uiKind_; }

protected:
    // Call from the constructor.
    void SetFramePhases(std::uint8_t phases) { framePhases_ = phases; }

    void RequestDestroy() override;

private:
    friend class GameObject;
    friend struct World;
    friend class BuildScope;
    friend class Scene;
    friend class FrameLoop;
    friend struct detail::RoutineBook;
    friend class UIBehaviour; // the only writer of uiKind_

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    // Brings the callbacks in line with the current active-and-enabled state.
    void SyncEnabledState();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableRan_ = false; // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool destroyRan_ = false;
    bool pendingStart_ = false;
    bool inBuild_ = false;
    std::uint8_t framePhases_ = kAllPhases; // attached inside a BuildScope that has not ended yet
    std::uint16_t uiKind_ = 0;
    std::uint64_t startAfterFrame_ = 0;
    // Routines not yet ended and calls not yet run or cancelled that this component owns (kept
    // by Routines), so that stopping and cancelling skip the scheduler's lists when it owns none:
    // most components never start one, and a section going frees thousands.
    mutable std::uint32_t routineCount_ = 0;
    mutable std::uint32_t scheduledCount_ = 0;
};

// Components with per-frame behaviour. Kept as its own name so the game reads naturally.
class Behaviour : public Component {};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
} // namespace engine
