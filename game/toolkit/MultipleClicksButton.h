#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"

namespace game {

// A button that acts only after several quick clicks: each gap must be shorter than
// maxDelayBetweenClicks (scaled seconds), or the count starts again.
class MultipleClicksButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // Taken as 1 when set below 1, so every click acts instead of none ever doing so.
    int clicksRequired = 1;
    float maxDelayBetweenClicks = 0.5f;
    engine::Action onAction;

    int ClicksMade() const { return _clicksMade; }
    // Stores the count; reaching the required number resets it to 0 and runs onAction.
    void SetClicksMade(int clicks);

    // A click on this object's widget.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Update() override;

private:
    int RequiredClicks() const { return clicksRequired < 1 ? 1 : clicksRequired; }

    int _clicksMade = 0;
    float _timeSinceLastClick = 0.0f;
};

} // namespace game
