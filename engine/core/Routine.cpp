/*
 * Runs coroutines and delayed calls for components out of one shared state. A co_await moves its
 * RoutineWait into the coroutine's promise, and ResumeDue later tests that wait and resumes the
 * handle. Resumed code may start, stop or schedule more work, so entries are first marked dead or
 * cancelled and erased afterwards. Two counters on the owner mirror its live entries in these
 * lists. They must stay in step, because StopAll and CancelScheduled return at once when they read
 * zero.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
// The scheduler's tally on each component of what it still owns there.
struct RoutineBook {
    static std::uint32_t& Routines(const Component* c) { return c->routineCount_; }
    static std::uint32_t& Scheduled(const Component* c) { return c->scheduledCount_; }
};

void WaitAwaiter::await_suspend(Routine::Handle h) {
    // The frame is stamped at suspension, not when the awaiter is built, because Due compares it
    // with the current frame.
    wait.sinceFrame = Time::frameCount();
    h.promise().wait = std::move(wait);
}
} // namespace detail

static RoutineWait MakeWait(RoutineWait::Kind kind) {
    RoutineWait w;
    w.kind = kind;
    return w;
}

detail::WaitAwaiter WaitForNextFrame() { return {MakeWait(RoutineWait::Kind::NextFrame)}; }

detail::WaitAwaiter WaitForSeconds(float seconds) {
    RoutineWait w = MakeWait(RoutineWait::Kind::ScaledSeconds);
    // A deadline, not a countdown: at time 10.0 a wait of 2.5 seconds stores 12.5. Zero or
    // negative seconds come due on the next frame, since Due checks the frame first.
    w.until = Time::timeAsDouble() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    RoutineWait w = MakeWait(RoutineWait::Kind::UnscaledSeconds);
    w.until = Time::unscaledTimeAsDouble() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait w = MakeWait(RoutineWait::Kind::Condition);
    w.condition = std::move(condition);
    return {std::move(w)};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    // Negating the condition here lets Due handle both directions with a single kind.
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
    RoutineWait w = MakeWait(RoutineWait::Kind::Operation);
    w.operation = std::move(operation);
    return {std::move(w)};
}

namespace {

// Time sums of float deltas drift by a few ulps; a wait of N seconds must not slip a frame.
constexpr double kTimeEpsilon = 1e-5;

// One started routine. It is held by unique_ptr so its address stays the same when the vector
// grows during a resume; Start and ResumeDue keep raw pointers to it.
struct Entry {
    std::uint64_t id;
    Ref<Component> owner;
    // Used only to compare identity in StopAll, and not dereferenced.
    const Component* ownerRaw;
    Routine::Handle handle;
    bool running = false;
    bool stopRequested = false;
    bool dead = false;
};

struct Scheduled {
    Ref<Component> owner;
    const Component* ownerRaw;
    std::function<void()> call;
    double at;
    // Also set once the call has been taken up to run, so it means "finished with" as well as
    // "called off".
    bool cancelled = false;
};

struct State {
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
    // A depth rather than a flag, because a routine's step can call Start, which runs another step
    // inside it.
    int iterating = 0;
    std::vector<std::unique_ptr<Scheduled>> scheduled;
    int runningScheduled = 0;
};

State& S() {
    static State s;
    return s;
}

void Kill(Entry& e) {
    if (e.dead) return;
    if (e.running) {
        e.stopRequested = true; // the current step finishes first
        return;
    }
    // Marked dead before the frame is destroyed: the destructors of the coroutine's locals run in
    // destroy() and may come back here.
    e.dead = true;
    if (Component* owner = e.owner.Get()) --detail::RoutineBook::Routines(owner);
    if (e.handle) e.handle.destroy();
    e.handle = {};
}

void Compact() {
    auto& s = S();
    // A pass up the stack still holds raw pointers to entries, so erasing waits for the outermost
    // one.
    if (s.iterating) return;
    std::erase_if(s.entries, [](auto& e) { return e->dead; });
}

void Resume(Entry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    // The promise can still be read after the routine has finished, because final_suspend suspends
    // and leaves the frame alive until Kill destroys it.
    auto& p = e.handle.promise();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (...) {
            ReportCallbackException("routine");
        }
        p.error = nullptr;
        e.stopRequested = true;
    }
    // Kill only noted the request if the routine was stopped during its own step. With running now
    // false, this second Kill really destroys the frame.
    if (e.handle.done() || e.stopRequested) {
        e.stopRequested = false;
        Kill(e);
    }
}

bool Due(const RoutineWait& w) {
    // A routine suspended in frame 7 is first considered in frame 8, whatever it waits for, so a
    // condition is not polled in the frame that set it.
    if (Time::frameCount() <= w.sinceFrame) return false;
    switch (w.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    // With a deadline of 12.5, a clock of 12.499995 already counts: adding 0.00001 gives
    // 12.500005.
    case RoutineWait::Kind::ScaledSeconds: return Time::timeAsDouble() + kTimeEpsilon >= w.until;
    case RoutineWait::Kind::UnscaledSeconds: return Time::unscaledTimeAsDouble() + kTimeEpsilon >= w.until;
    case RoutineWait::Kind::Condition: {
        try {
            return !w.condition || w.condition();
        } catch (...) {
            ReportCallbackException("routine wait condition");
            // A condition that throws counts as met, so the routine goes on instead of reporting
            // the same error every frame.
            return true;
        }
    }
    case RoutineWait::Kind::Operation: return !w.operation || w.operation->isDone();
    }
    return true;
}

} // namespace

// Takes the coroutine over from the Routine and runs it up to its first wait before returning. An
// empty Routine gives the invalid handle, id 0, which nextId never hands out as it starts at 1.
RoutineHandle Routines::Start(Component* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    auto& s = S();
    auto e = std::make_unique<Entry>();
    e->id = s.nextId++;
    e->owner = Ref<Component>(owner);
    e->ownerRaw = owner;
    e->handle = h;
    if (owner) ++detail::RoutineBook::Routines(owner);
    Entry* raw = e.get();
    s.entries.push_back(std::move(e));
    ++s.iterating; // keep `raw` alive while it runs its first step
    Resume(*raw);
    --s.iterating;
    // The id is read before Compact, which may free the entry if the first step ended the routine.
    // The handle is then still valid(), but IsRunning returns false for it.
    RoutineHandle result{raw->id};
    Compact();
    return result;
}

void Routines::Stop(RoutineHandle handle) {
    if (!handle.valid()) return;
    for (auto& e : S().entries)
        if (e->id == handle.id) {
            Kill(*e);
            break;
        }
    Compact();
}

void Routines::StopAll(const Component* owner) {
    // The counter spares a walk over all entries for components that own no routine, which matters
    // as World::Unregister calls this for each component.
    if (!owner || !detail::RoutineBook::Routines(owner)) return;
    for (auto& e : S().entries)
        if (e->ownerRaw == owner) Kill(*e);
    Compact();
}

bool Routines::IsRunning(RoutineHandle handle) {
    // A routine told to stop in the middle of its step still counts as running until that step
    // ends.
    for (auto& e : S().entries)
        if (e->id == handle.id) return !e->dead;
    return false;
}

std::size_t Routines::Count() {
    std::size_t n = 0;
    for (auto& e : S().entries) n += !e->dead;
    return n;
}

void Routines::ResumeDue() {
    auto& s = S();
    ++s.iterating;
    // Routines started during this pass are not in the snapshot and wait for the next one. The
    // pointers hold because iterating keeps Compact from erasing.
    std::vector<Entry*> snapshot;
    snapshot.reserve(s.entries.size());
    for (auto& e : s.entries) snapshot.push_back(e.get());
    for (Entry* e : snapshot) {
        if (e->dead || e->running) continue;
        Component* owner = e->owner.Get();
        // An inactive object ends the routine for good rather than pausing it. An entry without an
        // owner also ends here, so it gets no further than its first step.
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            Kill(*e);
            continue;
        }
        if (!Due(e->handle.promise().wait)) continue;
        Resume(*e);
    }
    --s.iterating;
    Compact();
}

void Routines::Schedule(Component* owner, std::function<void()> call, float delaySeconds) {
    auto sc = std::make_unique<Scheduled>();
    sc->owner = Ref<Component>(owner);
    sc->ownerRaw = owner;
    sc->call = std::move(call);
    // A negative delay is treated as zero, which means the next RunDueScheduled pass.
    sc->at = Time::timeAsDouble() + std::max(0.0f, delaySeconds);
    if (owner) ++detail::RoutineBook::Scheduled(owner);
    S().scheduled.push_back(std::move(sc));
}

void Routines::CancelScheduled(const Component* owner) {
    if (!owner || !detail::RoutineBook::Scheduled(owner)) return;
    auto& s = S();
    for (auto& sc : s.scheduled)
        if (sc->ownerRaw == owner && !sc->cancelled) {
            sc->cancelled = true;
            --detail::RoutineBook::Scheduled(owner);
        }
    // During a RunDueScheduled pass the entries stay in place, since its snapshot points at them;
    // that pass erases them when it ends.
    if (!s.runningScheduled) std::erase_if(s.scheduled, [](auto& sc) { return sc->cancelled; });
}

void Routines::RunDueScheduled() {
    auto& s = S();
    if (s.scheduled.empty()) return;
    ++s.runningScheduled;
    std::vector<Scheduled*> snapshot;
    for (auto& sc : s.scheduled) snapshot.push_back(sc.get());
    double now = Time::timeAsDouble() + kTimeEpsilon;
    // Due calls run in the order they were scheduled, not by due time. The cancelled flag is
    // tested on each turn because an earlier call in the pass may have cancelled a later one.
    for (Scheduled* sc : snapshot) {
        if (sc->cancelled || sc->at > now) continue;
        // Marked before the call so it runs once, and so that a CancelScheduled made from inside
        // it does not lower the owner's counter a second time.
        sc->cancelled = true;
        Component* owner = sc->owner.Get();
        if (!owner) continue;
        --detail::RoutineBook::Scheduled(owner);
        try {
            sc->call();
        } catch (...) {
            ReportCallbackException("scheduled call");
        }
    }
    --s.runningScheduled;
    std::erase_if(s.scheduled, [](auto& sc) { return sc->cancelled; });
}

void Routines::Clear() {
    auto& s = S();
    for (auto& e : s.entries) {
        if (e->dead) continue;
        // Owners that outlive the lists get their counts back, or their early-return checks would
        // go wrong later.
        if (Component* owner = e->owner.Get()) --detail::RoutineBook::Routines(owner);
        if (e->handle && !e->running) e->handle.destroy();
    }
    for (auto& sc : s.scheduled)
        if (Component* owner = sc->owner.Get(); owner && !sc->cancelled) --detail::RoutineBook::Scheduled(owner);
    s.entries.clear();
    s.scheduled.clear();
}

} // namespace engine
