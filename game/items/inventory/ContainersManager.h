#pragma once

#include "game/items/inventory/SlotInput.h"
#include "engine/core/Component.h"

namespace game {

class AToggleable;
class ContainersManagerView;
class InventoryPresenter;
class InventoryView;
class ItemsContainer;

// Opens world containers on the container panel and moves whole stacks between the open
// container and the player's inventory: a click on a slot of either side moves that slot's stack
// across, and what does not fit goes back into the clicked slot. Nothing is dropped into the
// world. The scene's player locator publishes it; containers reach it only through there.
//
// While the panel is shown the manager votes, as its own client, the cursor free and visible and
// the look still; closing the panel withdraws exactly those votes, so a lock another part holds
// (a turret's, a seat's) stays.
class ContainersManager : public engine::Behaviour {
public:
    engine::Ref<ContainersManagerView> containersManagerView;
    // The panel's grid.
    engine::Ref<InventoryView> currentContainerView;
    engine::Ref<InventoryPresenter> playerInventory;
    // The player's look switch (PlayerController::lookToggle); none leaves the look alone.
    engine::Ref<AToggleable> lookSwitch;

    // Opens `container` (switching from one already open); none forgets the open one and leaves
    // the panel as it is.
    void SetCurrentContainer(ItemsContainer* container);
    void ReSetCurrentContainer() { SetCurrentContainer(nullptr); }
    ItemsContainer* GetCurrentContainer() const { return _currentContainer.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void Unfollow();
    void OnPlayerSlotInput(SlotInput input);
    void OnContainerSlotInput(SlotInput input);
    // Moves the stack of the clicked slot, on the container's side or the player's, across.
    void Transfer(int slotIndex, bool fromContainer);
    void OnContainerDestroy(ItemsContainer* container);
    void OnUiClosed();
    void CastVotes();
    void WithdrawVotes();

    engine::Ref<ItemsContainer> _currentContainer;
    bool _voting = false;
};

} // namespace game
