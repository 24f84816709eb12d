#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace game {

// Runs an action after a delay of scaled game time, on this component's routines.
class NonStaticFunctions : public engine::Behaviour {
public:
    // The last created instance; never cleared.
    static NonStaticFunctions* Instance() { return instance_.Get(); }

    void Awake() override;

    void DoAfterTime(float time, std::function<void()> doAction);
    engine::RoutineHandle DoAfterTimeWithCoroutine(float time, std::function<void()> doAction);
    // A stale or empty handle is ignored.
    void DoStopCoroutine(engine::RoutineHandle targetCoroutine);

private:
    engine::Routine WaitAndRun(float time, std::function<void()> doAction);
    static inline engine::Ref<NonStaticFunctions> instance_;
};

} // namespace game
