#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ItemConfig;
class InteractionItemType;

// One item at run time, made by its kind's CreateInstance. Held by shared pointer: any number
// of stacks and world objects may hold the same instance and all of them see its state.
//
// Kinds with state of their own derive from this and override the save-data pair; the item
// record (GetSaveData / InstanceFromSaveData) is the same for every kind.
class ItemInstance {
public:
    explicit ItemInstance(ItemConfig* config);
    ItemInstance(const ItemInstance&) = delete;
    ItemInstance& operator=(const ItemInstance&) = delete;
    virtual ~ItemInstance();

    // Raised by OnInteractedWithItem with this instance. Synchronous; the pointer is valid for
    // the call.
    engine::Event<ItemInstance*> OnInteractedWithItemEvent;
    // Raised whenever the instance's own state changes; every stack holding it listens.
    engine::Event<> OnUpdatedEvent;

    // The kind; never changes.
    ItemConfig* Config() const { return config_; }
    // A copy of the kind's tags taken at construction: later edits of the kind's list do not
    // reach existing instances.
    const std::vector<InteractionItemType*>& InteractionItemTypes() const { return interactionItemTypes_; }

    // "Instance of " followed by the kind's ID.
    virtual std::string ToString() const;
    // Extra text shown in a slot beside the icon.
    virtual std::string GetVisibleData() const;
    // The kind's BasePrice.
    virtual int GetCost() const;
    // The instance's own state as text, or nothing when the kind stores nothing.
    virtual std::optional<std::string> GetInstanceSpecificSaveData() const;
    // Restores what GetInstanceSpecificSaveData wrote. Only called with non-blank text. Returns
    // false (having logged why) when the text could not be read in full; the instance keeps what
    // it could read, and its owner keeps the stored text aside before writing over it.
    virtual bool LoadInstanceSpecificSaveData(const std::string& instanceSpecificData);
    // The held item's main use (the use key).
    virtual void OnMainUse();

    void OnInteractedWithItem();
    void OnUpdated();

    // The item record: {"ID": kind ID, "InstanceSpecificData": text or null}, four-space
    // structured JSON.
    std::string GetSaveData() const;
    // A new instance rebuilt from an item record, or none (with a log line) when the text is
    // not a record or names no known kind. Instances shared before storing come back separate.
    // `complete`, when given, is set false if the instance's own state could not be read in full
    // (the instance is still returned, with what could be read).
    static std::shared_ptr<ItemInstance> InstanceFromSaveData(std::string_view saveData, bool* complete = nullptr);

private:
    ItemConfig* config_;
    std::vector<InteractionItemType*> interactionItemTypes_;
};

} // namespace game
