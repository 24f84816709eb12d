/*
 * Runs a target's interaction once the input has been held for that target's holdTime. Starting
 * stores the target and zeroes the timer; each continuing call adds the frame time, reports the
 * progress and then tests the time. The target stays the one given at the start, while the item
 * comes from the call that completes the hold.
 */
#include "game/interaction/HoldBeforeInteractionHandler.h"

#include "game/interaction/Interactive.h"
#include "engine/core/Time.h"

namespace game {

void HoldBeforeInteractionHandler::Awake() {
    instance_.Reset(this);
    OnProgressUpdated();
}

void HoldBeforeInteractionHandler::StartHandling(Interactive* target,
                                                 const std::shared_ptr<ItemInstance>& item) {
    (void)item;
    ResetHoldingData(target);
    SetIsHolding(true);
}

void HoldBeforeInteractionHandler::ContinueHandling(Interactive* target,
                                                    const std::shared_ptr<ItemInstance>& item) {
    (void)target;
    // After the interaction has been called, holding on does nothing until a new start clears the
    // flag.
    if (!_isHolding || _interactionCalled) return;
    CountHoldingTimer();
    // Reported before the time is tested, so listeners hear the final progress ahead of the
    // interaction.
    OnProgressUpdated();
    CallInteractionIfHoldTimeAchieved(item);
}

void HoldBeforeInteractionHandler::StopHandling(Interactive* target,
                                                const std::shared_ptr<ItemInstance>& item) {
    (void)target;
    (void)item;
    // The elapsed time and the last reported progress stay until the next start.
    SetIsHolding(false);
}

void HoldBeforeInteractionHandler::ResetHoldingData(Interactive* target) {
    _currentInteractive.Reset(target);
    _holdingTimePassed = 0.0f;
    _interactionCalled = false;
}

void HoldBeforeInteractionHandler::CountHoldingTimer() {
    _holdingTimePassed += engine::Time::deltaTime();
}

void HoldBeforeInteractionHandler::CallInteractionIfHoldTimeAchieved(
    const std::shared_ptr<ItemInstance>& item) {
    Interactive* target = _currentInteractive.Get();
    if (!target) return;
    // With a holdTime of 0.5 and frames of 0.2 s, the timer reads 0.2, 0.4, 0.6 and the third call
    // fires.
    if (_holdingTimePassed >= target->GetHoldBeforeInteractSettings().holdTime) CallInteraction(item);
}

void HoldBeforeInteractionHandler::CallInteraction(const std::shared_ptr<ItemInstance>& item) {
    Execute(_currentInteractive.Get(), item, glm::vec3(0.0f));
    // Set whether or not Execute ran anything, so one hold makes one attempt.
    _interactionCalled = true;
}

float HoldBeforeInteractionHandler::GetCurrentProgress() const {
    Interactive* target = _currentInteractive.Get();
    if (!target) return 0.0f;
    float holdTime = target->GetHoldBeforeInteractSettings().holdTime;
    // Reported when the content was built; never divided by.
    if (holdTime <= 0.0f) return 0.0f;
    return _holdingTimePassed / holdTime;
}

} // namespace game
