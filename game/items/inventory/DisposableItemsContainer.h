#pragma once

#include "engine/core/Component.h"
#include "engine/core/Templates.h"

namespace game {

class InventorySlotData;
class ItemsContainer;

// A container that gives way to another object (a broken crate) once it is emptied: after a
// change of its contents, when no slot holds units, the replacement is made at its place and
// the container's object is removed (which closes its panel if it was open).
//
// A change made inside one of the container's batches is judged when the batch ends, so a
// transfer that empties a slot and then puts a leftover back never counts as emptying it. The
// replacement is made at most once.
class DisposableItemsContainer : public engine::Behaviour {
public:
    engine::Ref<ItemsContainer> itemsContainer;
    engine::TemplateRef replaceWithOnDestroy;
    bool spawnReplaceWithSameRotation = false;

    bool HasBeenReplaced() const { return _replaced; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Follow();
    void OnSlotDirty(InventorySlotData* slot);
    void OnBatchEnded();
    void ReplaceIfEmpty();

    bool _following = false;
    bool _pending = false;
    bool _replaced = false;
};

} // namespace game
