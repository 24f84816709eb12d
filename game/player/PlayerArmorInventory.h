#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace game {

class ArmorItemConfig;
class ArmorType;
class InventoryItemsDropper;

// One typed armour slot, filled in the scene: the kind worn there, or none.
struct ArmorInventorySlot {
    engine::Event<> OnSlotUpdatedEvent;
    ::game::ArmorType* ArmorType = nullptr;
    ArmorItemConfig* CurrentItemConfig = nullptr;

    void ApplyArmor(ArmorItemConfig* config);
    void RemoveAnyArmor();
};

// The player's armour slots. Armour reaches them through the armour class bonus; the worn sum
// lowers incoming damage (PlayerHealth) and fills the armour bar.
class PlayerArmorInventory : public engine::Behaviour {
public:
    PlayerArmorInventory() { SetFramePhases(0); }

    // The last one created.
    static engine::Ref<PlayerArmorInventory> Instance;
    // After any slot changed, and once when an inventory is created. Run-long.
    static inline engine::Event<> OnUpdatedEvent;

    std::vector<ArmorInventorySlot> slots;
    engine::Ref<InventoryItemsDropper> itemsDropper;
    // The armour sum shown as a full bar.
    int maxArmor = 100;

    int GetCombinedArmorPoints() const;
    // The worn sum over maxArmor; 0 when maxArmor is not positive.
    float GetArmorPercentage() const;
    bool ArmorTypeUsed(const ::game::ArmorType* type) const;
    // Into the first slot of the kind's type, replacing what it held (dropped into the world when
    // asked). False when no slot has the type.
    bool TryApplyArmor(ArmorItemConfig* config, bool dropRemovedArmor);
    // Empties the first slot holding exactly that kind.
    bool TryRemoveArmor(ArmorItemConfig* config, bool dropRemovedArmor);

    // Forgets the listeners of OnUpdatedEvent (a new run).
    static void ResetRunState() { OnUpdatedEvent.RemoveAllListeners(); }

    void Awake() override;

private:
    ArmorInventorySlot* FirstSlotOfType(const ::game::ArmorType* type);
    void Drop(ArmorItemConfig* config);
};

} // namespace game
