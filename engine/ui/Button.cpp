/*
 * Routes pointer events to the button's listeners: a left click passes through the same Press that
 * code can call, while down and up run the Selectable handling before their events are invoked.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) OnPointerDownEvent.Invoke(eventData);
}

void Button::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    if (IsInteractable()) OnPointerUpEvent.Invoke(eventData);
}

} // namespace engine
