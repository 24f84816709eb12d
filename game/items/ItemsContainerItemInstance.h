#pragma once

#include "game/items/ItemInstance.h"
#include "game/items/inventory/InventoryModel.h"

#include <memory>

namespace game {

class ItemsContainerItemConfig;

// A carried bag: an inner inventory of its kind's ItemsCapacity slots, each holding at most one
// unit whatever the kinds inside allow. A change inside the bag is raised as the instance's own
// update, so every stack, slot view and hand view holding the bag hears of it.
//
// Stored as its inner inventory text. A stored inner inventory that asks for more slots than the
// kind has, holds more than one unit in a slot, or nests bags deeper than kMaxNesting is not
// read (the read reports failure, so the owner keeps the whole text); fewer slots shrink the bag.
class ItemsContainerItemInstance : public ItemInstance {
public:
    // Bags stored inside bags, counting this one, that a read follows; a deeper record is damage.
    // Each level nests the text three strings deeper (inventory, slot, item record), so each one
    // multiplies the stored size by about eight: five levels already run to megabytes.
    static constexpr int kMaxNesting = 4;

    explicit ItemsContainerItemInstance(ItemsContainerItemConfig* config);
    ~ItemsContainerItemInstance() override;

    InventoryModel* GetModel() const { return _model.get(); }
    // Inner slots whose stack holds units.
    int ItemsInside() const;

    std::optional<std::string> GetInstanceSpecificSaveData() const override;
    bool LoadInstanceSpecificSaveData(const std::string& instanceSpecificData) override;

private:
    void OnInnerSlotDirty(InventorySlotData* slot);

    std::unique_ptr<InventoryModel> _model;
    engine::ListenerToken _dirtyToken = 0;
};

} // namespace game
