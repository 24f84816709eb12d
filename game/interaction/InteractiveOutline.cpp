/*
 * Switches the outline on or off when the Interactive reports a hover update, reading the hover
 * state afresh each time.
 */
#include "game/interaction/InteractiveOutline.h"

#include "game/interaction/Interactive.h"
#include "engine/core/GameObject.h"

namespace game {

void InteractiveOutline::Awake() {
    // Filled in before subscribing, so that an Interactive found on this object gets the listener
    // too; references already set are kept.
    if (!interactive) interactive.Reset(gameObject()->GetComponent<Interactive>());
    if (!outline) outline.Reset(gameObject()->GetComponent<engine::Outline>());
    if (Interactive* target = interactive.Get())
        target->OnIsHoveredUpdatedEvent.AddListener(this, &InteractiveOutline::OnHoverUpdated);
}

void InteractiveOutline::OnDestroy() {
    if (Interactive* target = interactive.Get())
        target->OnIsHoveredUpdatedEvent.RemoveListener(this, &InteractiveOutline::OnHoverUpdated);
}

void InteractiveOutline::OnHoverUpdated() {
    Interactive* target = interactive.Get();
    engine::Outline* highlight = outline.Get();
    if (target && highlight) highlight->SetEnabled(target->GetIsHoveredOver());
}

} // namespace game
