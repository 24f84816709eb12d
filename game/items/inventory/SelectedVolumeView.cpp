/*
 * Shows the held stack's name by reading the holder again at each of its events, while the view is
 * enabled.
 */
#include "game/items/inventory/SelectedVolumeView.h"

#include "game/items/inventory/SelectedVolumeController.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

void SelectedVolumeView::OnEnable() {
    if (SelectedVolumeController* holder = selectedVolumeController.Get())
        holder->OnActiveVolumeUpdatedEvent.AddListener(this, &SelectedVolumeView::Refresh);
    // The held stack may have changed while the view was disabled and not listening, so its state
    // is read once here.
    Refresh();
}

void SelectedVolumeView::OnDisable() {
    if (SelectedVolumeController* holder = selectedVolumeController.Get())
        holder->OnActiveVolumeUpdatedEvent.RemoveListener(this, &SelectedVolumeView::Refresh);
}

void SelectedVolumeView::Refresh() {
    const SelectedVolumeController* holder = selectedVolumeController.Get();
    const ItemsVolume* held = holder ? holder->GetCurrentVolume().get() : nullptr;
    const bool holding = ItemsVolumeExtensions::IsValidAndNotEmpty(held);
    if (engine::GameObject* panel = objectNamePanel.Get()) panel->SetActive(holding);
    engine::Text* text = objectNameText.Get();
    if (!text) return;
    text->SetText(holding ? held->ItemInstance()->Config()->PublicName : std::string());
    // Ends the fades of an earlier refresh; otherwise an old delayed fade-out could hide the new
    // name too early.
    engine::Tween::Kill(static_cast<engine::Graphic*>(text));
    engine::Tween::Fade(text, 1.0f, 0.1f);
    // Both fades are created together, so the delay covers the fade-in too: with 1.5 and 0.5 the
    // name is gone about 2 seconds after the refresh.
    engine::Tween::Fade(text, 0.0f, nameTextFadeOutTime)->SetDelay(objectNameOnScreenTime);
}

} // namespace game
