#pragma once

#include "game/items/inventory/IInventoryPresenter.h"
#include "game/items/inventory/InventoryModel.h"
#include "game/items/ItemAmount.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace game {

// A world container (a crate, a cupboard): a model of its own, filled with its starting contents
// at every scene start and never stored. Its grid is shown on the container panel while it is
// open (ContainersManager), and clicks on that grid come back here.
//
// A transfer that takes a stack out and may put a leftover back runs inside a batch, so that
// whoever judges the contents (a disposable container asking whether it is empty) waits for the
// end of the whole move instead of seeing the slot empty in between.
class ItemsContainer : public engine::Behaviour, public IInventoryPresenter {
public:
    // A slot of the container was clicked.
    engine::Event<SlotInput> OnSlotInputEvent;
    // The container is being destroyed; raised with itself from its destroy step.
    engine::Event<ItemsContainer*> OnContainerDestroyEvent;
    // The outermost batch ended (see BeginBatch).
    engine::Event<> OnBatchEndedEvent;

    // ---- Designer values ----
    int size = 0;
    // Starting contents; units that do not fit are discarded.
    std::vector<ItemAmount> testItems;

    InventoryModel* GetModel() const override { return _model.get(); }
    void OnSlotInput(SlotInput slotInput) override;

    // Brackets a move that changes several slots; batches nest. While one runs, IsInBatch is true.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    bool IsInBatch() const { return _batchDepth > 0; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<InventoryModel> _model;
    int _batchDepth = 0;
};

} // namespace game
