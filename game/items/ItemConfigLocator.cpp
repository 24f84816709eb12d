/*
 * Keeps one process-wide map from ID to item kind, filled by the first look-up. Build, GetForId
 * and ResetForTests all reach it through T(), and the map only points at the kinds without owning
 * them.
 */
#include "game/items/ItemConfigLocator.h"

#include "game/items/ItemConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <map>
#include <string>

namespace game {
namespace {

struct Table {
    bool built = false;
    // The transparent comparator lets find take a string_view without first copying it into a
    // string.
    std::map<std::string, ItemConfig*, std::less<>> byId;
};

Table& T() {
    static Table t;
    return t;
}

} // namespace

void ItemConfigLocator::Build() {
    Table& t = T();
    // This flag, not the map's size, marks the table as built, so a run without kinds does not
    // load again at every look-up.
    t.built = true;
    t.byId.clear();
    for (ItemConfig* config : engine::Resources::LoadAll<ItemConfig>("ItemConfigs/")) {
        auto [it, inserted] = t.byId.emplace(config->ID, config);
        // Two kinds with one ID cannot both be found; keep the first in path order so the
        // choice is the same every run.
        if (!inserted)
            engine::Log::Error("ItemConfig ID '" + config->ID + "' of '" + config->assetPath() +
                               "' is already used by '" + it->second->assetPath() + "'; keeping the first");
    }
    // Counts distinct IDs: ten assets of which two share an ID are logged as 9.
    engine::Log::Info(engine::Format("Loaded {0} ItemConfigs.", static_cast<int>(t.byId.size())));
}

ItemConfig* ItemConfigLocator::GetForId(std::string_view id) {
    if (!T().built) Build();
    auto& table = T().byId;
    if (auto it = table.find(id); it != table.end()) return it->second;
    engine::Log::Error("ItemConfig with ID '" + std::string(id) + "' not found!");
    return nullptr;
}

void ItemConfigLocator::ResetForTests() {
    T().built = false;
    T().byId.clear();
}

} // namespace game
