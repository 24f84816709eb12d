/*
 * Ties one slot model to the preference store, the view and the dropper. Awake creates and fills
 * the model before subscribing to it; from then on each slot change returns through
 * OnModelSlotDirty, which sets _dirty, and the commit writer stores the record only while that
 * flag is set. Adding and removing go down to the model, and units that find no room go on to the
 * dropper. Before Awake there is no model: adding logs an error, and the other operations do
 * nothing.
 */
#include "game/items/inventory/InventoryPresenter.h"

#include "game/toolkit/IntContainer.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/StoredRecordBackup.h"
#include "game/items/InventoryItemsDropper.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

using ItemsVolumeExtensions::IsValidAndNotEmpty;

namespace {

// A missing instance, or one without a kind, counts as stateless.
bool IsStateful(const ItemInstance* instance) {
    return instance && instance->Config() && instance->Config()->HasInstanceState();
}

} // namespace

void InventoryPresenter::Awake() {
    _model = std::make_unique<InventoryModel>(_inventorySize);

    bool restored = false;
    if (!dontSaveLoad && engine::PlayerPrefs::HasKey(saveKey)) {
        const std::string text = engine::PlayerPrefs::GetString(saveKey);
        // The raw text is kept now because the next Store overwrites the key with only the part
        // that could be read.
        if (!_model->LoadFromSaveData(text)) StoredRecordBackup::Keep(saveKey, text);
        // A key that holds nothing readable still counts as restored: no starting items.
        restored = true;
    }
    // These go through PutItems like any other addition, so starting items beyond the free slots
    // reach the dropper during Awake.
    if (!restored)
        for (const ItemAmount& entry : _testItems)
            AddItem(entry);

    if (dynamicSizeContainer)
        dynamicSizeContainer->OnValueChangedNoData.AddListener(this,
                                                               &InventoryPresenter::OnContainerValueChanged);

    // Subscribed only after the model is filled: restoring must neither mark the record dirty nor
    // raise this component's events.
    _model->SlotBecomeDirtyEvent.AddListener(this, &InventoryPresenter::OnModelSlotDirty);
    _model->OnSlotsCountChangedEvent.AddListener(this, &InventoryPresenter::MarkDirty);
    _model->SelectionClearedEvent.AddListener(this, &InventoryPresenter::OnModelSelectionCleared);
    _model->NewSlotSelectedEvent.AddListener(this, &InventoryPresenter::OnModelNewSlotSelected);

    if (InventoryView* view = _view.Get()) view->Bind(this);

    // Starting items put in above are written with the first frame, like any change.
    if (!dontSaveLoad && !restored) _dirty = true;
    // The writer captures this, so its handle is kept for OnDestroy to remove it; 0 stands for no
    // writer.
    if (!dontSaveLoad)
        _commitWriter = engine::PlayerPrefs::AddCommitWriter([this] {
            if (_dirty) Store();
        });

    // Set before the event, so a listener that asks GetIsInitialized gets true.
    _initialized = true;
    OnInitializedEvent.Invoke();
}

void InventoryPresenter::OnApplicationQuit() {
    Store();
}

void InventoryPresenter::OnApplicationPause(bool paused) {
    if (paused) Store();
}

void InventoryPresenter::OnDestroy() {
    // Removed first, since a commit after this component is gone would call into a destroyed
    // object.
    if (_commitWriter) engine::PlayerPrefs::RemoveCommitWriter(_commitWriter);
    _commitWriter = 0;
    if (dynamicSizeContainer)
        dynamicSizeContainer->OnValueChangedNoData.RemoveListener(
            this, &InventoryPresenter::OnContainerValueChanged);
    // Destroyed with its scene (a restart, a return to the menu): the next scene start reads the
    // record, so it must hold what the player has now.
    Store();
}

// Writes whether or not _dirty is set; only the commit writer looks at the flag. So quitting,
// pausing and destruction store the current text in every case.
void InventoryPresenter::Store() {
    if (dontSaveLoad || !_model) return;
    if (saveKey.empty()) {
        engine::Log::Warning("The inventory has no save key; it is not stored", this);
        return;
    }
    engine::PlayerPrefs::SetString(saveKey, _model->GetSaveData());
    _dirty = false;
}

