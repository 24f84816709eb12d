#pragma once

#include "game/interaction/BaseInteractionHandler.h"

namespace game {

// Hold before interact: the interaction runs once, after the input has been held for the
// target's holdTime. Releasing early runs nothing; the next press starts from 0. The state is
// kept until the next start.
class HoldBeforeInteractionHandler : public BaseInteractionHandlerWithProgress {
public:
    static HoldBeforeInteractionHandler* Instance() { return instance_.Get(); }

    // Registers and reports the progress once.
    void Awake() override;

    void StartHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) override;
    void ContinueHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) override;
    void StopHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) override;

    // 0 without a current target (or one whose holdTime is not above 0), else the time held
    // over holdTime.
    float GetCurrentProgress() const override;

    void ResetHoldingData(Interactive* target);
    void CountHoldingTimer();
    void CallInteractionIfHoldTimeAchieved(const std::shared_ptr<ItemInstance>& item);
    void SetIsHolding(bool isHolding) { _isHolding = isHolding; }
    void CallInteraction(const std::shared_ptr<ItemInstance>& item);

    float GetHoldingTimePassed() const { return _holdingTimePassed; }

private:
    static inline engine::Ref<HoldBeforeInteractionHandler> instance_;
    engine::Ref<Interactive> _currentInteractive;
    float _holdingTimePassed = 0.0f;
    bool _interactionCalled = false;
    bool _isHolding = false;
};

} // namespace game
