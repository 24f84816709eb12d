#pragma once

#include "game/items/ItemConfigExtension.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class InteractionItemType;
class ItemInstance;

// Store price of a kind, and whether store shelves sell it.
struct ItemPriceConfig {
    bool CanBeSold = false;
    int BasePrice = 0;

    void Fields(engine::AssetFields& f) {
        f.Field("CanBeSold", CanBeSold);
        f.Field("BasePrice", BasePrice);
    }
};

// An item kind: a JSON data asset under Resources/ItemConfigs/. Stacks join, stored records
// and look-ups go by ID (a GUID text made once when the kind is authored); code that holds a
// kind compares it by identity only where a Part says so.
//
// Kinds whose instances carry their own state derive from this and from ItemInstance, override
// CreateInstance and HasInstanceState; such kinds must stack one to a slot, which loading checks.
class ItemConfig : public engine::DataAsset {
public:
    ItemConfig();

    std::string ID;
    std::string PublicName;
    // Sprite name of the slot icon.
    std::string InventoryIcon;
    int StackSize = 64;
    // Template of the model shown in the hand while the kind is held.
    engine::TemplateRef HandViewPrefab;
    // Template of the object made when an item of this kind lies in the world.
    engine::TemplateRef WorldItemPrefab;
    std::vector<InteractionItemType*> InteractionItemTypes;
    std::vector<ItemConfigExtension*> Extensions;
    ItemPriceConfig PriceConfig;
    bool ForbidBeingDropped = false;

    // Every caller that needs a new item of this kind goes through here.
    virtual std::shared_ptr<ItemInstance> CreateInstance();

    // True for kinds whose instances hold state of their own (a bag's contents, a water level).
    virtual bool HasInstanceState() const { return false; }

    // Authoring action: gives the kind a fresh GUID text.
    void RegenerateGuid();

    // The first extension of class T (or derived from it), or none.
    template <class T> T* GetExtension() const {
        for (auto* e : Extensions)
            if (auto* t = dynamic_cast<T*>(e)) return t;
        return nullptr;
    }

    void Fields(engine::AssetFields& f) override;
    void Validate(engine::AssetFields& f) override;

    // A fresh version-4 GUID in the 36-character lower-case hyphenated form.
    static std::string NewGuidText();
    // Whether the text has that form.
    static bool IsGuidText(std::string_view text);
};

} // namespace game
