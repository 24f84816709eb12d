/*
 * Watches a container's slots and, once none holds units, makes the replacement object and
 * destroys the container's object. Slot changes arrive through OnSlotDirty, which judges at once
 * outside a batch and otherwise leaves the judgement to OnBatchEnded. Both listeners are added
 * together by Follow as soon as the container has a model.
 */
#include "game/items/inventory/DisposableItemsContainer.h"

#include "game/items/inventory/ItemsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

void DisposableItemsContainer::Awake() {
    Follow();
}

void DisposableItemsContainer::Start() {
    // The container's model is made in its own creation step; if that ran after this one, follow
    // it now.
    Follow();
}

void DisposableItemsContainer::Follow() {
    ItemsContainer* container = itemsContainer.Get();
    // Awake and Start both call this, so the flag keeps the listeners from being added twice.
    if (_following || !container || !container->GetModel()) return;
    container->GetModel()->SlotBecomeDirtyEvent.AddListener(this, &DisposableItemsContainer::OnSlotDirty);
    container->OnBatchEndedEvent.AddListener(this, &DisposableItemsContainer::OnBatchEnded);
    _following = true;
}

void DisposableItemsContainer::OnDestroy() {
    ItemsContainer* container = itemsContainer.Get();
    if (!_following || !container) return;
    if (InventoryModel* model = container->GetModel())
        model->SlotBecomeDirtyEvent.RemoveListener(this, &DisposableItemsContainer::OnSlotDirty);
    container->OnBatchEndedEvent.RemoveListener(this, &DisposableItemsContainer::OnBatchEnded);
}

void DisposableItemsContainer::OnSlotDirty(InventorySlotData*) {
    ItemsContainer* container = itemsContainer.Get();
    if (container && container->IsInBatch()) {
        // Several changes in one batch collapse into this one flag and are judged once. If 10
        // units leave and 4 return, the judgement sees the 4 and the container stays.
        _pending = true;
        return;
    }
    ReplaceIfEmpty();
}

void DisposableItemsContainer::OnBatchEnded() {
    if (!_pending) return;
    _pending = false;
    ReplaceIfEmpty();
}

void DisposableItemsContainer::ReplaceIfEmpty() {
    ItemsContainer* container = itemsContainer.Get();
    if (_replaced || !container || !container->GetModel()) return;
    // A container without slots also passes this loop and counts as empty.
    for (auto& slot : container->GetModel()->Slots())
        if (ItemsVolumeExtensions::IsValidAndNotEmpty(slot->ItemsVolume())) return;
    // Set before anything is made or destroyed, so a later slot change cannot lead to a second
    // replacement.
    _replaced = true;
    const engine::Transform* at = container->transform();
    if (replaceWithOnDestroy) {
        const glm::quat rotation = spawnReplaceWithSameRotation ? at->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        if (!engine::Templates::Instantiate(replaceWithOnDestroy.name, at->position(), rotation))
            engine::Log::Warning("The replacement '" + replaceWithOnDestroy.name + "' of an emptied container could not be made",
                                 this);
    }
    // Runs even when no replacement is set or it could not be made: the emptied container goes
    // either way.
    engine::Object::Destroy(container->gameObject());
}

} // namespace game
