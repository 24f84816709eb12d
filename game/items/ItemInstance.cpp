/*
 * Provides the stateless base behaviour of an item and the record it is stored as. GetSaveData
 * wraps the kind's ID and the instance's own text in JSON. InstanceFromSaveData goes back from ID
 * to kind, from kind to a new instance, and then hands that instance its text. The base stores no
 * text, so a plain item is restored from its ID alone.
 */
#include "game/items/ItemInstance.h"

#include "game/items/ItemConfig.h"
#include "game/items/ItemConfigLocator.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"

#include <algorithm>
#include <cctype>

namespace game {

// A null kind is accepted: the tags stay empty, GetCost gives 0 and the ID is written as empty
// text.
ItemInstance::ItemInstance(ItemConfig* config) : config_(config) {
    if (config_) interactionItemTypes_ = config_->InteractionItemTypes;
}

ItemInstance::~ItemInstance() = default;

std::string ItemInstance::ToString() const {
    return "Instance of " + (config_ ? config_->ID : std::string());
}

std::string ItemInstance::GetVisibleData() const {
    return std::string();
}

int ItemInstance::GetCost() const {
    return config_ ? config_->PriceConfig.BasePrice : 0;
}

std::optional<std::string> ItemInstance::GetInstanceSpecificSaveData() const {
    return std::nullopt;
}

bool ItemInstance::LoadInstanceSpecificSaveData(const std::string& instanceSpecificData) {
    (void)instanceSpecificData;
    // The base has no state to miss, so any text counts as read in full.
    return true;
}

void ItemInstance::OnMainUse() {}

void ItemInstance::OnInteractedWithItem() {
    OnInteractedWithItemEvent.Invoke(this);
}

void ItemInstance::OnUpdated() {
    OnUpdatedEvent.Invoke();
}

std::string ItemInstance::GetSaveData() const {
    engine::Json record = engine::Json::object();
    record["ID"] = config_ ? config_->ID : std::string();
    std::optional<std::string> specific = GetInstanceSpecificSaveData();
    // No state becomes JSON null, while empty text stays a string; on loading, neither reaches
    // LoadInstanceSpecificSaveData.
    record["InstanceSpecificData"] = specific ? engine::Json(*specific) : engine::Json(nullptr);
    return engine::ToStructuredJson(record);
}

std::shared_ptr<ItemInstance> ItemInstance::InstanceFromSaveData(std::string_view saveData, bool* complete) {
    // Stays true on the paths that return null, so callers must check the returned pointer before
    // relying on it.
    if (complete) *complete = true;
    std::string error;
    std::optional<engine::Json> record = engine::ParseJson(saveData, &error);
    if (!record) {
        engine::Log::Error("Item record is not valid JSON (" + error + ")");
        return nullptr;
    }
    std::string id;
    if (!engine::TryGet(*record, "ID", id)) {
        engine::Log::Error("Item record has no text 'ID'");
        return nullptr;
    }
    ItemConfig* config = ItemConfigLocator::GetForId(id);
    if (!config) return nullptr; // the locator has logged the unknown ID
    // CreateInstance is virtual, so a kind with state returns its derived class and the load call
    // below reaches that class's override.
    std::shared_ptr<ItemInstance> instance = config->CreateInstance();
    if (!instance) {
        engine::Log::Error("ItemConfig '" + id + "' made no instance");
        return nullptr;
    }
    if (const engine::Json* specific = engine::FindMember(*record, "InstanceSpecificData")) {
        if (specific->is_string()) {
            const std::string& text = specific->get_ref<const std::string&>();
            // Empty text is blank too, since all_of holds for an empty range. The unsigned char
            // parameter matters because isspace is undefined for negative values, which bytes of
            // non-ASCII text can give.
            bool blank =
                std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
            if (!blank && !instance->LoadInstanceSpecificSaveData(text)) {
                engine::Log::Error("Item record of '" + id + "': its own state could not be read in full");
                if (complete) *complete = false;
            }
        } else if (!specific->is_null()) {
            engine::Log::Warning("Item record of '" + id +
                                 "': 'InstanceSpecificData' is neither text nor null; ignored");
        }
    }
    return instance;
}

} // namespace game
