/*
 * Switches the element's own object on or off only when its state differs, either at once or from
 * a routine that waits first.
 */
#include "game/presentation/UIElement.h"

#include "engine/core/GameObject.h"

namespace game {

void UIElement::Show() {
    engine::GameObject* go = gameObject();
    if (go && !go->activeSelf()) go->SetActive(true);
}

void UIElement::Hide() {
    engine::GameObject* go = gameObject();
    if (go && go->activeSelf()) go->SetActive(false);
}

void UIElement::HideWithDelay(float delay) {
    // The earlier wait is dropped, not extended: a request for 3 s followed 1 s later by one for 5
    // s hides at 6 s, with nothing at 3 s.
    if (hideWithDelayRoutine.valid()) StopRoutine(hideWithDelayRoutine);
    hideWithDelayRoutine = StartRoutine(HideAfter(delay));
}

engine::Routine UIElement::HideAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    Hide();
}

} // namespace game