void InventoryPresenter::PutItems(ItemsVolumePtr items) {
    if (!_model) {
        engine::Log::Error("The inventory was used before its creation step", this);
        return;
    }
    ItemsVolumePtr leftover = _model->PutItems(std::move(items));
    // No leftover means everything was placed, or that the model refused a stack without a kind;
    // in neither case is there anything to drop.
    if (!leftover) return;
    if (InventoryItemsDropper* dropper = itemsDropper.Get()) {
        dropper->Drop(leftover, false);
    } else {
        engine::Log::Error(engine::Format("The inventory has no dropper: {0} units that did not fit are lost",
                                          leftover->Count()),
                           this);
    }
}

void InventoryPresenter::AddOne(std::shared_ptr<ItemInstance> itemInstance) {
    if (!itemInstance) return;
    PutItems(std::make_shared<ItemsVolume>(std::move(itemInstance), 1));
}

void InventoryPresenter::AddOne(ItemConfig* itemConfig) {
    if (!itemConfig) return;
    AddOne(itemConfig->CreateInstance());
}

void InventoryPresenter::AddItem(const ItemAmount& itemAmount) {
    ItemConfig* kind = itemAmount.GetItemConfig();
    if (!kind || itemAmount.GetAmount() <= 0) return;
    // For an amount of 3, a stateful kind gives three instances put in one after another, each of
    // which may be dropped by itself if the slots run out. A stateless kind gives one stack of 3.
    if (kind->HasInstanceState()) {
        for (int i = 0; i < itemAmount.GetAmount(); ++i)
            AddOne(kind->CreateInstance());
        return;
    }
    PutItems(std::make_shared<ItemsVolume>(kind->CreateInstance(), itemAmount.GetAmount()));
}

void InventoryPresenter::AddItems(const std::vector<ItemAmount>& itemsAmounts) {
    for (const ItemAmount& entry : itemsAmounts)
        AddItem(entry);
}

void InventoryPresenter::RemoveOne(const std::shared_ptr<ItemInstance>& itemInstance) {
    if (!_model || !itemInstance) return;
    _model->RemoveItems(std::make_shared<ItemsVolume>(itemInstance, 1));
}

void InventoryPresenter::RemoveItems(const std::vector<ItemAmount>& itemsAmounts) {
    if (!_model) return;
    for (const ItemAmount& entry : itemsAmounts) {
        // An entry without a kind is skipped; the entries after it are still removed.
        if (!entry.GetItemConfig()) continue;
        // Only carries the kind's ID to the model.
        auto carrier = std::make_shared<ItemInstance>(entry.GetItemConfig());
        _model->RemoveItems(std::make_shared<ItemsVolume>(std::move(carrier), entry.GetAmount()));
    }
}

// The slot only names the kind. With 2 units in slot 0 and 7 of the same kind in slot 3, removing
// one from slot 3 leaves 1 and 7, because the model takes from the smallest stack.
void InventoryPresenter::RemoveOneFromSlot(int slotIndex) {
    InventorySlotData* slot = GetSlotData(slotIndex);
    if (!slot || !IsValidAndNotEmpty(slot->ItemsVolume())) return;
    RemoveOne(slot->ItemsVolume()->ItemInstance());
}

bool InventoryPresenter::TakeUnitForDrop(const ItemsVolumePtr& givenStack,
                                         const std::shared_ptr<ItemInstance>& instance) {
    // RemoveItems returns what it could not find, so null means the one unit came out, and a
    // leftover means no slot holds the kind.
    if (!IsStateful(instance.get())) return !_model->RemoveItems(std::make_shared<ItemsVolume>(instance, 1));
    // The unit must leave the stack holding this very instance: taking it from another stack of
    // the kind would put one instance into the world and destroy another.
    ItemsVolume* source = nullptr;
    // The given stack counts only if it lies in this model and still holds the instance; both are
    // compared by pointer, not by ID.
    for (auto& slot : _model->Slots()) {
        const ItemsVolumePtr& stack = slot->ItemsVolume();
        if (stack == givenStack && stack->ItemInstance() == instance) {
            source = stack.get();
            break;
        }
    }
    // Reached when no stack was given, as from the DropOne that takes an instance, or when the
    // given one did not match. Any non-empty stack holding the same object will do.
    if (!source)
        for (auto& slot : _model->Slots())
            if (slot->ItemsVolume()->ItemInstance() == instance && !slot->ItemsVolume()->IsEmpty()) {
                source = slot->ItemsVolume().get();
                break;
            }
    // Taken from the stack itself and not through RemoveItems, which would go by ID and might
    // choose another stack.
    return source && source->GetOne() != nullptr;
}

