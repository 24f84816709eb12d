#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A clickable widget. onClick runs on a left-button click (press and release on the button)
// while it is interactable; other buttons do not click it. The pointer down and up events
// report every button's presses on it while interactable (the left/right/middle is in the
// data), before the click.
class Button : public Selectable, public IPointerClickHandler {
public:
    Action onClick;
    Event<PointerEventData&> OnPointerDownEvent;
    Event<PointerEventData&> OnPointerUpEvent;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    // A click from code: runs onClick when active and interactable.
    void Press();
};

} // namespace engine
