/*
 * Tracks pointer presses and hovering, and tints a graphic by the resulting state. Pointer
 * handlers set two flags and call UpdateTint, which asks StateWith for the state and writes the
 * matching colour. Enabling registers the widget with UiSystem; disabling removes it and clears
 * the flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    return CanvasGroupState::Of(gameObject()).interactable;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    return StateWith(IsInteractable());
}

// The order sets the priority: Disabled hides both pointer flags, and Pressed wins over
// Highlighted, so a held button still shows as pressed after the pointer leaves.
Selectable::SelectionState Selectable::StateWith(bool groupsInteractable) const {
    if (!groupsInteractable || !interactable_ || !isActiveAndEnabled()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UiSystem::AddSelectable(this);
    UpdateTint();
}

void Selectable::OnDisable() {
    UiSystem::RemoveSelectable(this);
    // Clearing the flags keeps an old press or hover from showing at the next enable. The tint is
    // written directly, since UpdateTint skips a component that is not active and enabled.
    isPointerDown_ = false;
    isPointerInside_ = false;
    if (auto* g = targetGraphic.Get()) g->tintColor = Color(1.0f);
}

void Selectable::UpdateTint() {
    if (!targetGraphic || !isActiveAndEnabled()) return;
    UpdateTint(CanvasGroupState::Of(gameObject()).interactable);
}

void Selectable::UpdateTint(bool groupsInteractable) {
    Graphic* g = targetGraphic.Get();
    if (!g || !isActiveAndEnabled()) return;
    switch (StateWith(groupsInteractable)) {
    case SelectionState::Normal:
        g->tintColor = normalColor;
        break;
    case SelectionState::Highlighted:
        g->tintColor = highlightedColor;
        break;
    case SelectionState::Pressed:
        g->tintColor = pressedColor;
        break;
    case SelectionState::Disabled:
        g->tintColor = disabledColor;
        break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Recorded even while not interactable; StateWith masks it, and it shows once the widget
    // becomes interactable with the button still down.
    isPointerDown_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    UpdateTint();
}

} // namespace engine
