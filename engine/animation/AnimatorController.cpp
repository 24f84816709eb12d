/*
 * Turns a controller's authored records, which refer to each other by name, into tables that refer
 * by index, and reports whatever does not resolve. Check walks the records and collects pairs of
 * field and message; Validate passes them to the asset fields, while Build logs them and stops.
 * Only a Build without errors replaces the tables, and it raises version_ last. The Add methods
 * merely append records, so what they add reaches the tables with the next successful Build.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

// Matching is exact and case-sensitive. On an unknown name out is left untouched, so a caller must
// test the result or preset a value.
bool ParseParameterType(std::string_view t, AnimatorParameterType& out) {
    if (t == "Float")
        out = AnimatorParameterType::Float;
    else if (t == "Int")
        out = AnimatorParameterType::Int;
    else if (t == "Bool")
        out = AnimatorParameterType::Bool;
    else if (t == "Trigger")
        out = AnimatorParameterType::Trigger;
    else
        return false;
    return true;
}

bool ParseConditionMode(std::string_view t, AnimatorConditionMode& out) {
    if (t == "If")
        out = AnimatorConditionMode::If;
    else if (t == "IfNot")
        out = AnimatorConditionMode::IfNot;
    else if (t == "Greater")
        out = AnimatorConditionMode::Greater;
    else if (t == "Less")
        out = AnimatorConditionMode::Less;
    else if (t == "Equals")
        out = AnimatorConditionMode::Equals;
    else if (t == "NotEqual")
        out = AnimatorConditionMode::NotEqual;
    else
        return false;
    return true;
}

AnimatorController* AnimatorController::Create(std::string path) {
    return AssetDatabase::Create<AnimatorController>(std::move(path));
}

// The reference points into the vector, so a later AddParameter that grows it leaves the reference
// dangling.
AnimatorParameterRecord& AnimatorController::AddParameter(std::string n, AnimatorParameterType type,
                                                          float def) {
    // Indexed by the enum value, so the order must follow AnimatorParameterType: Bool is 2 and
    // gives "Bool". Keeping the type as text sends coded and loaded parameters through the same
    // parsing.
    static const char* names[] = {"Float", "Int", "Bool", "Trigger"};
    Parameters.push_back({std::move(n), names[static_cast<int>(type)], def});
    return Parameters.back();
}

// Finish adding tracks and events through the returned reference before adding another state,
// which may move the records.
AnimatorStateRecord& AnimatorController::AddState(std::string n, float length, bool loop) {
    AnimatorStateRecord s;
    s.Name = std::move(n);
    s.Length = length;
    s.Loop = loop;
    States.push_back(std::move(s));
    return States.back();
}

// The names are not looked up here, so a transition may be added before the states it joins.
AnimatorTransitionRecord& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransitionRecord t;
    t.From = std::move(from);
    t.To = std::move(to);
    Transitions.push_back(std::move(t));
    return Transitions.back();
}

// Searches the authored States, so it works before any Build. The first of several equal names
// wins, which Check relies on to find duplicates.
int AnimatorController::FindState(std::string_view n) const {
    for (std::size_t i = 0; i < States.size(); ++i)
        if (States[i].Name == n) return static_cast<int>(i);
    return -1;
}

// Unlike FindState, this searches the built table, so it finds nothing until a Build has filled
// it.
int AnimatorController::FindParameter(std::string_view n) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == n) return static_cast<int>(i);
    return -1;
}

std::vector<std::pair<std::string, std::string>> AnimatorController::Check() const {
    std::vector<std::pair<std::string, std::string>> errors;
    // Looks in the authored Parameters because parameters_ may still be empty or hold an earlier
    // build while the check runs.
    auto paramIndex = [&](const std::string& n) {
        for (std::size_t i = 0; i < Parameters.size(); ++i)
            if (Parameters[i].Name == n) return static_cast<int>(i);
        return -1;
    };
    if (States.empty()) errors.emplace_back("States", "a controller needs at least one state");
    for (std::size_t i = 0; i < Parameters.size(); ++i) {
        AnimatorParameterType t;
        const std::string at = "Parameters[" + std::to_string(i) + "]";
        if (Parameters[i].Name.empty()) errors.emplace_back(at + ".Name", "empty parameter name");
        if (!ParseParameterType(Parameters[i].Type, t))
            errors.emplace_back(at + ".Type", "unknown parameter type '" + Parameters[i].Type + "'");
        // A repeated name resolves to its first holder: with "hp" at 0 and 2, entry 2 gets 0 back
        // and is reported, while entry 0 passes.
        if (paramIndex(Parameters[i].Name) != static_cast<int>(i))
            errors.emplace_back(at + ".Name", "parameter '" + Parameters[i].Name + "' named twice");
    }
    for (std::size_t i = 0; i < States.size(); ++i) {
        const std::string at = "States[" + std::to_string(i) + "]";
        if (States[i].Name.empty()) errors.emplace_back(at + ".Name", "empty state name");
        if (FindState(States[i].Name) != static_cast<int>(i))
            errors.emplace_back(at + ".Name", "state '" + States[i].Name + "' named twice");
        // Written as a negation so that a NaN length is reported too, since NaN compares false
        // with everything.
        if (!(States[i].Length > 0.0f)) errors.emplace_back(at + ".Length", "a clip length must be above 0");
        for (std::size_t k = 0; k < States[i].Tracks.size(); ++k) {
            auto& track = States[i].Tracks[k];
            const std::string tat = at + ".Tracks[" + std::to_string(k) + "]";
            if (track.Path.empty()) errors.emplace_back(tat + ".Path", "a track needs the path of its bone");
            if (track.Keys.empty()) errors.emplace_back(tat + ".Keys", "a track needs at least one key");
            // Equal times pass: 0, 0.5, 0.5 is accepted, while 0, 0.5, 0.2 reports Keys[2].
            for (std::size_t j = 1; j < track.Keys.size(); ++j)
                if (track.Keys[j].Time < track.Keys[j - 1].Time)
                    errors.emplace_back(tat + ".Keys[" + std::to_string(j) + "].Time", "keys out of time order");
        }
    }
    if (!DefaultState.empty() && FindState(DefaultState) < 0)
        errors.emplace_back("DefaultState", "no state '" + DefaultState + "'");
    for (std::size_t i = 0; i < Transitions.size(); ++i) {
        auto& t = Transitions[i];
        const std::string at = "Transitions[" + std::to_string(i) + "]";
        // "Any" is special only as a source; as a target it needs a state of that name.
        if (t.From != "Any" && FindState(t.From) < 0)
            errors.emplace_back(at + ".From", "no state '" + t.From + "'");
        if (FindState(t.To) < 0) errors.emplace_back(at + ".To", "no state '" + t.To + "'");
        for (std::size_t c = 0; c < t.Conditions.size(); ++c) {
            auto& cond = t.Conditions[c];
            const std::string cat = at + ".Conditions[" + std::to_string(c) + "]";
            const int p = paramIndex(cond.Parameter);
            AnimatorConditionMode mode;
            if (p < 0) {
                errors.emplace_back(cat + ".Parameter", "no parameter '" + cond.Parameter + "'");
                continue;
            }
            if (!ParseConditionMode(cond.Mode, mode)) {
                errors.emplace_back(cat + ".Mode", "unknown mode '" + cond.Mode + "'");
                continue;
            }
            // If the type text does not parse, it was already reported above, and the condition is
            // judged as if on a trigger.
            AnimatorParameterType type = AnimatorParameterType::Trigger;
            ParseParameterType(Parameters[static_cast<std::size_t>(p)].Type, type);
            const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            const bool flagMode = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
            // Flags take only If and IfNot, numbers only the other four. A Float left on the
            // default mode "If" gives false against true and is reported.
            if (flag != flagMode)
                errors.emplace_back(cat + ".Mode", "mode '" + cond.Mode + "' does not suit parameter '" +
                                                       cond.Parameter + "'");
        }
    }
    return errors;
}

void AnimatorController::Fields(AssetFields& f) {
    f.Field("DefaultState", DefaultState);
    f.Field("Parameters", Parameters);
    f.Field("States", States);
    f.Field("Transitions", Transitions);
}

void AnimatorController::Validate(AssetFields& f) {
    for (auto& [field, message] : Check())
        f.Error(field, message);
}

bool AnimatorController::Build() {
    auto errors = Check();
    // Leaving before the first clear keeps the tables, default state and version of the last good
    // build.
    if (!errors.empty()) {
        for (auto& [field, message] : errors)
            Log::Error("AnimatorController '" + name + "': " + field + ": " + message, this);
        return false;
    }
    parameters_.clear();
    // Must be filled before the transitions, because FindParameter searches this table.
    for (auto& p : Parameters) {
        AnimatorParameterType t = AnimatorParameterType::Trigger;
        ParseParameterType(p.Type, t);
        parameters_.push_back({p.Name, t, p.Default});
    }
    transitions_.clear();
    for (auto& t : Transitions) {
        // Since Check has passed, FindState cannot return -1 here, so -1 stands for "Any" alone. A
        // negative duration becomes 0.
        Transition r{t.From == "Any" ? -1 : FindState(t.From),
                     FindState(t.To),
                     {},
                     t.HasExitTime,
                     t.ExitTime,
                     t.CanTransitionToSelf,
                     std::max(0.0f, t.Duration)};
        for (auto& c : t.Conditions) {
            AnimatorConditionMode mode = AnimatorConditionMode::If;
            ParseConditionMode(c.Mode, mode);
            r.conditions.push_back({FindParameter(c.Parameter), mode, c.Threshold});
        }
        transitions_.push_back(std::move(r));
    }
    trackPaths_.clear();
    // One path list serves all states: if the first tracks A and B and the second B and C, it
    // becomes A, B, C.
    for (auto& st : States)
        for (auto& track : st.Tracks)
            if (std::find(trackPaths_.begin(), trackPaths_.end(), track.Path) == trackPaths_.end())
                trackPaths_.push_back(track.Path);
    // Starting from -1 marks the paths a state lacks. In the example above, the second state's row
    // ends as -1, 0, 1.
    stateTracks_.assign(States.size(), std::vector<int>(trackPaths_.size(), -1));
    for (std::size_t st = 0; st < States.size(); ++st)
        for (std::size_t k = 0; k < States[st].Tracks.size(); ++k) {
            const auto at = std::find(trackPaths_.begin(), trackPaths_.end(), States[st].Tracks[k].Path);
            // The search cannot miss, as every path was collected above. If a state has two tracks
            // with one path, the later index overwrites the earlier.
            stateTracks_[st][static_cast<std::size_t>(at - trackPaths_.begin())] = static_cast<int>(k);
        }
    // Index 0 exists, because Check rejects a controller without states.
    defaultState_ = DefaultState.empty() ? 0 : FindState(DefaultState);
    ++version_;
    return true;
}

void RegisterAnimationAssetTypes() {
    AssetDatabase::RegisterType<AnimatorController>("AnimatorController");
}

} // namespace engine
