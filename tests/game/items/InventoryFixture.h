#pragma once

#include "game/toolkit/StaticObjectsRegistry.h"
#include "game/toolkit/GameAssets.h"
#include "game/items/inventory/InventoryModel.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SlotViewsProvider.h"
#include "game/items/InventoryItemsDropper.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemConfigLocator.h"
#include "game/items/ItemInstance.h"
#include "game/items/WorldItemObject.h"
#include "game/items/WorldItemsSaveLoad.h"
#include "game/player/PlayerData.h"
#include "tests/support/SceneFixture.h"
#include "content/InventoryContent.h"
#include "engine/core/Find.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace inventory_test {

// An item whose instance carries state of its own, stored as its decimal text (as a water
// container stores its level).
class LevelInstance : public game::ItemInstance {
public:
    using ItemInstance::ItemInstance;
    int level = 0;
    std::optional<std::string> GetInstanceSpecificSaveData() const override { return std::to_string(level); }
    bool LoadInstanceSpecificSaveData(const std::string& data) override {
        level = std::stoi(data);
        return true;
    }
};

class LevelKind : public game::ItemConfig {
public:
    int initialLevel = 50;
    bool HasInstanceState() const override { return true; }
    std::shared_ptr<game::ItemInstance> CreateInstance() override {
        auto instance = std::make_shared<LevelInstance>(this);
        instance->level = initialLevel;
        return instance;
    }
};

// Kinds live in the real Resources folder's cache, added in code under ItemConfigs/ZzTest so
// the look-up finds them; the game's own world-item templates are registered. Every test starts
// with a fresh cache, look-up table and store.
class InventoryTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        game::RegisterAssetTypes();
        game::ItemConfigLocator::ResetForTests();
        engine::AssetDatabase::ClearCache();
        content::RegisterInventoryTemplates();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        game::ItemConfigLocator::ResetForTests();
        engine::AssetDatabase::ClearCache();
    }

    template <class K = game::ItemConfig> K* Kind(const std::string& id, int stackSize = 64) {
        auto* kind = engine::AssetDatabase::Create<K>("Resources/ItemConfigs/ZzTest/" + id);
        kind->ID = id;
        kind->StackSize = stackSize;
        return kind;
    }
    LevelKind* StatefulKind(const std::string& id) { return Kind<LevelKind>(id, 1); }

    // A player with a dropper (drop point one metre ahead at waist height, throws along +Z) and
    // an inventory, published through the player locator. `configure` runs before creation.
    game::InventoryPresenter*
    MakeInventory(const std::function<void(game::InventoryPresenter&)>& configure = {},
                  const std::string& key = "TestInventory") {
        player = Make("Player");
        engine::GameObject* dropPoint = Make("Drop Point", player->transform());
        dropPoint->transform()->SetLocalPosition({0.0f, 1.0f, 1.0f});
        engine::BuildScope scope;
        dropper = player->AddComponent<game::InventoryItemsDropper>();
        dropper->dropPosition = dropPoint->transform();
        dropper->itemThrowDirection = player->transform();
        dropper->itemThrowForce = 5.0f;
        auto* inventory = player->AddComponent<game::InventoryPresenter>();
        inventory->itemsDropper = dropper;
        inventory->saveKey = key;
        if (configure) configure(*inventory);
        auto* data = player->AddComponent<game::PlayerData>();
        data->playerTransform = player->transform();
        data->inventoryPresenter = inventory;
        return inventory;
    }

    // A slot grid on `go` whose widgets are made from `slotTemplate`, under `go`. Call inside
    // the caller's build scope.
    static game::InventoryView* AddGrid(engine::GameObject& go, const char* slotTemplate) {
        auto* slots = go.AddComponent<game::SlotViewsProvider>();
        slots->slotPrefab = {slotTemplate};
        slots->slotsParent = go.transform();
        auto* grid = go.AddComponent<game::InventoryView>();
        grid->slotsProvider = slots;
        return grid;
    }

    // A player inventory that neither restores nor stores, starting with `items`.
    game::InventoryPresenter* MakeUnstoredInventory(std::vector<game::ItemAmount> items,
                                                    game::InventoryView* view = nullptr) {
        return MakeInventory([&](game::InventoryPresenter& p) {
            p.dontSaveLoad = true;
            p._testItems = std::move(items);
            p._view = view;
        });
    }

    game::WorldItemsSaveLoad* MakeSaveLoad(const std::string& key = "TestWorldItems") {
        auto* go = Make("World Items");
        engine::BuildScope scope;
        auto* saveLoad = go->AddComponent<game::WorldItemsSaveLoad>();
        saveLoad->saveKey = key;
        return saveLoad;
    }

    // World items that are still there (not picked up, not going away), by object id.
    static std::vector<game::WorldItemObject*> WorldItems() {
        std::vector<game::WorldItemObject*> out;
        for (auto* item : engine::FindObjectsOfType<game::WorldItemObject>())
            if (!item->IsConsumed()) out.push_back(item);
        return out;
    }

    // Units of a kind held by an inventory and lying in the world, the two places an item can be.
    static int UnitsOf(const game::InventoryPresenter* inventory, const std::string& id) {
        int units = 0;
        if (inventory && inventory->GetModel())
            for (auto& slot : inventory->GetModel()->Slots())
                if (slot->ItemsVolume()->CompareID(id)) units += slot->ItemsVolume()->Count();
        for (auto* item : WorldItems())
            if (item->GetStoredInstance() && item->GetStoredInstance()->Config()->ID == id)
                units += item->itemsAmount;
        return units;
    }

    static int LogCount(engine::LogLevel level, const std::string& fragment) {
        int n = 0;
        for (auto& e : engine::Log::Entries())
            if (e.level == level && e.message.find(fragment) != std::string::npos) ++n;
        return n;
    }

    engine::GameObject* player = nullptr;
    game::InventoryItemsDropper* dropper = nullptr;
};

// "A3" for three units of kind A, "" for an empty slot.
inline std::vector<std::string> Describe(const game::InventoryModel& model) {
    std::vector<std::string> out;
    for (auto& slot : model.Slots()) {
        const auto& stack = slot->ItemsVolume();
        out.push_back(stack->IsEmpty() ? std::string()
                                       : std::string(stack->KindID()) + std::to_string(stack->Count()));
    }
    return out;
}

} // namespace inventory_test
