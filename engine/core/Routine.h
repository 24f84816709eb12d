#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;

// Something that completes over later frames (a scene load). A routine can wait for it.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // Called once, on the main thread, when the operation completes.
    std::function<void(AsyncOperation&)> completed;

    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        if (completed) completed(*this);
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, UnscaledSeconds, Condition, Operation };
    Kind kind = Kind::NextFrame;
    std::uint64_t sinceFrame = 0;
    double until = 0;
    std::function<bool()> condition; // true = resume
    std::shared_ptr<AsyncOperation> operation;
};

// The return type of a routine: a member coroutine of a component, started with
// Component::StartRoutine. Starting runs it synchronously up to its first wait; after that the
// frame loop resumes it once its wait is over (never in the frame it suspended in). It ends
// when its object is deactivated or destroyed, but not when only its component is disabled.
// Write routines as member functions or take arguments by value: a capturing lambda's
// captures die with the lambda, before the routine resumes.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
} // namespace detail

// co_await WaitForNextFrame();  (also what waiting 0 seconds does)
detail::WaitAwaiter WaitForNextFrame();
// Resumes at the first frame where the scaled time waited is at least `seconds`.
detail::WaitAwaiter WaitForSeconds(float seconds);
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Checked once per frame from the next frame on.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);

// The scheduler behind routines and scheduled calls. Frame loop and Component only.
class Routines {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component* owner);
    static bool IsRunning(RoutineHandle handle);
    static void ResumeDue();
    static std::size_t Count();

    static void Schedule(Component* owner, std::function<void()> call, float delaySeconds);
    static void CancelScheduled(const Component* owner);
    static void RunDueScheduled();

    static void Clear();
};

} // namespace engine