void InventoryPresenter::DropUnit(const ItemsVolumePtr& givenStack, std::shared_ptr<ItemInstance> instance,
                                  bool withThrow) {
    if (!_model || !instance || !instance->Config()) return;
    InventoryItemsDropper* dropper = itemsDropper.Get();
    // Asked before the unit is taken, because nothing after TakeUnitForDrop could put it back.
    if (!dropper || !dropper->CanDrop(instance.get())) {
        engine::Log::Warning(
            "Cannot drop " + instance->ToString() + ": nothing to place it in the world with", this);
        return;
    }
    if (TakeUnitForDrop(givenStack, instance)) dropper->Drop(instance, withThrow);
}

void InventoryPresenter::DropOne(const ItemsVolumePtr& itemsVolume, bool withThrow) {
    if (!itemsVolume) return;
    DropUnit(itemsVolume, itemsVolume->ItemInstance(), withThrow);
}

void InventoryPresenter::DropOne(const std::shared_ptr<ItemInstance>& itemInstance) {
    DropUnit(nullptr, itemInstance, false);
}

void InventoryPresenter::DropOneFromSlot(int slotIndex, bool withThrow) {
    InventorySlotData* slot = GetSlotData(slotIndex);
    if (!slot || !IsValidAndNotEmpty(slot->ItemsVolume())) return;
    DropOne(slot->ItemsVolume(), withThrow);
}

bool InventoryPresenter::ContainsItem(const ItemConfig* itemConfig) const {
    if (!_model || !itemConfig) return false;
    for (auto& slot : _model->Slots()) {
        const ItemsVolumePtr& stack = slot->ItemsVolume();
        // Compares the kind by pointer while the model matches by ID, so units of another asset
        // with an equal ID are not found here.
        if (stack->Count() > 0 && stack->ItemInstance() && stack->ItemInstance()->Config() == itemConfig)
            return true;
    }
    return false;
}

InventorySlotData* InventoryPresenter::GetSlotData(int slotIndex) const {
    return _model ? _model->GetSlotData(slotIndex) : nullptr;
}

bool InventoryPresenter::SelectSlot(ItemInstance* itemInstance) {
    if (!_model || !itemInstance) return false;
    if (!_model->SelectSlot(itemInstance)) {
        engine::Log::Info("Slot not found for item " +
                          (itemInstance->Config() ? itemInstance->Config()->ID : std::string()) + ".");
        return false;
    }
    // The model's SelectSlot raises no selection event, so it is raised here, with the caller's
    // instance and not the one in the slot. It is raised even if that kind was already selected.
    OnNewSlotSelectedEvent.Invoke(itemInstance);
    return true;
}

// Changes nothing in the model; what a click does is up to the listeners of OnSlotInputEvent.
void InventoryPresenter::OnSlotInput(SlotInput slotInput) {
    OnSlotInputEvent.Invoke(slotInput);
}

void InventoryPresenter::OnContainerValueChanged() {
    // SetSlotsCount ignores a negative or unchanged value, so MarkDirty, which listens for the
    // count change, runs only after a real resize.
    if (_model && dynamicSizeContainer) _model->SetSlotsCount(dynamicSizeContainer->GetValue());
}

void InventoryPresenter::OnModelSlotDirty(InventorySlotData* slot) {
    // Set before the event: if a listener calls Store, the flag it clears stays cleared instead of
    // being set again after the write.
    _dirty = true;
    OnSlotUpdatedEvent.Invoke(slot);
}

// Also reached without any selection call, when the selected stack runs empty and the model clears
// the selection itself.
void InventoryPresenter::OnModelSelectionCleared() {
    OnSelectionClearedEvent.Invoke();
}

// Only the model's SetSelectedSlot leads here, so a selection made through SelectSlot is not
// announced twice. The instance is null when the selected slot is empty.
void InventoryPresenter::OnModelNewSlotSelected(ItemInstance* instance) {
    OnNewSlotSelectedEvent.Invoke(instance);
}

} // namespace game
