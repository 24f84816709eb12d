/*
 * Runs animator controllers: it holds each animator's own parameter values and clock, fires clip
 * events, takes transitions and poses bones. One module, hooked into the frame loop by the first
 * Animator, steps the living animators after the update. Within a step the order is clock, events,
 * transitions, pose, so a parameter set by an event handler can cause a transition in the same
 * frame. States are entered through Enter, which restarts the clock and the blend. The controller
 * carries a version number, and animators compare it on use to notice that it was rebuilt.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A static inside the function exists from the first call on, so an Animator can register itself
// however early it is constructed. The pointers are not owned: the constructor adds them and the
// destructor takes them out.
std::vector<Animator*>& Registry() {
    static std::vector<Animator*> all;
    return all;
}

struct AnimationModule : EngineModule {
    bool registered = false;
    void OnAfterUpdate() override {
        // Animators made by an event handler this pass wait for the next frame.
        auto snapshot = Registry();
        // Event handlers may destroy animators or make new ones while this loop runs. Walking the
        // registry itself would then go wrong, and a raw pointer could dangle; a Ref to a
        // destroyed animator gives null and is skipped.
        std::vector<Ref<Animator>> refs(snapshot.begin(), snapshot.end());
        const float scaled = Time::deltaTime();
        const float unscaled = Time::unscaledDeltaTime();
        for (auto& r : refs) {
            Animator* a = r.Get();
            if (!a || !a->HasAwoken() || a->IsDestroyRequested() || !a->isActiveAndEnabled()) continue;
            try {
                a->StepAnimation(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
            } catch (...) {
                // Caught per animator, so one that throws does not keep the rest from being
                // stepped this frame.
                ReportCallbackException("Animator");
            }
        }
    }
};

AnimationModule& Module() {
    static AnimationModule m;
    return m;
}

// Clip times and frame deltas are floats: an event at 0.3 s is due in the frame that reaches
// 3 × 0.1 s, whatever the rounding.
constexpr double kTimeSlack = 1e-6;

// The parameter kinds as plain integers, the form in which Param stores its type.
constexpr int kTrigger = static_cast<int>(AnimatorParameterType::Trigger);
constexpr int kBool = static_cast<int>(AnimatorParameterType::Bool);
constexpr int kFloat = static_cast<int>(AnimatorParameterType::Float);
constexpr int kInt = static_cast<int>(AnimatorParameterType::Int);

} // namespace

// Hands out the live list, not a copy: constructing or destroying an Animator while walking it
// invalidates the walk.
const std::vector<Animator*>& animation_detail::AllAnimators() {
    return Registry();
}

Animator::Animator() {
    Registry().push_back(this);
    auto& m = Module();
    // The flag keeps the module from being added again by each further Animator, which would step
    // everything several times a frame.
    if (!m.registered) {
        m.registered = true;
        FrameLoop::AddModule(&m);
    }
}

Animator::~Animator() {
    std::erase(Registry(), this);
}

void Animator::SetController(AnimatorController* controller) {
    controller_ = controller;
    // Two controllers can carry the same version number, so the old one is forgotten here;
    // otherwise SyncController could take the new controller for the one already in use and keep
    // no parameters at all.
    builtVersion_ = -1;
    params_.clear();
    state_ = -1;
    SyncController();
}

// Brings parameters and state in line with the controller, and returns early when the version is
// unchanged. It is const because the getters call it too. A new version discards the values the
// game has set and starts again in the default state.
void Animator::SyncController() const {
    if (!controller_) return;
    // Version 0 is taken to mean that the controller was never built, so the first animator to use
    // it builds it.
    if (controller_->version() == 0) controller_->Build();
    if (builtVersion_ == controller_->version()) return;
    builtVersion_ = controller_->version();
    params_.clear();
    for (auto& p : controller_->parameters()) {
        Param q;
        q.name = p.name;
        q.type = static_cast<int>(p.type);
        q.f = p.defaultValue;
        // The one float default fills both number fields: 2.6 is kept as 2.6 for a Float and
        // rounded to 3 for an Int.
        q.i = static_cast<int>(std::lround(p.defaultValue));
        // Only a Bool takes its default; a Trigger starts unset whatever the asset says.
        q.b = p.type == AnimatorParameterType::Bool && p.defaultValue != 0.0f;
        params_.push_back(std::move(q));
    }
    const_cast<Animator*>(this)->Enter(controller_->defaultState(), 0.0f);
}

// Goes back to the default parameters and state by forcing a sync. With no controller it drops the
// values the game had stored.
void Animator::Rebind() {
    builtVersion_ = -1;
    if (controller_) {
        SyncController();
    } else {
        params_.clear();
        state_ = -1;
    }
}

// Warns once per key for the life of this animator, since these calls are often made every frame.
// The prefix in the key ("p:", "s:", "e:", "t:") keeps a state and a parameter of the same name
// from silencing each other.
void Animator::Warn(const std::string& key, const std::string& message) const {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning(message, this);
}

// The pointer leads into params_, so use it at once: a later sync or a newly added parameter can
// move the storage.
Animator::Param* Animator::Find(std::string_view n, int typeIfNew, const char* call) {
    SyncController();
    for (auto& p : params_)
        if (p.name == n) return &p;
    if (!controller_) {
        // Nothing to check against: keep what the game sets.
        Param p;
        p.name = std::string(n);
        p.type = typeIfNew;
        params_.push_back(std::move(p));
        return &params_.back();
    }
    Warn("p:" + std::string(n), std::string("Animator.") + call + ": parameter '" + std::string(n) +
                                    "' does not exist on '" +
                                    (gameObject() ? gameObject()->name : std::string()) + "'");
    return nullptr;
}

// The reading counterpart of Find: it never adds a parameter, and with no controller a missing one
// is silent, so the getters fall back to false or 0.
const Animator::Param* Animator::FindConst(std::string_view n, const char* call) const {
    SyncController();
    for (auto& p : params_)
        if (p.name == n) return &p;
    if (controller_)
        Warn("p:" + std::string(n), std::string("Animator.") + call + ": parameter '" + std::string(n) +
                                        "' does not exist on '" +
                                        (gameObject() ? gameObject()->name : std::string()) + "'");
    return nullptr;
}

void Animator::SetTrigger(std::string_view n) {
    // Stays set until a transition that tests it is taken or ResetTrigger is called; it does not
    // lapse at the end of the frame.
    if (Param* p = Find(n, kTrigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (Param* p = Find(n, kTrigger, "ResetTrigger")) p->b = false;
}
bool Animator::GetTrigger(std::string_view n) const {
    const Param* p = FindConst(n, "GetTrigger");
    return p && p->b;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (Param* p = Find(n, kBool, "SetBool")) p->b = v;
}
bool Animator::GetBool(std::string_view n) const {
    const Param* p = FindConst(n, "GetBool");
    return p && p->b;
}
void Animator::SetFloat(std::string_view n, float v) {
    // A parameter has separate float, integer and flag fields and the setters do not compare
    // types, so use the one that fits. Transitions read the float field of a Float and the integer
    // field of an Int.
    if (Param* p = Find(n, kFloat, "SetFloat")) p->f = v;
}
float Animator::GetFloat(std::string_view n) const {
    const Param* p = FindConst(n, "GetFloat");
    return p ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (Param* p = Find(n, kInt, "SetInteger")) p->i = v;
}
int Animator::GetInteger(std::string_view n) const {
    const Param* p = FindConst(n, "GetInteger");
    return p ? p->i : 0;
}
bool Animator::HasParameter(std::string_view n) const {
    SyncController();
    for (auto& p : params_)
        if (p.name == n) return true;
    return false;
}

bool Animator::HasState(std::string_view n) const {
    return controller_ && controller_->FindState(n) >= 0;
}

// Cuts to the state without a blend, even if it is already playing. An unknown name warns and
// leaves the current state running. A negative start is raised to 0, while one above 1 is kept:
// 1.25 in a 2 second state starts the clock at 2.5.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    (void)layer;
    SyncController();
    const int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Warn("s:" + std::string(stateName), "Animator.Play: no state '" + std::string(stateName) + "' on '" +
                                                (gameObject() ? gameObject()->name : std::string()) + "'");
        return;
    }
    Enter(s, std::max(0.0f, normalizedTime));
}

void Animator::Enter(int state, float normalizedTime, float blendSeconds) {
    // The blend starts from the bones as they stand now, partly blended or not.
    for (auto& b : bones_)
        if (GameObject* g = b.bone.Get()) {
            Transform* t = g->transform();
            b.fromPosition = t->localPosition();
            b.fromRotation = t->localRotation();
        }
    blendSeconds_ = blendSeconds;
    blendElapsed_ = 0.0f;
    state_ = state;
    time_ = 0;
    if (state >= 0 && controller_)
        time_ = normalizedTime * controller_->States[static_cast<std::size_t>(state)].Length;
    // The next step then includes events lying exactly at the starting time, such as one at 0,
    // which the usual test would take for already played.
    fireAtEntry_ = true;
    ++stateChanges_;
}

std::string Animator::GetCurrentStateName() const {
    SyncController();
    if (!controller_ || state_ < 0) return {};
    return controller_->States[static_cast<std::size_t>(state_)].Name;
}

// Counts loops and does not wrap: 5 seconds into a 2 second clip gives 2.5. A clip that does not
// loop also runs on past 1, since only its pose and events stop at the end.
float Animator::GetNormalizedTime() const {
    SyncController();
    if (!controller_ || state_ < 0) return 0.0f;
    return static_cast<float>(time_ / controller_->States[static_cast<std::size_t>(state_)].Length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    (void)layer;
    AnimatorStateInfo info;
    SyncController();
    if (!controller_ || state_ < 0) return info;
    auto& s = controller_->States[static_cast<std::size_t>(state_)];
    info.name = s.Name;
    info.length = s.Length;
    info.loop = s.Loop;
    info.normalizedTime = static_cast<float>(time_ / s.Length);
    return info;
}

// Tokens come from one counter shared by all animators. The owner is remembered by slot and
// generation, so the handler falls silent once the owner is gone, even if its slot is used again;
// with a null owner it stays until removed.
ListenerToken Animator::AddEventHandler(std::string functionName, const Object* owner,
                                        std::function<void(const AnimationEvent&)> handler) {
    static ListenerToken next = 1;
    Handler h{next++,
              std::move(functionName),
              owner != nullptr,
              owner ? owner->HandleSlot() : 0u,
              owner ? owner->HandleGeneration() : 0u,
              std::move(handler)};
    handlers_.push_back(std::move(h));
    return handlers_.back().token;
}

void Animator::RemoveEventHandler(ListenerToken token) {
    std::erase_if(handlers_, [token](const Handler& h) { return h.token == token; });
}

void Animator::OnDisable() {
    // Unless told to keep its state, a disabled animator loses its parameter values and starts
    // from the default state when it is enabled again.
    if (!keepAnimatorStateOnDisable) Rebind();
}

// Offers the event to handlers registered under its function name, then to each component on this
// object that implements AnimationEventReceiver, whatever the name. Since the handlers are copied,
// one removed during the event still hears it and one added does not.
void Animator::Dispatch(const AnimationEvent& e) {
    bool received = false;
    auto handlers = handlers_; // a handler may add or remove handlers
    for (auto& h : handlers) {
        if (h.name != e.functionName || !h.fn) continue;
        if (h.bound && !ObjectTable::Alive(h.slot, h.generation)) continue;
        received = true;
        try {
            h.fn(e);
        } catch (...) {
            ReportCallbackException("animation event");
        }
    }
    if (GameObject* go = gameObject()) {
        // Collected before the first call because a receiver may add or destroy components, which
        // would upset a walk over the object's own list.
        std::vector<Ref<Component>> receivers;
        for (auto& c : go->components())
            if (dynamic_cast<AnimationEventReceiver*>(c.get()) && !c->IsDestroyRequested())
                receivers.emplace_back(c.get());
        for (auto& r : receivers) {
            Component* c = r.Get();
            if (!c) continue;
            // Set before the call, so a receiver that throws still counts and no second warning
            // claims that nobody listened.
            received = true;
            try {
                dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(e);
            } catch (...) {
                ReportCallbackException("animation event");
            }
        }
    }
    if (!received)
        Warn("e:" + e.functionName, "AnimationEvent '" + e.functionName + "' on state '" + e.stateName +
                                        "' of '" + (gameObject() ? gameObject()->name : std::string()) +
                                        "' has no receiver");
}

// Fires what falls after `from` and up to `to`, across loops. With a 1 second loop and an event at
// 0.25, going from 0.9 to 2.3 looks at loops 0 to 2 and fires at 1.25 and 2.25.
void Animator::FireEvents(double from, double to, bool includeFrom) {
    auto& s = controller_->States[static_cast<std::size_t>(state_)];
    // Once a clip that does not loop has run past its end, `to` is held at the length while `from`
    // lies beyond it, so nothing fires again.
    if (s.Events.empty() || to < from) return;
    const double len = s.Length;
    struct Due {
        double at;
        std::size_t index;
    };
    std::vector<Due> due;
    const long long firstLoop = s.Loop ? static_cast<long long>(std::floor(from / len)) : 0;
    // The slack also lets an event at 0 of the next loop fire when the clock stops a rounding
    // error short of the boundary. The next step adds the same slack to `from`, so it does not
    // fire twice.
    const long long lastLoop = s.Loop ? static_cast<long long>(std::floor((to + kTimeSlack) / len)) : 0;
    for (long long k = firstLoop; k <= lastLoop; ++k)
        for (std::size_t i = 0; i < s.Events.size(); ++i) {
            // An event authored past the end is pulled in to the last instant: 1.4 in a 1 second
            // clip is due at 1.0.
            const double at = k * len + std::clamp(static_cast<double>(s.Events[i].Time), 0.0, len);
            // Up to `from` was played by the last update (and its events fired), unless the state
            // was just entered.
            const bool fresh = includeFrom ? at + kTimeSlack >= from : at > from + kTimeSlack;
            if (fresh && at <= to + kTimeSlack) due.push_back({at, i});
        }
    // Events need not be authored in order of time. The stable sort keeps those due at the same
    // instant in the order they were collected, by loop and then by position.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    // A counter is compared and not the state's index, so a handler that plays the same state
    // again also ends this list.
    const int changes = stateChanges_;
    const std::string stateName = s.Name;
    for (auto& d : due) {
        if (stateChanges_ != changes) return; // a handler switched state: the rest of this clip is not played
        const auto& rec = controller_->States[static_cast<std::size_t>(state_)].Events[d.index];
        AnimationEvent e{rec.Function, rec.Time, rec.String, rec.Float, rec.Int, stateName};
        Dispatch(e);
    }
}

// Takes at most one transition per call, the first whose exit time and conditions all hold. One
// without conditions passes on its exit time alone.
bool Animator::TryTransitions() {
    const auto& all = controller_->transitions();
    const double len = controller_->States[static_cast<std::size_t>(state_)].Length;
    const float normalized = static_cast<float>(time_ / len);
    // "Any state" transitions first, then the current state's, each in authored order.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& t : all) {
            if (pass == 0 ? t.from != -1 : t.from != state_) continue;
            // Otherwise an "any state" transition whose condition stays true would enter its own
            // target again on every step and hold it at the start.
            if (t.from == -1 && t.to == state_ && !t.canTransitionToSelf) continue;
            // The time is not wrapped, so an exit time of 0.75 on a looping state is met from
            // three quarters of the first loop onwards, not just once in each loop.
            if (t.hasExitTime && normalized + kTimeSlack < t.exitTime) continue;
            bool ok = true;
            for (auto& c : t.conditions) {
                // Conditions refer to parameters by index, which works because SyncController
                // copies them in the controller's order; keep that order.
                const Param& p = params_[static_cast<std::size_t>(c.parameter)];
                float value = p.type == kFloat ? p.f : static_cast<float>(p.i);
                switch (c.mode) {
                case AnimatorConditionMode::If:
                    ok = p.b;
                    break;
                case AnimatorConditionMode::IfNot:
                    ok = !p.b;
                    break;
                case AnimatorConditionMode::Greater:
                    ok = value > c.threshold;
                    break;
                case AnimatorConditionMode::Less:
                    ok = value < c.threshold;
                    break;
                case AnimatorConditionMode::Equals:
                    ok = value == c.threshold;
                    break;
                case AnimatorConditionMode::NotEqual:
                    ok = value != c.threshold;
                    break;
                }
                if (!ok) break;
            }
            if (!ok) continue;
            // Triggers are used up only by the transition that is taken. One still waiting for an
            // exit time or another condition leaves its trigger set for a later step.
            for (auto& c : t.conditions) {
                Param& p = params_[static_cast<std::size_t>(c.parameter)];
                if (p.type == kTrigger) p.b = false;
            }
            Enter(t.to, 0.0f, t.duration);
            return true;
        }
    }
    return false;
}

void Animator::StepAnimation(float deltaTime) {
    SyncController();
    if (!controller_ || state_ < 0) return;
    auto& s = controller_->States[static_cast<std::size_t>(state_)];
    // A negative speed gives a step of 0, so the clip stands still and never runs backwards.
    const double step = std::max(0.0, static_cast<double>(deltaTime) * speed * s.Speed);
    const double from = time_;
    time_ += step;
    const bool includeFrom = fireAtEntry_;
    // Cleared before the events fire, so that a handler which calls Play can set it again for the
    // new state's first step.
    fireAtEntry_ = false;
    // A clip that does not loop holds its last pose; its events lie within its length.
    FireEvents(from, s.Loop ? time_ : std::min(time_, static_cast<double>(s.Length)), includeFrom);
    // A state entered in this update poses its first instant: its blend has not begun.
    const bool entered = controller_ && state_ >= 0 && TryTransitions();
    // Checked again because event handlers may have changed the controller or the state since the
    // top of this function.
    if (controller_ && state_ >= 0) ApplyPose(entered ? 0.0 : step);
}

// Looks up the bones in the order of the controller's track paths and notes how they stand now as
// their rest pose, so this should happen before something else has moved them.
void Animator::BindBones() const {
    bonesVersion_ = controller_->version();
    bones_.clear();
    for (auto& path : controller_->trackPaths()) {
        Bone b;
        Transform* t = gameObject() ? transform()->Find(path) : nullptr;
        if (t) {
            b.bone = t->gameObject();
            b.restPosition = b.fromPosition = t->localPosition();
            b.restRotation = b.fromRotation = t->localRotation();
        } else {
            Warn("t:" + path, "Animator: no bone '" + path + "' under '" +
                                  (gameObject() ? gameObject()->name : std::string()) + "'");
        }
        // A bone that was not found still gets an empty entry: ApplyPose uses the position in this
        // list to ask for the track, and a gap would shift every later bone.
        bones_.push_back(std::move(b));
    }
}

namespace {

// The track's pose at `time` seconds, held outside its keys.
void Sample(const AnimatorTrackRecord& track, double time, glm::vec3& position, glm::quat& rotation) {
    const auto& keys = track.Keys;
    // Finds the first key at or after the time, which needs the keys in ascending order. Before
    // the first key or after the last, the nearest one is used unchanged, so a track needs at
    // least one key.
    std::size_t next = 0;
    while (next < keys.size() && keys[next].Time < time) ++next;
    if (next == 0 || next == keys.size()) {
        const auto& k = keys[next == 0 ? 0 : keys.size() - 1];
        position = k.Position;
        rotation = Quat::Euler(k.Rotation);
        return;
    }
    const auto& a = keys[next - 1];
    const auto& b = keys[next];
    const float span = b.Time - a.Time;
    // With keys at 1 and 3 seconds, a time of 1.5 gives 0.5 / 2 = 0.25, a quarter of the way to
    // the second key.
    const float w = span > 0.0f ? static_cast<float>((time - a.Time) / span) : 1.0f;
    position = glm::mix(a.Position, b.Position, w);
    rotation = glm::slerp(Quat::Euler(a.Rotation), Quat::Euler(b.Rotation), w);
}

} // namespace

void Animator::ApplyPose(double step) {
    // A controller without tracks still runs states and events, but leaves the transforms alone.
    if (controller_->trackPaths().empty()) return;
    if (bonesVersion_ != controller_->version()) BindBones();
    const auto& s = controller_->States[static_cast<std::size_t>(state_)];
    // At 5 seconds, a 2 second clip samples 1 second if it loops and holds 2 if it does not.
    const double clipTime = s.Loop ? std::fmod(time_, static_cast<double>(s.Length))
                                   : std::min(time_, static_cast<double>(s.Length));
    blendElapsed_ += static_cast<float>(step);
    // With a blend of 0.4 seconds, 0.1 elapsed gives a weight of 0.25 for the new state; without a
    // blend the weight is 1 at once.
    const float w = blendSeconds_ > 0.0f ? std::min(1.0f, blendElapsed_ / blendSeconds_) : 1.0f;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        GameObject* g = b.bone.Get();
        if (!g) continue;
        Transform* t = g->transform();
        // Starts from the rest pose, so a bone the current state has no track for returns there
        // instead of keeping what the previous state left.
        glm::vec3 position = b.restPosition;
        glm::quat rotation = b.restRotation;
        if (const int track = controller_->TrackOf(state_, i); track >= 0)
            Sample(s.Tracks[static_cast<std::size_t>(track)], clipTime, position, rotation);
        // The blend runs from the pose captured in Enter, which stands still; the previous clip is
        // not played on underneath.
        if (w < 1.0f) {
            position = glm::mix(b.fromPosition, position, w);
            rotation = glm::slerp(b.fromRotation, rotation, w);
        }
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
    }
}

} // namespace engine
