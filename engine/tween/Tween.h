#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Transform;
class CanvasGroup;
class Graphic;
class SpriteRenderer;

// How a rotation tween turns.
enum class RotateMode {
    Fast,          // the shortest way to the end rotation, never more than half a turn
    FastBeyond360, // the Euler angles move linearly, so 0 → 720 turns twice
};

enum class LoopType { Restart, Yoyo };

// One running tween. Reached through a TweenRef; the chain setters return the tween so they
// can be written one after another:
//   Tween::LocalMove(t, {0, 1, 0}, 0.5f)->SetEase(Ease::OutBack)->SetDelay(0.2f)->OnComplete(fn);
// Timing, in the tween module's update (after routines, before LateUpdate): a tween made during
// a frame starts counting at that frame's update; one made between frames counts that whole next
// frame. Its start value is read when its delay has run out, so a tween queued behind another on
// the same property starts from wherever the first left it. Callbacks run on the main thread
// inside the tween update; an exception from one is logged and the tween goes on.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    using Apply = std::function<void(float eased, bool atEnd)>;
    using Capture = std::function<void()>;
    Tweener(const Object* owner, const void* key, float duration, Capture capture, Apply apply);

    Tweener* SetEase(Ease ease);
    // A curve over [0, 1] in place of the named eases.
    Tweener* SetEase(const AnimationCurve& curve);
    Tweener* SetDelay(float seconds);
    // True: counts unscaled time (runs while the game is paused with timeScale 0).
    Tweener* SetUpdate(bool unscaledTime);
    // -1 loops for ever. Completion comes after the last loop.
    Tweener* SetLoops(int loops, LoopType type = LoopType::Restart);
    // Ties the tween to an object: killed with Kill(target), dropped silently once it is gone.
    Tweener* SetTarget(const Object* target);
    Tweener* OnComplete(std::function<void()> fn);
    Tweener* OnUpdate(std::function<void()> fn);
    // After the tween ends for any reason other than its target going away.
    Tweener* OnKill(std::function<void()> fn);

    // Stops it; with `complete`, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !inert_ && !ended_; }
    bool IsPlaying() const { return IsActive() && !paused_; }
    float Duration() const { return duration_; }
    // Seconds counted so far, the delay included.
    float Elapsed() const { return static_cast<float>(elapsed_); }
    const void* key() const { return key_; }

    // Module internals.
    static Tweener* Inert();
    // Moves the tween on; false once it has ended.
    bool Step(double scaledDelta, double unscaledDelta, std::uint64_t frame);
    bool OwnerGone() const;
    std::uint64_t createdFrame() const { return createdFrame_; }

private:
    float Eased(float progress) const;
    void Finish(bool runComplete);
    void EnsureStarted();
    template <class F> void Guard(const F& fn);

    Ref<Object> owner_;
    bool bound_ = false;
    const void* key_ = nullptr;
    float duration_ = 0;
    float delay_ = 0;
    double elapsed_ = 0;
    Ease ease_ = Ease::Unset;
    bool useCurve_ = false;
    AnimationCurve curve_;
    bool unscaled_ = false;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool started_ = false;
    bool ended_ = false;
    bool paused_ = false;
    bool inert_ = false;
    std::uint64_t createdFrame_ = 0;
    Capture capture_;
    Apply apply_;
    std::function<void()> onComplete_, onUpdate_, onKill_;
};

// A handle to a tween that may have ended: it then reads as inactive, and -> reaches a stand-in
// that ignores every call, so a stored handle is always safe to use.
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(Tweener* t);
    Tweener* operator->() const;
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    void Kill(bool complete = false) const;

private:
    std::weak_ptr<Tweener> tween_;
};

