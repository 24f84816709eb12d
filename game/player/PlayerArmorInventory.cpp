/*
 * Keeps the worn armour in typed slots and turns it into a point sum and a share of maxArmor.
 * Applying looks up a slot by the config's armour type, while removing looks for the exact config.
 * Both change the slot through its own methods, whose event is relayed to the static
 * OnUpdatedEvent.
 */
#include "game/player/PlayerArmorInventory.h"

#include "game/items/InventoryItemsDropper.h"
#include "game/player/ArmorItemConfig.h"

namespace game {

engine::Ref<PlayerArmorInventory> PlayerArmorInventory::Instance;

void ArmorInventorySlot::ApplyArmor(ArmorItemConfig* config) {
    CurrentItemConfig = config;
    OnSlotUpdatedEvent.Invoke();
}

void ArmorInventorySlot::RemoveAnyArmor() {
    CurrentItemConfig = nullptr;
    OnSlotUpdatedEvent.Invoke();
}

void PlayerArmorInventory::Awake() {
    // Set before the first OnUpdatedEvent below, so a listener that reads through Instance finds
    // this inventory.
    Instance = this;
    // The relay is attached once, to the slots present now; a slot added to the vector later would
    // not raise OnUpdatedEvent.
    for (auto& slot : slots)
        slot.OnSlotUpdatedEvent.AddListener(this, [] { OnUpdatedEvent.Invoke(); });
    // Armour authored in the scene reaches the multiplier and the bar at once.
    OnUpdatedEvent.Invoke();
}

int PlayerArmorInventory::GetCombinedArmorPoints() const {
    int sum = 0;
    for (const auto& slot : slots)
        if (slot.CurrentItemConfig) sum += slot.CurrentItemConfig->ArmorPercent;
    return sum;
}

// Not capped: with maxArmor 100, points of 25 and 30 give 0.55, and a sum of 120 gives 1.2.
float PlayerArmorInventory::GetArmorPercentage() const {
    if (maxArmor <= 0) return 0.0f;
    return static_cast<float>(GetCombinedArmorPoints()) / static_cast<float>(maxArmor);
}

ArmorInventorySlot* PlayerArmorInventory::FirstSlotOfType(const ::game::ArmorType* type) {
    for (auto& slot : slots)
        if (slot.ArmorType == type) return &slot;
    return nullptr;
}

bool PlayerArmorInventory::ArmorTypeUsed(const ::game::ArmorType* type) const {
    for (const auto& slot : slots)
        if (slot.ArmorType == type) return slot.CurrentItemConfig != nullptr;
    return false;
}

void PlayerArmorInventory::Drop(ArmorItemConfig* config) {
    InventoryItemsDropper* dropper = itemsDropper.Get();
    if (!dropper || !config) return;
    dropper->Drop(config->CreateInstance(), false);
}

bool PlayerArmorInventory::TryApplyArmor(ArmorItemConfig* config, bool dropRemovedArmor) {
    if (!config) return false;
    ArmorInventorySlot* slot = FirstSlotOfType(config->ArmorType);
    if (!slot) return false;
    // The old kind is dropped before ApplyArmor overwrites the slot's pointer to it.
    if (slot->CurrentItemConfig && dropRemovedArmor) Drop(slot->CurrentItemConfig);
    slot->ApplyArmor(config);
    return true;
}

bool PlayerArmorInventory::TryRemoveArmor(ArmorItemConfig* config, bool dropRemovedArmor) {
    if (!config) return false;
    for (auto& slot : slots) {
        if (slot.CurrentItemConfig != config) continue;
        if (dropRemovedArmor) Drop(config);
        slot.RemoveAnyArmor();
        return true;
    }
    return false;
}

} // namespace game
