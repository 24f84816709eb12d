#include "game/interaction/MultipleClicksInteractionHandler.h"

#include "game/interaction/Interactive.h"
#include "engine/core/Time.h"

namespace game {

void MultipleClicksInteractionHandler::Awake() {
    instance_.Reset(this);
    StartRoutine(IdleDecline());
    OnProgressUpdated();
}

void MultipleClicksInteractionHandler::StartHandling(Interactive* target,
                                                     const std::shared_ptr<ItemInstance>& item) {
    Interactive* last = _lastInteractionTarget.Get();
    if (target && target == last) {
        if (_interactionCalled) {
            _clicksValue = 0.0f;
            _interactionCalled = false;
        }
        CountClick(target->GetMultipleFastClicksSettings());
        if (_clicksValue >= target->GetMultipleFastClicksSettings().valueRequired)
            CallInteraction(target, item);
    } else {
        ResetHandleData(target);
    }
}

void MultipleClicksInteractionHandler::ResetHandleData(Interactive* target) {
    _clicksValue = 0.0f;
    _lastInteractionTarget.Reset(target);
    _interactionCalled = false;
}

void MultipleClicksInteractionHandler::CountClick(const MultipleFastClicksSettings& settings) {
    _clicksValue += settings.valueGainPerClick;
}

void MultipleClicksInteractionHandler::CallInteraction(Interactive* target,
                                                       const std::shared_ptr<ItemInstance>& item) {
    Execute(target, item, glm::vec3(0.0f));
    // Counted as called even when the switch was off, so the drain stops either way.
    _interactionCalled = true;
}

float MultipleClicksInteractionHandler::GetCurrentProgress() const {
    Interactive* last = _lastInteractionTarget.Get();
    if (!last) return 0.0f;
    float required = last->GetMultipleFastClicksSettings().valueRequired;
    // Reported when the content was built; never divided by.
    if (required <= 0.0f) return 0.0f;
    return _clicksValue / required;
}

engine::Routine MultipleClicksInteractionHandler::IdleDecline() {
    while (true) {
        Interactive* last = _lastInteractionTarget.Get();
        if (_clicksValue > 0.0f && last && !_interactionCalled) {
            // Not clamped: the step that crosses zero leaves the value below it until the next
            // press adds to it.
            _clicksValue -=
                engine::Time::deltaTime() * last->GetMultipleFastClicksSettings().valueIdleDecreaseSpeed;
            OnProgressUpdated();
        }
        co_await engine::WaitForNextFrame();
    }
}

} // namespace game
