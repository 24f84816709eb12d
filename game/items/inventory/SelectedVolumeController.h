#pragma once

#include "game/items/inventory/ItemsVolume.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Holds the player's held stack: the stack object of one inventory slot, or none. The hot bar
// and the mouse wheel choose it; interactions read its item for their required tags.
//
// So far it only holds and announces; the throw, drop and use operations and the inventory it
// drops through join with the inventory.
class SelectedVolumeController : public engine::Behaviour {
public:
    // Raised when another stack (or none) becomes held, when the same one is held again, and
    // after every change of the held stack. Synchronous.
    engine::Event<> OnActiveVolumeUpdatedEvent;

    // The held stack, or none. None at start; not stored.
    const ItemsVolumePtr& GetCurrentVolume() const { return _currentVolume; }

    // Stops following the previous stack, holds this one (none allowed) and follows its changes.
    void SetNewVolume(ItemsVolumePtr newVolume);

    void OnDestroy() override;

private:
    void Unfollow();

    ItemsVolumePtr _currentVolume;
    engine::ListenerToken _dirtyToken = 0;
};

} // namespace game