// The tween library. Transform tweens are keyed by the transform (Kill(transform) ends them);
// the others by the object given as their target.
class Tween {
public:
    static TweenRef Move(Transform* t, const glm::vec3& end, float duration);
    static TweenRef LocalMove(Transform* t, const glm::vec3& end, float duration);
    // Euler degrees.
    static TweenRef Rotate(Transform* t, const glm::vec3& endEuler, float duration,
                           RotateMode mode = RotateMode::Fast);
    static TweenRef LocalRotate(Transform* t, const glm::vec3& endEuler, float duration,
                                RotateMode mode = RotateMode::Fast);
    static TweenRef RotateQuaternion(Transform* t, const glm::quat& end, float duration);
    static TweenRef LocalRotateQuaternion(Transform* t, const glm::quat& end, float duration);
    static TweenRef Scale(Transform* t, const glm::vec3& end, float duration);
    static TweenRef Scale(Transform* t, float end, float duration) {
        return Scale(t, glm::vec3(end), duration);
    }

    // Any value through a getter and a setter: float, glm::vec2/3/4, Color.
    static TweenRef To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration, const Object* target = nullptr) {
        return ToValue<float>(std::move(getter), std::move(setter), end, duration, target);
    }
    static TweenRef To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                       glm::vec2 end, float duration, const Object* target = nullptr) {
        return ToValue<glm::vec2>(std::move(getter), std::move(setter), end, duration, target);
    }
    static TweenRef To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       glm::vec3 end, float duration, const Object* target = nullptr) {
        return ToValue<glm::vec3>(std::move(getter), std::move(setter), end, duration, target);
    }
    static TweenRef To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                       glm::vec4 end, float duration, const Object* target = nullptr) {
        return ToValue<glm::vec4>(std::move(getter), std::move(setter), end, duration, target);
    }
    static TweenRef To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                       float duration, const Object* target = nullptr) {
        return ToValue<Color>(std::move(getter), std::move(setter), end, duration, target);
    }
    // The alpha of a colour reached by getter and setter; the other channels are left alone.
    static TweenRef FadeColor(std::function<Color()> getter, std::function<void(Color)> setter,
                              float endAlpha, float duration, const Object* target = nullptr);
    // Fades of what the game shows: a canvas group's alpha, an Image's or a Text's colour alpha
    // (the other channels are left alone), a sprite renderer's alpha. Keyed by the component.
    static TweenRef Fade(CanvasGroup* group, float endAlpha, float duration);
    static TweenRef Fade(Graphic* graphic, float endAlpha, float duration);
    static TweenRef Fade(SpriteRenderer* sprite, float endAlpha, float duration);
    static TweenRef ColorTo(Graphic* graphic, const Color& end, float duration);

    // A value from `from` to `to` handed to `onValue` each update.
    static TweenRef Virtual(float from, float to, float duration, std::function<void(float)> onValue);
    // `fn` after `delay` seconds (scaled unless SetUpdate(true)).
    static TweenRef DelayedCall(float delay, std::function<void()> fn);

    // Ends every tween keyed by `target`; they do not complete unless asked. Returns how many.
    template <class T> static int Kill(const T* target, bool complete = false) {
        return KillKey(Key(target), complete);
    }
    template <class T> static int Complete(const T* target) { return KillKey(Key(target), true); }
    template <class T> static int TweensOf(const T* target) { return CountKey(Key(target)); }
    template <class T> static bool IsTweening(const T* target) { return CountKey(Key(target)) > 0; }
    static int KillAll(bool complete = false);
    static int ActiveCount();

    // The low-level maker behind every helper: `capture` reads the start value (once the delay
    // is over), `apply` writes the value for an eased fraction (exactly the end when atEnd).
    static TweenRef Make(const Object* owner, const void* key, float duration, Tweener::Capture capture,
                         Tweener::Apply apply);

private:
    template <class T> static const void* Key(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(target);
        else
            return target;
    }
    static int KillKey(const void* key, bool complete);
    static int CountKey(const void* key);

    template <class V>
    static TweenRef ToValue(std::function<V()> getter, std::function<void(V)> setter, V end, float duration,
                            const Object* target) {
        if (!getter || !setter) return {};
        auto start = std::make_shared<V>();
        return Make(
            target, target, duration, [getter, start] { *start = getter(); },
            [setter, start, end](float k, bool atEnd) { setter(atEnd ? end : *start + (end - *start) * k); });
    }
};

} // namespace engine
