#pragma once

#include "engine/core/Resources.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// A call made when a state's clip reaches `Time` seconds: the method named `Function` on the
// animator's object, with optional arguments.
struct AnimationEventRecord {
    float Time = 0.0f;
    std::string Function;
    std::string String;
    float Float = 0.0f;
    int Int = 0;
    void Fields(AssetFields& f) {
        f.Field("Time", Time);
        f.Field("Function", Function);
        f.Field("String", String);
        f.Field("Float", Float);
        f.Field("Int", Int);
    }
};

// Where a track's bone stands `Time` seconds into the clip: local position and local Euler
// angles in degrees.
struct AnimatorPoseKeyRecord {
    float Time = 0.0f;
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f};
    void Fields(AssetFields& f) {
        f.Field("Time", Time);
        f.Field("Position", Position);
        f.Field("Rotation", Rotation);
    }
};

// A descendant of the animator's object, named by its path ("Hips/Chest/Left Arm"), posed by a
// state: sampled between its keys (positions linearly, rotations by slerp), held before the
// first and after the last. Keys are kept in time order.
struct AnimatorTrackRecord {
    std::string Path;
    std::vector<AnimatorPoseKeyRecord> Keys;
    void Fields(AssetFields& f) {
        f.Field("Path", Path);
        f.Field("Keys", Keys);
    }
    AnimatorTrackRecord& Key(float time, glm::vec3 position, glm::vec3 rotation) {
        Keys.push_back({time, position, rotation});
        return *this;
    }
};

struct AnimatorParameterRecord {
    std::string Name;
    std::string Type = "Trigger"; // "Float", "Int", "Bool", "Trigger"
    float Default = 0.0f;         // bools: non-zero is true
    void Fields(AssetFields& f) {
        f.Field("Name", Name);
        f.Field("Type", Type);
        f.Field("Default", Default);
    }
};

// A state plays one clip of `Length` seconds, `Speed` times as fast, once or looping. Its
// tracks pose bones while it plays; a bone that some state of the controller poses and this one
// does not stands at its rest pose (its local pose when the animator first posed it).
struct AnimatorStateRecord {
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;
    float Speed = 1.0f;
    std::vector<AnimationEventRecord> Events;
    std::vector<AnimatorTrackRecord> Tracks;
    void Fields(AssetFields& f) {
        f.Field("Name", Name);
        f.Field("Length", Length);
        f.Field("Loop", Loop);
        f.Field("Speed", Speed);
        f.Field("Events", Events);
        f.Field("Tracks", Tracks);
    }
    AnimatorTrackRecord& AddTrack(std::string path) {
        Tracks.push_back({std::move(path), {}});
        return Tracks.back();
    }
    AnimatorStateRecord& AddEvent(float time, std::string function) {
        Events.push_back({time, std::move(function), {}, 0.0f, 0});
        return *this;
    }
};

struct AnimatorConditionRecord {
    std::string Parameter;
    std::string Mode = "If"; // "If", "IfNot" (bools and triggers), "Greater", "Less", "Equals", "NotEqual"
    float Threshold = 0.0f;
    void Fields(AssetFields& f) {
        f.Field("Parameter", Parameter);
        f.Field("Mode", Mode);
        f.Field("Threshold", Threshold);
    }
};

// From a state (or "Any": every state) to another when all conditions hold and, with
// HasExitTime, once the state's normalized time reached ExitTime. Triggers used by the
// conditions are consumed when the transition is taken. The new state's pose is blended in over
// Duration seconds, from wherever the bones stood when it was taken (0: at once).
struct AnimatorTransitionRecord {
    std::string From;
    std::string To;
    std::vector<AnimatorConditionRecord> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    bool CanTransitionToSelf = false; // "Any" transitions only
    float Duration = 0.0f;
    void Fields(AssetFields& f) {
        f.Field("From", From);
        f.Field("To", To);
        f.Field("Conditions", Conditions);
        f.Field("HasExitTime", HasExitTime);
        f.Field("ExitTime", ExitTime);
        f.Field("CanTransitionToSelf", CanTransitionToSelf);
        f.Field("Duration", Duration);
    }
    AnimatorTransitionRecord& BlendOver(float seconds) {
        Duration = seconds;
        return *this;
    }
    AnimatorTransitionRecord& When(std::string parameter, std::string mode = "If", float threshold = 0.0f) {
        Conditions.push_back({std::move(parameter), std::move(mode), threshold});
        return *this;
    }
    AnimatorTransitionRecord& AfterExitTime(float normalized = 1.0f) {
        HasExitTime = true;
        ExitTime = normalized;
        return *this;
    }
};

// The states, parameters and transitions an Animator runs, authored as JSON:
//   { "type": "AnimatorController", "DefaultState": "idle",
//     "Parameters": [ { "Name": "attack", "Type": "Trigger" } ],
//     "States": [ { "Name": "idle", "Length": 1, "Loop": true },
//                 { "Name": "attack", "Length": 0.8,
//                   "Events": [ { "Time": 0.3, "Function": "ShowAttackTrigger" } ] } ],
//     "Transitions": [ { "From": "Any", "To": "attack", "Conditions": [ { "Parameter": "attack" } ] },
//                      { "From": "attack", "To": "idle", "HasExitTime": true } ] }
// or built in code with AddParameter / AddState / AddTransition, then Build().
class AnimatorController : public DataAsset {
public:
    std::string DefaultState; // empty: the first state
    std::vector<AnimatorParameterRecord> Parameters;
    std::vector<AnimatorStateRecord> States;
    std::vector<AnimatorTransitionRecord> Transitions;

    static AnimatorController* Create(std::string path);
    AnimatorParameterRecord& AddParameter(std::string name, AnimatorParameterType type,
                                          float defaultValue = 0.0f);
    AnimatorStateRecord& AddState(std::string name, float length, bool loop = false);
    AnimatorTransitionRecord& AddTransition(std::string from, std::string to);
    // Resolves names into the tables the animators run; call after building in code (loading
    // does it). Returns false and logs what is wrong.
    bool Build();

    void Fields(AssetFields& f) override;
    void Validate(AssetFields& f) override;
    void OnLoaded() override { Build(); }

    // ---- resolved tables (engine-internal) ----
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from; // -1: any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
        float duration;
    };
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float defaultValue;
    };
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    // Every track path of every state, each once, in first-seen order.
    const std::vector<std::string>& trackPaths() const { return trackPaths_; }
    // The state's track of the path with that index in trackPaths(), or -1 when it has none.
    int TrackOf(int state, std::size_t path) const {
        return stateTracks_[static_cast<std::size_t>(state)][path];
    }
    // Bumped by every Build, so animators notice a rebuilt controller.
    int version() const { return version_; }

private:
    // Messages for whatever does not resolve; empty when all is well.
    std::vector<std::pair<std::string, std::string>> Check() const;
    std::vector<Parameter> parameters_;
    std::vector<Transition> transitions_;
    std::vector<std::string> trackPaths_;
    std::vector<std::vector<int>> stateTracks_;
    int defaultState_ = -1;
    int version_ = 0;
};

bool ParseParameterType(std::string_view text, AnimatorParameterType& out);
bool ParseConditionMode(std::string_view text, AnimatorConditionMode& out);

// Registers "AnimatorController" with the asset database (safe to call again).
void RegisterAnimationAssetTypes();

} // namespace engine
