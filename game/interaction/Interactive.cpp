/*
 * Runs an interaction as a fixed chain of notifications and keeps the item requirement and the
 * hover flag. ExecuteInteraction tests neither of these, so a caller must have settled usability
 * beforehand; TryToInteract checks only the switch.
 */
#include "game/interaction/Interactive.h"

#include "game/interaction/InteractionItemType.h"
#include "game/items/ItemInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace game {

void Interactive::Awake() {
    // The progress of these two styles is a ratio to this setting; a zero would never fill
    // the bar properly, so say so where the content is built.
    if (interactionType == InteractionType::MultipleFastClicks &&
        multipleFastClicksSettings.valueRequired <= 0.0f)
        engine::Log::Error("Interactive '" + gameObject()->name +
                               "': multiple fast clicks need valueRequired above 0; its progress stays 0",
                           this);
    if (interactionType == InteractionType::HoldBeforeInteract && holdBeforeInteractSettings.holdTime <= 0.0f)
        engine::Log::Error("Interactive '" + gameObject()->name +
                               "': hold-before needs holdTime above 0; its progress stays 0",
                           this);
}

void Interactive::ExecuteInteraction(InteractionData data) {
    InteractBehaviour(data);
    onInteraction.Invoke();
    OnInteractionNoData.Invoke();
    OnInteractionWith.Invoke(this);
    OnInteraction.Invoke(data);
    // The data holds a share of the item, so it is still alive here even if a listener has emptied
    // the player's hand.
    if (data.InteractionItem) data.InteractionItem->OnInteractedWithItem();
    // Comes last, so the listeners above run before this component's own vote counts.
    if (disableAfterInteraction) Disable(this);
}

void Interactive::InteractBehaviour(InteractionData data) {
    (void)data;
}

void Interactive::OnIsHoveredUpdated() {
    OnIsHoveredUpdatedEvent.Invoke();
}

void Interactive::TryToInteract(InteractionData data) {
    if (IsEnabled()) ExecuteInteraction(std::move(data));
}

void Interactive::SetIsHovered(bool isHovered) {
    // Stored before the event, so listeners read the new value from GetIsHoveredOver.
    _isHoveredOver = isHovered;
    OnIsHoveredUpdated();
}

bool Interactive::RequiresThisType(const InteractionItemType* type) const {
    // A missing list accepts no tag.
    if (!requiredItemTypes) return false;
    return std::find(requiredItemTypes->begin(), requiredItemTypes->end(), type) != requiredItemTypes->end();
}

void Interactive::SetRequiredType(InteractionItemType* type, bool isRequired) {
    requiresItemToInteract = isRequired;
    // A new list instead of clearing the old one, which may be shared with the caller of
    // SetRequiredTypes and would be emptied for them too.
    requiredItemTypes = std::make_shared<std::vector<InteractionItemType*>>();
    if (type) requiredItemTypes->push_back(type);
}

void Interactive::SetRequiredTypes(InteractionItemTypeList types, bool isRequired) {
    // A null list becomes an empty one; with isRequired true no item then fits, and the
    // possibility check refuses the target.
    requiredItemTypes = types ? std::move(types) : std::make_shared<std::vector<InteractionItemType*>>();
    requiresItemToInteract = isRequired;
}

} // namespace game
