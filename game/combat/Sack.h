#pragma once

#include "game/combat/Tool.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

class ObjectData;

// The loot sack in the player's hand: the store button puts the grabbable object the player
// points at into it, the withdraw button takes the last one out again where the player looks.
// It keeps the record (ObjectData) of each object it holds, so only objects that carry one are
// stored; an object without one is refused and left where it is, never destroyed and lost.
class Sack : public Tool {
public:
    // What the sack holds, oldest first.
    std::vector<ObjectData*> items;
    int maxAmount = 10;
    // "3/10".
    engine::Ref<engine::TextMeshPro> amountText;

    // Nothing: the sack works through the store and withdraw buttons.
    void Use() override {}
    void StoreItem(ObjectData* objectData);
    // The last record back into the world, in front of the player.
    void WithdrawItem();
    void UpdateAmountText();
    bool IsFull() const { return static_cast<int>(items.size()) >= maxAmount; }

    void OnEnable() override;
    void Update() override;

private:
    void UpdateWithdrawButton();
    void TryStorePointed();
};

} // namespace game
