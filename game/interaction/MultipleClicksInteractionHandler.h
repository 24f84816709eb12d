#pragma once

#include "game/interaction/BaseInteractionHandler.h"
#include "engine/core/Routine.h"

namespace game {

struct MultipleFastClicksSettings;

// Multiple fast clicks: presses on the same object add value faster than it drains; at the
// required value the interaction runs. Only presses count, holding does not. The first press
// on an object only arms it. The last target is kept across releases, so separate presses
// accumulate until the value drains; a press on another object re-arms for that one.
class MultipleClicksInteractionHandler : public BaseInteractionHandlerWithProgress {
public:
    static MultipleClicksInteractionHandler* Instance() { return instance_.Get(); }

    // Registers, starts the drain that runs once per frame for the handler's life, and
    // reports the progress once.
    void Awake() override;

    void StartHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) override;

    // 0 without a last target (or one whose valueRequired is not above 0), else the value
    // over valueRequired.
    float GetCurrentProgress() const override;

    // Arms for a new target: value 0, not yet called.
    void ResetHandleData(Interactive* target);
    // Adds one press's value.
    void CountClick(const MultipleFastClicksSettings& settings);

    float GetClicksValue() const { return _clicksValue; }
    bool GetInteractionCalled() const { return _interactionCalled; }

private:
    engine::Routine IdleDecline();
    void CallInteraction(Interactive* target, const std::shared_ptr<ItemInstance>& item);

    static inline engine::Ref<MultipleClicksInteractionHandler> instance_;
    engine::Ref<Interactive> _lastInteractionTarget;
    bool _interactionCalled = false;
    float _clicksValue = 0.0f;
};

} // namespace game
