#include "game/items/ItemsContainerItemInstance.h"

#include "game/items/ItemsContainerItemConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace game {

namespace {

// How many bag records the read now under way is inside; 0 outside any read.
int loadDepth = 0;

struct DepthGuard {
    DepthGuard() { ++loadDepth; }
    ~DepthGuard() { --loadDepth; }
};

} // namespace

ItemsContainerItemInstance::ItemsContainerItemInstance(ItemsContainerItemConfig* config)
    : ItemInstance(config),
      _model(std::make_unique<InventoryModel>(config ? std::max(config->ItemsCapacity, 0) : 0, true, 1)) {
    _dirtyToken = _model->SlotBecomeDirtyEvent.AddListener([this](InventorySlotData* slot) { OnInnerSlotDirty(slot); });
}

ItemsContainerItemInstance::~ItemsContainerItemInstance() {
    if (_dirtyToken) _model->SlotBecomeDirtyEvent.RemoveListener(_dirtyToken);
}

int ItemsContainerItemInstance::ItemsInside() const {
    int filled = 0;
    for (auto& slot : _model->Slots())
        if (slot->ItemsVolume()->Count() > 0) ++filled;
    return filled;
}

void ItemsContainerItemInstance::OnInnerSlotDirty(InventorySlotData*) {
    OnUpdated();
}

std::optional<std::string> ItemsContainerItemInstance::GetInstanceSpecificSaveData() const {
    return _model->GetSaveData();
}

bool ItemsContainerItemInstance::LoadInstanceSpecificSaveData(const std::string& instanceSpecificData) {
    DepthGuard depth;
    if (loadDepth > kMaxNesting) {
        engine::Log::Error(engine::Format("A stored bag nests bags deeper than {0}; its contents are not read",
                                          kMaxNesting));
        return false;
    }
    const auto* kind = static_cast<const ItemsContainerItemConfig*>(Config());
    const int capacity = kind ? kind->ItemsCapacity : 0;
    // The slot count is checked before anything is loaded: a bag never grows past its kind.
    std::optional<engine::Json> record = engine::ParseJson(instanceSpecificData);
    int stored = 0;
    if (record && record->is_object() && engine::TryGet(*record, "slotsCount", stored) && stored > capacity) {
        engine::Log::Error(engine::Format("A stored bag has {0} slots, more than its kind's {1}; its contents are not read",
                                          stored, capacity));
        return false;
    }
    // Its slots are capped at one unit, and a capped slot refuses a stored count above its cap.
    return _model->LoadFromSaveData(instanceSpecificData);
}

} // namespace game
