#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <glm/vec2.hpp>

namespace game {

// What the repeated sounds share: a routine that plays once at once and then again after a
// random wait, for ever, until stopped or until its object goes inactive.
class RandomIntervalLoop : public engine::Behaviour {
public:
    // Restarts the loop: the routine started before is stopped first.
    void StartLoop();
    void StopLoop();

protected:
    RandomIntervalLoop() { SetFramePhases(0); }

    // One round of the loop.
    virtual void PlayOnce() = 0;
    // Seconds of game time between rounds, drawn with both ends included.
    virtual glm::vec2 DelayRange() const = 0;

    engine::RoutineHandle _loopCoroutine;

private:
    engine::Routine Loop();
};

} // namespace game
