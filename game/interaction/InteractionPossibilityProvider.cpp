/*
 * Works out the frame's answer on demand. Update marks the cache stale, and the next CanInteract
 * has UpdateData take the crosshair's object through the switch and item tests. The answer is then
 * passed on to the hovered Interactive.
 */
#include "game/interaction/InteractionPossibilityProvider.h"

#include "game/toolkit/AToggleable.h"
#include "game/interaction/Interactive.h"
#include "game/interaction/PlayerCrosshair.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/items/ItemInstance.h"

namespace game {

void InteractionPossibilityProvider::Update() {
    _dataUpdated = false;
}

bool InteractionPossibilityProvider::CanInteract(Interactive*& interactive) {
    if (!_dataUpdated) UpdateData();
    // Runs for cached answers too, so the hover event can fire several times in one frame.
    OnDataUpdated();
    interactive = _interactive.Get();
    // A target destroyed since the answer was computed is not usable.
    return _canInteract && interactive;
}

std::shared_ptr<ItemInstance> InteractionPossibilityProvider::GetInteractionItem() const {
    auto* holder = selectedVolumeController.Get();
    if (!holder) return nullptr;
    const ItemsVolumePtr& volume = holder->GetCurrentVolume();
    return volume ? volume->ItemInstance() : nullptr;
}

void InteractionPossibilityProvider::UpdateData() {
    // Reset first, so the early return below leaves no target and a false answer, cached like any
    // other.
    _interactive.Reset();
    _canInteract = false;
    _dataUpdated = true;

    AToggleable* master = interactionSwitch.Get();
    PlayerCrosshair* crosshair = playerCrosshair.Get();
    Interactive* pointed = nullptr;
    if (!master || !master->IsEnabled() || !crosshair ||
        !crosshair->TryGetReachablePointedAtObjectOfType(pointed))
        return;
    // Stored before the usability test, so a pointed object that is switched off still becomes the
    // hovered one, with its flag false.
    _interactive.Reset(pointed);
    _canInteract = pointed->IsEnabled() &&
                   (!pointed->GetRequiresItemToInteract() || PlayerHasItemToInteractWith(*pointed));
}

bool InteractionPossibilityProvider::PlayerHasItemToInteractWith(const Interactive& target) const {
    std::shared_ptr<ItemInstance> item = GetInteractionItem();
    if (!item) return false;
    // One common tag is enough: an item tagged A and B fits a target that accepts only B.
    for (const InteractionItemType* tag : item->InteractionItemTypes())
        if (target.RequiresThisType(tag)) return true;
    return false;
}

void InteractionPossibilityProvider::OnDataUpdated() {
    SetHoveredInteractive(_interactive.Get());
    if (Interactive* hovered = _hoveredInteractive.Get()) hovered->SetIsHovered(_canInteract);
}

void InteractionPossibilityProvider::SetHoveredInteractive(Interactive* value) {
    Interactive* previous = _hoveredInteractive.Get();
    if (previous == value) return;
    if (previous) previous->SetIsHovered(false);
    _hoveredInteractive.Reset(value);
}

} // namespace game
