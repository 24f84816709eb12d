/*
 * Moves values from a captured start to a given end, one step per frame, with makers for
 * transforms, colours, plain numbers and delayed calls. A maker hands its start reader and value
 * writer, where it needs them, to Tween::Make, which puts a shared Tweener in the module's list
 * and returns a weak TweenRef. After each update the module steps the listed tweens: count time,
 * wait out the delay, capture the start once, write the eased value, run callbacks. The list is
 * what keeps a tween alive between frames. Callbacks may make or kill tweens, so loops that can
 * reach one walk a copy.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Frame deltas and durations are floats: 10 × 0.1 s must reach a 1 s tween's end in the tenth
// frame, not the eleventh.
constexpr double kTimeSlack = 1e-6;

struct TweenModule : EngineModule {
    std::vector<std::shared_ptr<Tweener>> tweens;
    // Set by the first Tween::Make, so the frame loop is given this module once and only if a
    // tween is ever made.
    bool registered = false;

    void OnAfterUpdate() override {
        if (tweens.empty()) return;
        const double scaled = Time::deltaTime();
        const double unscaled = Time::unscaledDeltaTime();
        const auto frame = Time::frameCount();
        // Tweens made by a callback during this pass wait for the next frame.
        auto snapshot = tweens;
        // Drop erases from `tweens` while this loop runs; the copy keeps the iteration valid and
        // holds each tween until the pass is over.
        for (auto& t : snapshot) {
            // A callback of an earlier tween in this pass may have killed this one.
            if (!t->IsActive()) continue;
            // A creation frame ahead of the current one means the frame counter went back. Both
            // cases leave the list without OnComplete or OnKill.
            if (t->OwnerGone() || frame < t->createdFrame()) {
                Drop(t);
                continue;
            }
            if (!t->Step(scaled, unscaled, frame)) Drop(t);
        }
    }

    // Tweens that belong to no live object do not outlive the scene they were made in.
    void OnSceneUnloaded() override {
        std::erase_if(tweens,
                      [](const std::shared_ptr<Tweener>& t) { return !t->IsActive() || t->OwnerGone(); });
    }

    void Drop(const std::shared_ptr<Tweener>& t) { std::erase(tweens, t); }
};

// Built on first use, so a tween can be made before the frame loop knows the module.
TweenModule& Module() {
    static TweenModule m;
    return m;
}

} // namespace

// ---- Tweener ----

Tweener::Tweener(const Object* owner, const void* key, float duration, Capture capture, Apply apply)
    : key_(key), duration_(std::max(0.0f, duration)), capture_(std::move(capture)), apply_(std::move(apply)) {
    // bound_ records that an owner was given. Without it, an owner_ that has become null could not
    // be told from a tween that never had one.
    if (owner) {
        owner_.Reset(const_cast<Object*>(owner));
        bound_ = true;
    }
    createdFrame_ = Time::frameCount();
}

Tweener* Tweener::Inert() {
    static Tweener inert(nullptr, nullptr, 0, nullptr, nullptr);
    inert.inert_ = true;
    inert.onComplete_ = inert.onUpdate_ = inert.onKill_ = nullptr;
    return &inert;
}

Tweener* Tweener::SetEase(Ease ease) {
    if (inert_) return this;
    ease_ = ease;
    useCurve_ = false;
    return this;
}

Tweener* Tweener::SetEase(const AnimationCurve& curve) {
    if (inert_) return this;
    curve_ = curve;
    useCurve_ = true;
    return this;
}

Tweener* Tweener::SetDelay(float seconds) {
    // Ignored once started: the start value is already captured, and a changed delay would shift
    // the played time and make the value jump.
    if (!inert_ && !started_) delay_ = std::max(0.0f, seconds);
    return this;
}

Tweener* Tweener::SetUpdate(bool unscaledTime) {
    if (!inert_) unscaled_ = unscaledTime;
    return this;
}

Tweener* Tweener::SetLoops(int loops, LoopType type) {
    if (inert_) return this;
    // Any negative count becomes -1 (endless) and 0 becomes 1, so -5 loops for ever and 0 plays
    // once.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return this;
}

// Replaces both the key and the owner, so the tween is no longer found under its former key. Null
// leaves it with neither: it then ends by itself, through its handle or by KillAll.
Tweener* Tweener::SetTarget(const Object* target) {
    if (inert_) return this;
    key_ = target;
    owner_.Reset(const_cast<Object*>(target));
    bound_ = target != nullptr;
    return this;
}

Tweener* Tweener::OnComplete(std::function<void()> fn) {
    if (!inert_) onComplete_ = std::move(fn);
    return this;
}

Tweener* Tweener::OnUpdate(std::function<void()> fn) {
    if (!inert_) onUpdate_ = std::move(fn);
    return this;
}

Tweener* Tweener::OnKill(std::function<void()> fn) {
    if (!inert_) onKill_ = std::move(fn);
    return this;
}

bool Tweener::OwnerGone() const {
    // A tween made without an owner is never gone.
    return bound_ && !owner_;
}

template <class F> void Tweener::Guard(const F& fn) {
    if (!fn) return;
    try {
        fn();
    } catch (...) {
        ReportCallbackException("tween callback");
    }
}

float Tweener::Eased(float progress) const {
    if (useCurve_) return progress >= 1.0f ? 1.0f : curve_.Evaluate(progress);
    return EaseValue(ease_, progress);
}

// Captures at most once. Both Step and a completing Kill come through here, so whichever is first
// reads the start value.
void Tweener::EnsureStarted() {
    if (started_) return;
    started_ = true;
    if (capture_) capture_();
}

void Tweener::Finish(bool runComplete) {
    if (ended_) return;
    // Set before the callbacks run, so a Kill from inside one finds the tween inactive and
    // returns; each callback runs at most once. OnComplete comes before OnKill.
    ended_ = true;
    auto self = shared_from_this(); // callbacks may drop the module's reference
    if (runComplete) Guard(onComplete_);
    Guard(onKill_);
}

void Tweener::Kill(bool complete) {
    if (!IsActive()) return;
    // With the owner gone, completing falls back to a plain kill, since writing the end value
    // would touch a dead object.
    if (complete && !OwnerGone()) {
        // A tween killed during its delay has no start value yet, and a Yoyo with an even loop
        // count ends on it.
        EnsureStarted();
        // A loop count of -1 has no end: completing jumps to the end of the current cycle.
        const bool reversed = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
        if (apply_) apply_(reversed ? 0.0f : 1.0f, !reversed);
        Finish(true);
    } else {
        Finish(false);
    }
    Module().Drop(shared_from_this());
}

bool Tweener::Step(double scaledDelta, double unscaledDelta, std::uint64_t frame) {
    if (!IsActive()) return false;
    // A paused tween stays listed but counts no time, neither for its delay nor for its duration.
    if (paused_) return true;
    // A tween made during this frame starts from zero here; one made before counts the frame.
    if (frame != createdFrame_) elapsed_ += unscaled_ ? unscaledDelta : scaledDelta;
    if (elapsed_ + kTimeSlack < delay_) return true;
    // Capture, apply and the callbacks may drop the module's reference; this one keeps the members
    // valid until Step returns.
    auto self = shared_from_this();
    EnsureStarted();
    // The capture may run a caller's getter, which can destroy the owner.
    if (OwnerGone()) return false;
    // Time past the delay counts as motion: with a 0.2 s delay and 0.25 s elapsed, the first value
    // is the one for 0.05 s.
    const double played = std::max(0.0, elapsed_ - delay_);
    bool done = false;
    float progress = 1.0f;
    bool atEnd = true;
    // A zero duration ends at its first step whatever the loop count, and must not reach the
    // division below.
    if (duration_ > 0) {
        const double total = loops_ < 0 ? -1.0 : static_cast<double>(duration_) * loops_;
        if (total >= 0 && played + kTimeSlack >= total) {
            done = true;
            // An even number of Yoyo loops finishes back at the start, so atEnd stays false and
            // the writer is not told to set the end value.
            const bool reversed = loopType_ == LoopType::Yoyo && loops_ % 2 == 0;
            progress = reversed ? 0.0f : 1.0f;
            atEnd = !reversed;
        } else {
            // The whole part is the cycle number, the rest the progress in it. With a 0.5 s
            // duration and 0.7 s played, cycles is 1.4: cycle 1 at 0.4, which Yoyo turns into 0.6
            // because odd cycles run backwards.
            const double cycles = played / duration_;
            const double whole = std::floor(cycles);
            progress = static_cast<float>(cycles - whole);
            if (loopType_ == LoopType::Yoyo && static_cast<long long>(whole) % 2 == 1)
                progress = 1.0f - progress;
            atEnd = false;
        }
    } else {
        done = true;
    }
    if (apply_) apply_(atEnd ? 1.0f : Eased(progress), atEnd);
    // The writer may have killed this tween, and so may OnUpdate below; going on would run
    // callbacks after its end.
    if (!IsActive()) return false;
    Guard(onUpdate_);
    if (!IsActive()) return false;
    if (done) {
        Finish(true);
        return false;
    }
    return true;
}

// ---- TweenRef ----

TweenRef::TweenRef(Tweener* t) {
    if (t && !t->IsActive()) return;
    // Only a weak reference is kept, so holding a handle never prolongs a tween. A null or ended
    // tween gives an empty handle.
    if (t) tween_ = t->weak_from_this();
}

Tweener* TweenRef::operator->() const {
    auto t = tween_.lock();
    // The lock ends with this call, so the raw pointer relies on the module's list. Store the
    // TweenRef, not the pointer.
    return t && t->IsActive() ? t.get() : Tweener::Inert();
}

bool TweenRef::IsActive() const {
    auto t = tween_.lock();
    return t && t->IsActive();
}

void TweenRef::Kill(bool complete) const {
    if (auto t = tween_.lock()) t->Kill(complete);
}

// ---- Tween ----

TweenRef Tween::Make(const Object* owner, const void* key, float duration, Tweener::Capture capture,
                     Tweener::Apply apply) {
    auto& m = Module();
    if (!m.registered) {
        m.registered = true;
        FrameLoop::AddModule(&m);
    }
    auto t = std::make_shared<Tweener>(owner, key, duration, std::move(capture), std::move(apply));
    // This is the owning reference; without it the tween would be freed when Make returns.
    m.tweens.push_back(t);
    return TweenRef(t.get());
}

namespace {

// Transform tweens hold the transform raw: its owner's handle is checked before every touch.
TweenRef TransformVec(Transform* t, const glm::vec3& end, float duration, glm::vec3 (Transform::*get)() const,
                      void (Transform::*set)(const glm::vec3&)) {
    if (!t) return {};
    // Shared by the two lambdas: the first fills it when the delay is over, the second reads it at
    // each step.
    auto start = std::make_shared<glm::vec3>();
    return Tween::Make(
        t->gameObject(), t, duration, [t, start, get] { *start = (t->*get)(); },
        [t, start, end, set](float k, bool atEnd) { (t->*set)(atEnd ? end : *start + (end - *start) * k); });
}

TweenRef TransformRotation(Transform* t, const glm::vec3& endEuler, float duration, RotateMode mode,
                           bool local) {
    if (!t) return {};
    if (mode == RotateMode::FastBeyond360) {
        auto start = std::make_shared<glm::vec3>();
        return Tween::Make(
            t->gameObject(), t, duration,
            [t, start, local] { *start = local ? t->localEulerAngles() : t->eulerAngles(); },
            [t, start, endEuler, local](float k, bool atEnd) {
                // Angles are mixed as plain numbers, so from 350 to 10 the tween passes 180 at
                // half way instead of crossing 360.
                const glm::vec3 e = atEnd ? endEuler : *start + (endEuler - *start) * k;
                if (local)
                    t->SetLocalEulerAngles(e);
                else
                    t->SetEulerAngles(e);
            });
    }
    // glm::slerp takes the shorter arc, so a turn from 0 to 270 degrees about one axis goes 90
    // degrees the other way.
    const glm::quat end = Quat::Euler(endEuler);
    auto start = std::make_shared<glm::quat>();
    return Tween::Make(
        t->gameObject(), t, duration,
        [t, start, local] { *start = local ? t->localRotation() : t->rotation(); },
        [t, start, end, local](float k, bool atEnd) {
            const glm::quat q = atEnd ? end : glm::slerp(*start, end, k);
            if (local)
                t->SetLocalRotation(q);
            else
                t->SetRotation(q);
        });
}

TweenRef TransformQuat(Transform* t, const glm::quat& end, float duration, bool local) {
    if (!t) return {};
    auto start = std::make_shared<glm::quat>();
    return Tween::Make(
        t->gameObject(), t, duration,
        [t, start, local] { *start = local ? t->localRotation() : t->rotation(); },
        [t, start, end, local](float k, bool atEnd) {
            // The end rotation is written as given, free of rounding from the interpolation.
            const glm::quat q = atEnd ? end : glm::slerp(*start, end, k);
            if (local)
                t->SetLocalRotation(q);
            else
                t->SetRotation(q);
        });
}

} // namespace

TweenRef Tween::Move(Transform* t, const glm::vec3& end, float duration) {
    return TransformVec(t, end, duration, &Transform::position, &Transform::SetPosition);
}

TweenRef Tween::LocalMove(Transform* t, const glm::vec3& end, float duration) {
    return TransformVec(t, end, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

TweenRef Tween::Scale(Transform* t, const glm::vec3& end, float duration) {
    return TransformVec(t, end, duration, &Transform::localScale, &Transform::SetLocalScale);
}

TweenRef Tween::Rotate(Transform* t, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return TransformRotation(t, endEuler, duration, mode, false);
}

TweenRef Tween::LocalRotate(Transform* t, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return TransformRotation(t, endEuler, duration, mode, true);
}

TweenRef Tween::RotateQuaternion(Transform* t, const glm::quat& end, float duration) {
    return TransformQuat(t, end, duration, false);
}

TweenRef Tween::LocalRotateQuaternion(Transform* t, const glm::quat& end, float duration) {
    return TransformQuat(t, end, duration, true);
}

TweenRef Tween::FadeColor(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                          float duration, const Object* target) {
    if (!getter || !setter) return {};
    auto start = std::make_shared<float>();
    return Make(
        target, target, duration, [getter, start] { *start = getter().a; },
        [getter, setter, start, endAlpha](float k, bool atEnd) {
            // Read afresh at each step, so changes made elsewhere to the other channels during the
            // fade are kept.
            Color c = getter();
            c.a = atEnd ? endAlpha : *start + (endAlpha - *start) * k;
            setter(c);
        });
}

// The start is fixed by `from`, so there is nothing to capture. With no key, Kill(target) cannot
// reach it unless SetTarget is called.
TweenRef Tween::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) return {};
    return Make(nullptr, nullptr, duration, nullptr,
                [onValue, from, to](float k, bool atEnd) { onValue(atEnd ? to : from + (to - from) * k); });
}

TweenRef Tween::DelayedCall(float delay, std::function<void()> fn) {
    // With zero duration and no writer, the first step past the delay just completes and runs
    // `fn`. A delay of 0 still waits for a tween update; `fn` is never called from here.
    TweenRef r = Make(nullptr, nullptr, 0.0f, nullptr, nullptr);
    r->SetDelay(delay)->SetEase(Ease::Linear)->OnComplete(std::move(fn));
    return r;
}

int Tween::KillKey(const void* key, bool complete) {
    if (!key) return 0;
    int n = 0;
    auto snapshot = Module().tweens;
    for (auto& t : snapshot)
        if (t->IsActive() && t->key() == key) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tween::CountKey(const void* key) {
    if (!key) return 0;
    int n = 0;
    for (auto& t : Module().tweens)
        if (t->IsActive() && !t->OwnerGone() && t->key() == key) ++n;
    return n;
}

int Tween::KillAll(bool complete) {
    int n = 0;
    auto snapshot = Module().tweens;
    for (auto& t : snapshot)
        if (t->IsActive()) {
            t->Kill(complete);
            ++n;
        }
    Module().tweens.clear();
    return n;
}

int Tween::ActiveCount() {
    int n = 0;
    for (auto& t : Module().tweens)
        if (t->IsActive() && !t->OwnerGone()) ++n;
    return n;
}

} // namespace engine
