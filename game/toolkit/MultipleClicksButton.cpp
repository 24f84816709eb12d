/*
 * Counts clicks and runs an action when enough arrive in time; Update clears the count after a
 * pause.
 */
#include "game/toolkit/MultipleClicksButton.h"

#include "engine/core/Time.h"

namespace game {

void MultipleClicksButton::SetClicksMade(int clicks) {
    _clicksMade = clicks;
    if (_clicksMade == RequiredClicks()) {
        // Cleared before the action runs, so a handler that reads or sets the count starts from
        // zero.
        _clicksMade = 0;
        onAction.Invoke();
    }
}

void MultipleClicksButton::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    SetClicksMade(_clicksMade + 1);
    _timeSinceLastClick = 0.0f;
}

void MultipleClicksButton::Update() {
    _timeSinceLastClick += engine::Time::deltaTime();
    if (_timeSinceLastClick >= maxDelayBetweenClicks) SetClicksMade(0);
}

} // namespace game
