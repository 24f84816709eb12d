#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;

// What an animation event hands to its receivers.
struct AnimationEvent {
    std::string functionName;
    float time = 0.0f; // seconds into the clip
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stateName;
};

// A component on the animator's object that wants the events of its clips. Every receiver gets
// every event and picks the names it knows.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f; // loops counted in the whole part
    float length = 0.0f;         // seconds of the clip
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Runs an AnimatorController's states: parameters (triggers, bools, floats, integers),
// transitions, clip time and animation events. Updated by the animation module once per frame,
// after the frame's Update and routines and before LateUpdate, with scaled time × speed.
//
// - A trigger stays set until a transition that tests it is taken (which consumes it) or it is
//   reset. Transitions are checked after the clip time moves on, so a trigger set in Update
//   shows as the new state by LateUpdate.
// - Play(state) switches at once; the state's events at its start time fire at the next update.
// - Unknown parameter or state names are ignored with one warning per name. Without a
//   controller, parameters are kept as they are set (nothing to check them against).
// - Events call, on this animator's object: handlers added with AddEventHandler for that name,
//   then every component implementing AnimationEventReceiver. An event nobody receives warns
//   once per name.
// - Poses: the current state's tracks set their bones' local position and rotation at every
//   update, after the transitions; bones the state does not track go back to their rest pose.
//   A transition with a duration blends from where the bones stood when it was taken, so one
//   taken mid-blend starts from the partly blended pose. Play switches poses at once. A track
//   whose path names no descendant warns once and poses nothing.
// - Disabling the object or the component freezes the animator; re-enabling starts again from
//   the default state with default parameters, unless keepAnimatorStateOnDisable.
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    AnimatorController* runtimeAnimatorController() const { return controller_; }
    void SetController(AnimatorController* controller);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Switches to the state at once, at a normalized time into its clip.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(std::string_view stateName) const;
    std::string GetCurrentStateName() const;
    float GetNormalizedTime() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Back to the default state and default parameters.
    void Rebind();

    // Handlers for an event name; an owner-bound one is skipped once its owner is gone.
    ListenerToken AddEventHandler(std::string functionName, const Object* owner,
                                  std::function<void(const AnimationEvent&)> handler);
    template <class C> ListenerToken AddEventHandler(std::string functionName, C* obj, void (C::*method)()) {
        return AddEventHandler(std::move(functionName), obj,
                               [obj, method](const AnimationEvent&) { (obj->*method)(); });
    }
    void RemoveEventHandler(ListenerToken token);

    void OnDisable() override;

    // Engine-internal: one update of `deltaTime` seconds (before speed).
    void StepAnimation(float deltaTime);

private:
    struct Param {
        std::string name;
        int type; // AnimatorParameterType
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Handler {
        ListenerToken token;
        std::string name;
        bool bound;
        std::uint32_t slot, generation;
        std::function<void(const AnimationEvent&)> fn;
    };
    void SyncController() const;
    Param* Find(std::string_view name, int typeIfNew, const char* call);
    const Param* FindConst(std::string_view name, const char* call) const;
    void Warn(const std::string& key, const std::string& message) const;
    void Enter(int state, float normalizedTime, float blendSeconds = 0.0f);
    void BindBones() const;
    void ApplyPose(double step);
    void FireEvents(double from, double to, bool includeFrom);
    void Dispatch(const AnimationEvent& e);
    bool TryTransitions();

    AnimatorController* controller_ = nullptr;
    mutable int builtVersion_ = -1;
    mutable std::vector<Param> params_;
    mutable int state_ = -1;
    mutable double time_ = 0; // seconds played in the current state, loops included
    mutable bool fireAtEntry_ = true;
    int stateChanges_ = 0;
    mutable std::vector<std::string> warned_;
    std::vector<Handler> handlers_;

    // One bone some state of the controller poses, in the order of the controller's track paths.
    struct Bone {
        Ref<GameObject> bone; // its transform is what the tracks move
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 fromPosition{0.0f};
        glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    mutable std::vector<Bone> bones_;
    mutable int bonesVersion_ = -1;
    float blendSeconds_ = 0.0f;
    float blendElapsed_ = 0.0f;
};

namespace animation_detail {
const std::vector<Animator*>& AllAnimators();
}

} // namespace engine
