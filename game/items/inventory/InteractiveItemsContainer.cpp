/*
 * Passes a container to the containers manager whenever the linked interactive is used: Awake
 * subscribes OnInteraction, and OnDestroy takes the same listener off again.
 */
#include "game/items/inventory/InteractiveItemsContainer.h"

#include "game/interaction/Interactive.h"
#include "game/items/inventory/ContainersManager.h"
#include "game/items/inventory/ItemsContainer.h"
#include "game/player/PlayerData.h"
#include "engine/core/Log.h"

namespace game {

void InteractiveItemsContainer::Awake() {
    if (Interactive* i = interactive.Get()) i->OnInteraction.AddListener(this, &InteractiveItemsContainer::OnInteraction);
}

void InteractiveItemsContainer::OnDestroy() {
    // The listener was registered with this, so it has to go before the component does; with no
    // interactive there is nothing to remove.
    if (Interactive* i = interactive.Get())
        i->OnInteraction.RemoveListener(this, &InteractiveItemsContainer::OnInteraction);
}

void InteractiveItemsContainer::OnInteraction(InteractionData) {
    ContainersManager* manager = PlayerData::ContainersManager();
    if (!manager) {
        engine::Log::Warning("A container was used with no containers manager in the scene", this);
        return;
    }
    manager->SetCurrentContainer(itemsContainer.Get());
}

} // namespace game
