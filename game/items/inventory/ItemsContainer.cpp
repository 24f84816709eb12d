/*
 * Builds the container's model from its size, fills it from the starting list, and passes slot
 * clicks and the container's own destruction on as events. Nested batches are counted by depth, so
 * only the outermost end is announced.
 */
#include "game/items/inventory/ItemsContainer.h"

#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {

void ItemsContainer::Awake() {
    _model = std::make_unique<InventoryModel>(size);
    int discarded = 0;
    for (const ItemAmount& entry : testItems) {
        ItemConfig* kind = entry.GetItemConfig();
        if (!kind || entry.GetAmount() <= 0) continue;
        // A unit with state of its own gets its own instance: two bags never share contents.
        const int instances = kind->HasInstanceState() ? entry.GetAmount() : 1;
        // Five units of a kind with instance state become 5 stacks of 1; without it they go in as
        // one stack of 5.
        const int unitsEach = kind->HasInstanceState() ? 1 : entry.GetAmount();
        for (int i = 0; i < instances; ++i)
            if (ItemsVolumePtr leftover =
                    _model->PutItems(std::make_shared<ItemsVolume>(kind->CreateInstance(), unitsEach)))
                discarded += leftover->Count();
    }
    if (discarded > 0)
        engine::Log::Warning(engine::Format("{0} starting units do not fit in the container and are discarded",
                                            discarded),
                             this);
}

void ItemsContainer::OnSlotInput(SlotInput slotInput) {
    OnSlotInputEvent.Invoke(slotInput);
}

void ItemsContainer::EndBatch() {
    // An end without a matching begin is ignored, which keeps the depth from going below 0.
    if (_batchDepth <= 0) return;
    if (--_batchDepth == 0) OnBatchEndedEvent.Invoke();
}

void ItemsContainer::OnDestroy() {
    OnContainerDestroyEvent.Invoke(this);
}

} // namespace game
