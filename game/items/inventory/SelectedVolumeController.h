#pragma once

#include "game/items/inventory/ItemsVolume.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class InventoryPresenter;

// Holds the player's held stack: the stack object of one inventory slot, or none. The hot bar
// and the mouse wheel choose it; interactions read its item for their required tags, and the
// held units are thrown, dropped and used from here through the player's inventory.
//
// Holding follows the slot, not the item: an emptied slot stays held and units arriving there
// are held at once. When the inventory shrinks so that the held stack is no longer one of its
// slots, it is let go, so nothing is ever used from a stack the player no longer has.
class SelectedVolumeController : public engine::Behaviour {
public:
    // Raised when another stack (or none) becomes held, when the same one is held again, and
    // after every change of the held stack. Synchronous.
    engine::Event<> OnActiveVolumeUpdatedEvent;

    // The player's inventory, through which held units are dropped and thrown.
    engine::Ref<InventoryPresenter> inventoryPresenter;

    InventoryPresenter* GetOperationsInventory() const { return inventoryPresenter.Get(); }
    // The held stack, or none. None at start; not stored.
    const ItemsVolumePtr& GetCurrentVolume() const { return _currentVolume; }

    // Stops following the previous stack, holds this one (none allowed) and follows its changes.
    void SetNewVolume(ItemsVolumePtr newVolume);
    // Holds slot 0 of that inventory.
    void SetNewVolumeFromInventory(InventoryPresenter* inputInventory);

    // One held unit into the world, thrown or not; nothing for an empty hand or a kind that may
    // not be dropped.
    void ThrowOneFromSelectedVolume();
    void DropOneFromSelectedVolume();
    // The held item's main use.
    void UseSelectedVolume();

    void Start() override;
    void OnDestroy() override;

private:
    void Unfollow();
    void DropOne(bool withThrow);
    void OnSlotsCountChanged();

    ItemsVolumePtr _currentVolume;
    engine::ListenerToken _dirtyToken = 0;
    engine::Ref<InventoryPresenter> _followedInventory;
};

} // namespace game
