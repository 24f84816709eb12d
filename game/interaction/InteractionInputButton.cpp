/*
 * Ties the input to the one pointer that pressed the button.
 */
#include "game/interaction/InteractionInputButton.h"

#include "game/interaction/InteractionInput.h"

namespace game {

void InteractionInputButton::OnPointerDown(engine::PointerEventData& eventData) {
    // A second finger is ignored while the first one holds; the id test in OnPointerUp ignores its
    // release too.
    if (eventData.button != engine::PointerEventData::InputButton::Left || _pointer != kNoPointer) return;
    _pointer = eventData.pointerId;
    if (auto* input = interactionInput.Get()) input->StartInput();
}

void InteractionInputButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.pointerId != _pointer) return;
    Stop();
}

void InteractionInputButton::OnEnable() {
    Stop();
}

void InteractionInputButton::OnDisable() {
    Stop();
}

void InteractionInputButton::ReleaseInput() {
    if (_pointer != kNoPointer) Stop();
}

// Frees the pointer even without an input, so the next press is accepted.
void InteractionInputButton::Stop() {
    _pointer = kNoPointer;
    if (auto* input = interactionInput.Get()) input->StopInput();
}

} // namespace game
