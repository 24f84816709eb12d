#include "content/InventoryContent.h"
#include "content/WeaponsContent.h"

#include "content/Build.h"
#include "content/ContainerContent.h"
#include "content/HeldItemContent.h"
#include "content/LevelContent.h"

#include "game/toolkit/StaticObjectsRegistry.h"
#include "game/interaction/Interactive.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SelectableInventorySlotView.h"
#include "game/items/inventory/SlotView.h"
#include "game/items/inventory/SlotViewsProvider.h"
#include "game/items/InventoryItemsDropper.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/ItemsContainerItemInstance.h"
#include "game/items/WaterContainerInstance.h"
#include "game/items/ItemLook.h"
#include "game/items/WorldItemObject.h"
#include "game/items/WorldItemsFactory.h"
#include "game/items/WorldItemsSaveLoad.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "content/ScriptCommands.h"
#include "engine/core/Find.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;

namespace {

// How an item kind looks lying in the world: from its ItemLook asset, or the crate below.
struct WorldLook {
    std::string worldTemplate;
    PrimitiveType shape;
    // Outer size in metres (the collider's box).
    glm::vec3 size;
    Color color;
    float mass;
};

// The looks of the kinds under Resources/ItemConfigs/, by asset name.
const char* const kLooks[] = {
    "Bandage",      "CannedBeans", "FirstAidKit",  "Shovel",         "Sack",         "Canteen",
    "Backpack",     "TrashBag",    "FullTrashBag", "Note",           "Revolver",     "TurretAmmoBox",
    "MinersHelmet", "LeatherVest", "RifleRounds",  "RevolverRounds", "ShotgunShells"};

// The crate every kind without its own template lies in. In code, so that it is there whatever
// the looks under Resources/ItemLooks/ hold.
const WorldLook kDefaultLook = {game::WorldItemsFactory::kDefaultTemplate,
                                PrimitiveType::Cube,
                                {0.3f, 0.3f, 0.3f},
                                {0.55f, 0.5f, 0.45f},
                                1.0f};

// ---- Icons ----
// Each kind's slot icon, drawn from a few shapes over a square (fractions of it, origin at the
// lower left): a silhouette a player knows at a glance, in the colours of the thing itself.

using Layer = engine::Sprite::Layer;
using Shape = engine::Sprite::Shape;

Layer Box(Color color, float x, float y, float w, float h) {
    return {Shape::Rectangle, color, {x, y, w, h}, 0.0f};
}
Layer Round(Color color, float x, float y, float w, float h, float radius = 0.25f) {
    return {Shape::RoundedRectangle, color, {x, y, w, h}, radius};
}
Layer Disc(Color color, float x, float y, float w, float h) {
    return {Shape::Ellipse, color, {x, y, w, h}, 0.0f};
}

struct IconDesign {
    const char* name;
    std::vector<Layer> layers;
};

const Color kBrassIcon{0.85f, 0.68f, 0.3f};
const Color kSteelIcon{0.62f, 0.64f, 0.68f};
const Color kDarkIcon{0.16f, 0.16f, 0.18f};
const Color kCream{0.95f, 0.92f, 0.82f};
const Color kLeather{0.55f, 0.34f, 0.17f};
const Color kWood{0.6f, 0.42f, 0.24f};

const std::vector<IconDesign>& IconDesigns() {
    static const std::vector<IconDesign> designs = {
        // A roll of cloth seen from its end, its loose tail hanging off to the left (the count
        // takes the lower right).
        {"Bandage",
         {Round(kCream, 0.04f, 0.3f, 0.5f, 0.22f, 0.3f), Disc(kCream, 0.3f, 0.3f, 0.64f, 0.64f),
          Disc({0.8f, 0.76f, 0.66f}, 0.48f, 0.48f, 0.28f, 0.28f), Disc({0.55f, 0.5f, 0.42f}, 0.56f, 0.56f, 0.12f, 0.12f)}},
        // A tin: silver rims, a red body, a cream label.
        {"CannedBeans",
         {Box({0.75f, 0.28f, 0.18f}, 0.22f, 0.12f, 0.56f, 0.74f), Box(kCream, 0.22f, 0.34f, 0.56f, 0.3f),
          Disc(kSteelIcon, 0.22f, 0.78f, 0.56f, 0.14f), Box(kSteelIcon, 0.22f, 0.08f, 0.56f, 0.06f)}},
        // A red case with a white cross and a handle.
        {"FirstAidKit",
         {Round(kDarkIcon, 0.38f, 0.72f, 0.24f, 0.16f, 0.3f), Round({0.85f, 0.14f, 0.12f}, 0.08f, 0.14f, 0.84f, 0.62f),
          Box(engine::Colors::white, 0.42f, 0.24f, 0.16f, 0.42f), Box(engine::Colors::white, 0.29f, 0.37f, 0.42f, 0.16f)}},
        // A wooden shaft with a grip on top and a steel blade below.
        {"Shovel",
         {Box(kWood, 0.46f, 0.36f, 0.08f, 0.52f), Round(kDarkIcon, 0.34f, 0.84f, 0.32f, 0.1f, 0.4f),
          Round(kSteelIcon, 0.3f, 0.04f, 0.4f, 0.38f, 0.3f), Box({0.5f, 0.52f, 0.56f}, 0.44f, 0.3f, 0.12f, 0.12f)}},
        // A red stick lying aslant, its fuse curling off the top end with a spark on it.
        {"Dynamite",
         {Round({0.78f, 0.12f, 0.1f}, 0.18f, 0.2f, 0.46f, 0.22f, 0.4f), Box({0.6f, 0.08f, 0.07f}, 0.3f, 0.2f, 0.04f, 0.22f),
          Box({0.6f, 0.08f, 0.07f}, 0.48f, 0.2f, 0.04f, 0.22f), Box(kCream, 0.64f, 0.36f, 0.14f, 0.03f),
          Disc({1.0f, 0.8f, 0.25f}, 0.74f, 0.32f, 0.12f, 0.12f)}},
        // A round sack tied at the neck.
        {"Sack",
         {Disc({0.66f, 0.55f, 0.34f}, 0.12f, 0.06f, 0.76f, 0.7f), Box({0.5f, 0.4f, 0.24f}, 0.4f, 0.7f, 0.2f, 0.1f),
          Round({0.66f, 0.55f, 0.34f}, 0.34f, 0.78f, 0.32f, 0.14f, 0.4f)}},
        // A round flask with a cap and a strap.
        {"Canteen",
         {Box(kLeather, 0.14f, 0.46f, 0.06f, 0.44f), Box(kLeather, 0.8f, 0.46f, 0.06f, 0.44f),
          Box(kLeather, 0.14f, 0.86f, 0.72f, 0.06f), Disc({0.32f, 0.45f, 0.32f}, 0.14f, 0.06f, 0.72f, 0.72f),
          Box(kSteelIcon, 0.42f, 0.74f, 0.16f, 0.12f)}},
        // A pack with a flap and a pocket.
        {"Backpack",
         {Round({0.4f, 0.34f, 0.22f}, 0.16f, 0.06f, 0.68f, 0.82f, 0.25f), Round({0.3f, 0.25f, 0.16f}, 0.16f, 0.56f, 0.68f, 0.3f, 0.3f),
          Round({0.3f, 0.25f, 0.16f}, 0.28f, 0.12f, 0.44f, 0.3f, 0.2f), Box(kBrassIcon, 0.46f, 0.56f, 0.08f, 0.08f)}},
        // An empty bag folded flat.
        {"TrashBag",
         {Round({0.2f, 0.2f, 0.22f}, 0.1f, 0.3f, 0.8f, 0.4f, 0.2f), Box({0.32f, 0.32f, 0.35f}, 0.1f, 0.48f, 0.8f, 0.04f)}},
        // A full bag, tied off at the top.
        {"FullTrashBag",
         {Disc({0.14f, 0.14f, 0.16f}, 0.1f, 0.04f, 0.8f, 0.72f), Box({0.14f, 0.14f, 0.16f}, 0.42f, 0.7f, 0.16f, 0.12f),
          Disc({0.3f, 0.3f, 0.34f}, 0.34f, 0.8f, 0.14f, 0.14f), Disc({0.3f, 0.3f, 0.34f}, 0.52f, 0.8f, 0.14f, 0.14f)}},
        // A sheet of paper with lines of writing.
        {"Note",
         {Box(kCream, 0.18f, 0.06f, 0.64f, 0.88f), Box({0.4f, 0.4f, 0.45f}, 0.26f, 0.72f, 0.48f, 0.05f),
          Box({0.4f, 0.4f, 0.45f}, 0.26f, 0.58f, 0.48f, 0.05f), Box({0.4f, 0.4f, 0.45f}, 0.26f, 0.44f, 0.48f, 0.05f),
          Box({0.4f, 0.4f, 0.45f}, 0.26f, 0.3f, 0.3f, 0.05f)}},
        // Barrel to the right, the cylinder and a wooden grip below it.
        {"Revolver",
         {Box(kDarkIcon, 0.3f, 0.56f, 0.64f, 0.14f), Round({0.3f, 0.3f, 0.33f}, 0.3f, 0.46f, 0.26f, 0.3f, 0.2f),
          Round(kWood, 0.12f, 0.14f, 0.2f, 0.46f, 0.3f), Box(kDarkIcon, 0.16f, 0.52f, 0.18f, 0.2f),
          Box(kDarkIcon, 0.36f, 0.36f, 0.1f, 0.12f)}},
        // An olive box with a lid and a yellow stencil band.
        {"TurretAmmoBox",
         {Box({0.36f, 0.42f, 0.24f}, 0.08f, 0.14f, 0.84f, 0.56f), Box({0.28f, 0.33f, 0.19f}, 0.06f, 0.64f, 0.88f, 0.12f),
          Box({0.9f, 0.76f, 0.2f}, 0.3f, 0.34f, 0.4f, 0.12f), Box(kDarkIcon, 0.42f, 0.76f, 0.16f, 0.06f)}},
        // A yellow dome with a brim and a lamp in front.
        {"MinersHelmet",
         {Disc({0.88f, 0.72f, 0.12f}, 0.14f, 0.16f, 0.72f, 0.74f), Round({0.76f, 0.6f, 0.08f}, 0.04f, 0.16f, 0.92f, 0.14f, 0.5f),
          Disc(kSteelIcon, 0.38f, 0.42f, 0.24f, 0.24f), Disc({1.0f, 0.96f, 0.7f}, 0.43f, 0.47f, 0.14f, 0.14f)}},
        // A sleeveless jacket: the body, the open front and the neck.
        {"LeatherVest",
         {Round({0.52f, 0.32f, 0.16f}, 0.14f, 0.06f, 0.72f, 0.8f, 0.15f), Box({0.3f, 0.18f, 0.08f}, 0.47f, 0.06f, 0.06f, 0.6f),
          Disc({0.12f, 0.1f, 0.1f}, 0.34f, 0.66f, 0.32f, 0.3f), Box(kBrassIcon, 0.56f, 0.36f, 0.06f, 0.06f),
          Box(kBrassIcon, 0.56f, 0.2f, 0.06f, 0.06f)}},
        // Three long brass cartridges standing up.
        {"RifleRounds",
         {Box(kBrassIcon, 0.18f, 0.06f, 0.16f, 0.62f), Round({0.72f, 0.45f, 0.3f}, 0.18f, 0.58f, 0.16f, 0.3f, 0.5f),
          Box(kBrassIcon, 0.42f, 0.06f, 0.16f, 0.62f), Round({0.72f, 0.45f, 0.3f}, 0.42f, 0.58f, 0.16f, 0.3f, 0.5f),
          Box(kBrassIcon, 0.66f, 0.06f, 0.16f, 0.62f), Round({0.72f, 0.45f, 0.3f}, 0.66f, 0.58f, 0.16f, 0.3f, 0.5f)}},
        // Four short rounds seen from their bases.
        {"RevolverRounds",
         {Disc(kBrassIcon, 0.1f, 0.52f, 0.38f, 0.38f), Disc(kBrassIcon, 0.52f, 0.52f, 0.38f, 0.38f),
          Disc(kBrassIcon, 0.1f, 0.1f, 0.38f, 0.38f), Disc(kBrassIcon, 0.52f, 0.1f, 0.38f, 0.38f),
          Disc({0.6f, 0.45f, 0.2f}, 0.23f, 0.65f, 0.12f, 0.12f), Disc({0.6f, 0.45f, 0.2f}, 0.65f, 0.65f, 0.12f, 0.12f),
          Disc({0.6f, 0.45f, 0.2f}, 0.23f, 0.23f, 0.12f, 0.12f), Disc({0.6f, 0.45f, 0.2f}, 0.65f, 0.23f, 0.12f, 0.12f)}},
        // Two red shells on brass heads.
        {"ShotgunShells",
         {Round({0.78f, 0.18f, 0.14f}, 0.16f, 0.26f, 0.28f, 0.66f, 0.2f), Box(kBrassIcon, 0.14f, 0.06f, 0.32f, 0.22f),
          Round({0.78f, 0.18f, 0.14f}, 0.56f, 0.26f, 0.28f, 0.66f, 0.2f), Box(kBrassIcon, 0.54f, 0.06f, 0.32f, 0.22f)}},
    };
    return designs;
}

// A world item: the body and its box on the root (so the view ray finds the interaction
// there), the mesh on a child sized to the box. Picked up with a single press.
void BuildWorldItem(GameObject& root, const WorldLook& look) {
    root.name = look.worldTemplate;
    root.SetLayer(engine::LayerMask::NameToLayer("Items"));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(look.mass);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize(look.size);
    auto* interactive = root.AddComponent<game::Interactive>();
    interactive->interactionType = game::InteractionType::SingleClick;

    // Capsules and cylinders are 2 m tall at scale 1.
    const bool tall = look.shape == PrimitiveType::Cylinder || look.shape == PrimitiveType::Capsule;
    Part(root, "Model", look.shape, glm::vec3(0.0f),
         {look.size.x, tall ? look.size.y * 0.5f : look.size.y, look.size.z}, look.color, false);

    auto* item = root.AddComponent<game::WorldItemObject>();
    item->FillReferences();
    AddWorldItemParts(root, look.worldTemplate);
}

// A slot of the hot bar (and of the container panel's grid): a dark tile, a highlight behind the
// item when selected, a frame while it is the held slot, the icon, the count at the lower right
// and the item's extra text at the top. A click on it picks the held slot (on the hot bar) and
// moves its stack across while a container is open.
void BuildSlot(GameObject& root) {
    root.name = "Inventory Slot";
    auto* rect = engine::RectTransform::Of(&root);
    rect->SetSizeDelta({96.0f, 96.0f});
    auto* tile = root.AddComponent<engine::Image>();
    tile->sprite = engine::Sprite::Find("InventorySlotTile");
    // Nearly opaque, so the world behind never reads as something in the slot.
    tile->color = {0.1f, 0.1f, 0.12f, 0.97f};

    auto stretch = [](GameObject* go, float inset) {
        auto* r = engine::RectTransform::Of(go);
        r->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        r->SetSizeDelta({-2.0f * inset, -2.0f * inset});
        r->SetAnchoredPosition({0.0f, 0.0f});
    };
    GameObject* selected = GameObject::Create("Selected", root.transform());
    stretch(selected, 3.0f);
    auto* mark = selected->AddComponent<engine::Image>();
    mark->color = {1.0f, 0.85f, 0.35f, 0.45f};
    mark->raycastTarget = false;
    selected->SetActive(false);
    GameObject* held = GameObject::Create("Held Frame", root.transform());
    stretch(held, -4.0f);
    auto* frame = held->AddComponent<engine::Image>();
    frame->sprite = engine::Sprite::Find("HeldSlotFrame");
    frame->color = {1.0f, 0.82f, 0.3f, 1.0f};
    frame->raycastTarget = false;
    held->SetActive(false);

    GameObject* block = GameObject::Create("Item", root.transform());
    stretch(block, 0.0f);
    GameObject* iconObject = GameObject::Create("Icon", block->transform());
    stretch(iconObject, 14.0f);
    auto* icon = iconObject->AddComponent<engine::Image>();
    icon->raycastTarget = false;
    icon->preserveAspect = true;

    auto label = [&](const char* name, engine::TextAnchor alignment, float size) {
        GameObject* go = GameObject::Create(name, block->transform());
        stretch(go, 6.0f);
        auto* text = go->AddComponent<engine::Text>();
        text->fontSize = size;
        text->alignment = alignment;
        text->wordWrap = false;
        // Readable over any icon.
        text->shadowColor = {0.0f, 0.0f, 0.0f, 0.9f};
        return text;
    };
    auto* count = label("Count", engine::TextAnchor::LowerRight, 26.0f);
    auto* data = label("Data", engine::TextAnchor::UpperLeft, 18.0f);
    block->SetActive(false);

    auto* slot = root.AddComponent<game::SlotView>();
    slot->_itemBlock = block;
    slot->_itemImage = icon;
    slot->_itemCountText = count;
    slot->_itemDataText = data;
    slot->_selectedMark = selected;
    auto* selectable = root.AddComponent<game::SelectableInventorySlotView>();
    selectable->slotView = slot;
    selectable->showIfSelected = {held};
    selectable->slotButton = root.AddComponent<engine::Button>();
}

game::ItemConfig* Kind(const char* path) {
    return engine::Resources::Load<game::ItemConfig>(path);
}

// A world item placed in the scene: it makes its own instance, and is laid again at every start
// rather than stored.
void PlaceItem(const char* kindPath, const glm::vec3& position, float yaw) {
    game::ItemConfig* kind = Kind(kindPath);
    if (!kind) return;
    auto* item = engine::Templates::Instantiate<game::WorldItemObject>(kind->WorldItemPrefab.name, position,
                                                                       engine::Quat::Euler(0.0f, yaw, 0.0f));
    if (!item) return;
    item->initializeOnAwake = true;
    item->configOnAwake = kind;
}

std::vector<game::WorldItemObject*> LiveWorldItems() {
    std::vector<game::WorldItemObject*> items;
    for (auto& entry : game::StaticObjectsRegistry<game::WorldItemObject>::GetObjectsList())
        if (game::WorldItemObject* item = entry.Get())
            if (!item->IsConsumed() && !item->gameObject()->IsDestroyRequested()) items.push_back(item);
    std::sort(items.begin(), items.end(), [](auto* a, auto* b) {
        return a->gameObject()->GetInstanceID() < b->gameObject()->GetInstanceID();
    });
    return items;
}

// A whole-number script argument from 0 up to `max`.
std::optional<int> WholeArg(const std::string& text, int max) {
    const std::optional<double> n = ParseScriptNumber(text);
    if (!n || *n < 0 || *n != std::floor(*n) || *n > max) return std::nullopt;
    return static_cast<int>(*n);
}

// The stack of the player's slot named by a script argument, with `why` when there is none.
game::InventorySlotData* ScriptSlot(const std::string& arg, std::string& why) {
    game::InventoryPresenter* inventory = game::PlayerData::InventoryPresenter();
    const std::optional<int> index = WholeArg(arg, 1000000);
    game::InventorySlotData* slot = inventory && index ? inventory->GetSlotData(*index) : nullptr;
    if (!slot) why = inventory ? "no slot '" + arg + "'" : "no player inventory";
    return slot;
}

// "ID xN", then a water level or a bag's contents: what a slot shows and holds.
std::string DescribeStack(const game::ItemsVolume& stack) {
    if (stack.IsEmpty() || !stack.ItemInstance()) return "-";
    std::string text = std::string(stack.KindID()) + " x" + std::to_string(stack.Count());
    const game::ItemInstance* item = stack.ItemInstance().get();
    if (auto* water = dynamic_cast<const game::WaterContainerInstance*>(item))
        text += " water " + std::to_string(water->WaterLeft()) + "/" + std::to_string(water->MaxWaterCapacity());
    if (auto* bag = dynamic_cast<const game::ItemsContainerItemInstance*>(item)) {
        text += " bag [";
        bool first = true;
        for (auto& inner : bag->GetModel()->Slots()) {
            text += (first ? "" : ", ") + DescribeStack(*inner->ItemsVolume());
            first = false;
        }
        text += "]";
    }
    return text;
}

std::string KindIdOf(const game::WorldItemObject* item) {
    const auto& instance = item->GetStoredInstance();
    return instance && instance->Config() ? instance->Config()->ID : std::string("none");
}

} // namespace

void BuildWorldItemOfLook(GameObject& root, const char* lookName) {
    const auto* asset = engine::Resources::Load<game::ItemLook>(std::string("ItemLooks/") + lookName);
    if (!asset) {
        BuildWorldItem(root, kDefaultLook);
        return;
    }
    BuildWorldItem(root, {asset->worldTemplate, asset->Mesh(), asset->size, asset->color, asset->mass});
}

void RegisterInventoryTemplates() {
    // One world-item template and one icon per look under Resources/ItemLooks/; a look that does
    // not load is reported by the loader, and its kind lies in the crate.
    for (const char* name : kLooks) {
        const auto* asset = engine::Resources::Load<game::ItemLook>(std::string("ItemLooks/") + name);
        if (!asset) continue;
        WorldLook look{asset->worldTemplate, asset->Mesh(), asset->size, asset->color, asset->mass};
        engine::Templates::Register(look.worldTemplate,
                                    [look](GameObject& root) { BuildWorldItem(root, look); });
        // Without a design of its own, a kind shows a tile of its colour.
        engine::Sprite::Register(asset->icon, engine::Sprite::Shape::RoundedRectangle, asset->color,
                                 {68.0f, 68.0f}, 10.0f);
    }
    for (const IconDesign& design : IconDesigns()) {
        engine::Sprite* icon = engine::Sprite::Register(design.name, engine::Sprite::Shape::Rectangle,
                                                        engine::Colors::clear, {68.0f, 68.0f});
        icon->SetLayers(design.layers);
    }
    engine::Templates::Register(kDefaultLook.worldTemplate,
                                [](GameObject& root) { BuildWorldItem(root, kDefaultLook); });
    engine::Sprite::Register("InventorySlotTile", engine::Sprite::Shape::RoundedRectangle,
                             engine::Colors::white, {96.0f, 96.0f}, 12.0f);
    // An outline: a ring of four thin bars would do, but one rounded frame reads better.
    engine::Sprite* frame = engine::Sprite::Register("HeldSlotFrame", engine::Sprite::Shape::Rectangle,
                                                     engine::Colors::clear, {104.0f, 104.0f});
    frame->SetLayers({Box(engine::Colors::white, 0.0f, 0.0f, 1.0f, 0.05f), Box(engine::Colors::white, 0.0f, 0.95f, 1.0f, 0.05f),
                      Box(engine::Colors::white, 0.0f, 0.0f, 0.05f, 1.0f), Box(engine::Colors::white, 0.95f, 0.0f, 0.05f, 1.0f)});
    engine::Templates::Register("InventorySlot", BuildSlot);
    RegisterHandViewTemplates();
    RegisterContainerTemplates();
}

game::InventoryPresenter* AddPlayerInventory(GameObject& root, GameObject& headYaw, GameObject& headPitch) {
    GameObject* dropPoint = GameObject::Create("Drop Point", headYaw.transform());
    // Head height is 1.6 m: waist height, an arm's length ahead, clear of the body's capsule.
    dropPoint->transform()->SetLocalPosition({0.0f, -0.6f, 0.8f});
    auto* dropper = root.AddComponent<game::InventoryItemsDropper>();
    dropper->dropPosition = dropPoint->transform();
    dropper->itemThrowDirection = headPitch.transform();
    // About 6 m/s for a one-kilogram item: a few metres along the look.
    dropper->itemThrowForce = 6.0f;

    auto* inventory = root.AddComponent<game::InventoryPresenter>();
    inventory->itemsDropper = dropper;
    inventory->_inventorySize = 6;
    inventory->saveKey = kPlayerInventoryKey;
    // A first run starts with something to patch up with and a spade for the coal.
    inventory->_testItems = {{Kind("ItemConfigs/Healing/Bandage"), 3}, {Kind("ItemConfigs/Tools/Shovel"), 1}};
    return inventory;
}

void BuildInventory(game::Player* player) {
    engine::BuildScope scope;

    GameObject* canvasObject = GameObject::Create("Inventory Canvas");
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 5;
    canvasObject->AddComponent<engine::CanvasScaler>();
    GameObject* bar = GameObject::Create("Hot Bar", canvasObject->transform());
    auto* barRect = engine::RectTransform::Of(bar);
    barRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    barRect->SetPivot({0.5f, 0.0f});
    barRect->SetAnchoredPosition({0.0f, 24.0f});
    barRect->SetSizeDelta({6 * 96.0f + 5 * 8.0f, 96.0f});
    auto* layout = bar->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 8.0f;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* slots = bar->AddComponent<game::SlotViewsProvider>();
    slots->slotPrefab = {"InventorySlot"};
    slots->slotsParent = bar->transform();
    auto* view = bar->AddComponent<game::InventoryView>();
    view->slotsProvider = slots;
    // The inventory binds its grid in its own creation step, which runs when this scene is built.
    if (player)
        if (auto* inventory = player->GetComponent<game::InventoryPresenter>()) inventory->_view = view;
    BuildHeldItemUi(*canvasObject, *bar, player);

    auto* worldItems = GameObject::Create("World Items")->AddComponent<game::WorldItemsSaveLoad>();
    worldItems->saveKey = kWorldItemsKey;

    // A little loot by the start point, between the player and the usable boxes.
    PlaceItem("ItemConfigs/Healing/CannedBeans", {-0.7f, 0.62f, 1.3f}, 20.0f);
    PlaceItem("ItemConfigs/Ammunition/RevolverRounds", {0.0f, 0.56f, 1.5f}, 0.0f);
    PlaceItem("ItemConfigs/Healing/Bandage", {0.7f, 0.58f, 1.3f}, -30.0f);
    // A pack and a water flask a step further out, to either side.
    PlaceItem("ItemConfigs/Special/Backpack", {-1.4f, 0.76f, 1.0f}, 15.0f);
    PlaceItem("ItemConfigs/Special/Canteen", {1.4f, 0.63f, 0.9f}, -20.0f);

    BuildContainers(player);
}

void RegisterInventoryScriptCommands() {
    RegisterScriptCommand("inventory.pickup", [](const std::vector<std::string>& args, std::string& report) {
        engine::Transform* player = game::PlayerData::PlayerTransform();
        if (!player) {
            report = "no player";
            return false;
        }
        const std::optional<double> count = args.empty() ? 1.0 : ParseScriptNumber(args[0]);
        if (!count || *count < 0 || *count != std::floor(*count)) {
            report = "inventory.pickup needs a whole number of items";
            return false;
        }
        const int wanted = static_cast<int>(std::min(*count, 1e6));
        std::vector<game::WorldItemObject*> items;
        for (auto* item : LiveWorldItems())
            if (item->interactive && !item->dontPickUpOnInteract) items.push_back(item);
        const glm::vec3 at = player->position();
        std::stable_sort(items.begin(), items.end(), [&](auto* a, auto* b) {
            return glm::length(a->transform()->position() - at) <
                   glm::length(b->transform()->position() - at);
        });
        std::ostringstream out;
        for (int i = 0; i < wanted && i < static_cast<int>(items.size()); ++i) {
            // The interaction the player's press would run; the world item listens to it.
            items[static_cast<std::size_t>(i)]->interactive->ExecuteInteraction(game::InteractionData{});
            out << "picked up " << KindIdOf(items[static_cast<std::size_t>(i)]) << "\n";
        }
        report = out.str();
        return true;
    });
    RegisterScriptCommand("inventory.drop", [](const std::vector<std::string>& args, std::string& report) {
        game::InventoryPresenter* inventory = game::PlayerData::InventoryPresenter();
        if (!inventory || args.empty()) {
            report = inventory ? "inventory.drop needs a slot index" : "no player inventory";
            return false;
        }
        const std::optional<double> index = ParseScriptNumber(args[0]);
        if (!index || *index < 0 || *index != std::floor(*index) || *index > 1e6) {
            report = "inventory.drop needs a slot index, got '" + args[0] + "'";
            return false;
        }
        const int slot = static_cast<int>(*index);
        const bool withThrow = args.size() > 1 && args[1] == "throw";
        game::InventorySlotData* data = inventory->GetSlotData(slot);
        if (!data || data->ItemsVolume()->IsEmpty()) {
            report = engine::Format("slot {0} holds nothing", slot);
            return false;
        }
        const std::string id(data->ItemsVolume()->KindID());
        inventory->DropOneFromSlot(slot, withThrow);
        report = engine::Format("dropped {0} from slot {1}", id, slot);
        return true;
    });
    RegisterScriptCommand("inventory.take", [](const std::vector<std::string>& args, std::string& report) {
        std::string name;
        for (const std::string& word : args)
            name += (name.empty() ? "" : " ") + word;
        engine::GameObject* go = name.empty() ? nullptr : FindScriptObject(name);
        auto* item = go ? go->GetComponent<game::WorldItemObject>() : nullptr;
        if (!item || !item->interactive) {
            report = name.empty() ? "inventory.take needs a world item's name" : "no world item named '" + name + "'";
            return false;
        }
        item->interactive->ExecuteInteraction(game::InteractionData{});
        report = "picked up " + KindIdOf(item);
        return true;
    });
    // Test-only stand-ins for packing into a bag and drinking, which later parts of the game
    // bring: "items.pack BAG_SLOT SLOT" moves one unit of SLOT into the bag held in BAG_SLOT,
    // "items.water SLOT LEVEL" sets the water level of the container in SLOT.
    RegisterScriptCommand("items.pack", [](const std::vector<std::string>& args, std::string& report) {
        if (args.size() != 2) {
            report = "items.pack needs the bag's slot and the slot to pack from";
            return false;
        }
        game::InventorySlotData* bagSlot = ScriptSlot(args[0], report);
        game::InventorySlotData* from = bagSlot ? ScriptSlot(args[1], report) : nullptr;
        if (!from) return false;
        auto* bag = dynamic_cast<game::ItemsContainerItemInstance*>(bagSlot->ItemsVolume()->ItemInstance().get());
        if (!bag || from == bagSlot || from->ItemsVolume()->IsEmpty()) {
            report = !bag ? "slot " + args[0] + " holds no bag" : "nothing to pack from slot " + args[1];
            return false;
        }
        game::ItemsVolumePtr leftover = bag->GetModel()->PutItems(from->ItemsVolume()->GetOne());
        if (leftover) {
            from->ItemsVolume()->Put(leftover);
            report = "the bag is full";
            return false;
        }
        report = "packed into " + DescribeStack(*bagSlot->ItemsVolume());
        return true;
    });
    RegisterScriptCommand("items.water", [](const std::vector<std::string>& args, std::string& report) {
        game::InventorySlotData* slot = args.size() == 2 ? ScriptSlot(args[0], report) : nullptr;
        const std::optional<int> level = args.size() == 2 ? WholeArg(args[1], 1000000) : std::nullopt;
        auto* water = slot ? dynamic_cast<game::WaterContainerInstance*>(slot->ItemsVolume()->ItemInstance().get()) : nullptr;
        if (!water || !level) {
            report = args.size() != 2 ? "items.water needs a slot and a level"
                     : !slot          ? report
                     : !water         ? "slot " + args[0] + " holds no water container"
                                      : "items.water needs a whole number level";
            return false;
        }
        water->SetWaterLeft(*level);
        report = DescribeStack(*slot->ItemsVolume());
        return true;
    });
    // Every slot as "ID xN" with a water level or a bag's contents, "-" for an empty one.
    RegisterScriptReport("slots", [](const std::string&, std::string& why) -> std::optional<std::string> {
        game::InventoryPresenter* inventory = game::PlayerData::InventoryPresenter();
        if (!inventory || !inventory->GetModel()) {
            why = "there is no player inventory";
            return std::nullopt;
        }
        std::string text;
        for (auto& slot : inventory->GetModel()->Slots())
            text += (text.empty() ? "" : " | ") + DescribeStack(*slot->ItemsVolume());
        return text;
    });
    RegisterScriptReport("inventory", [](const std::string&, std::string& why) -> std::optional<std::string> {
        game::InventoryPresenter* inventory = game::PlayerData::InventoryPresenter();
        if (inventory && inventory->GetModel()) return inventory->GetModel()->GetSaveData();
        why = "there is no player inventory";
        return std::nullopt;
    });
    RegisterScriptCommand("inventory.dump", [](const std::vector<std::string>&, std::string& report) {
        game::InventoryPresenter* inventory = game::PlayerData::InventoryPresenter();
        if (!inventory || !inventory->GetModel()) {
            report = "no player inventory";
            return false;
        }
        std::ostringstream out;
        // The record text is compact JSON: one line.
        out << "inventory " << inventory->GetModel()->GetSaveData() << "\n";
        // Exactly what the world items record would hold now.
        if (auto* saveLoad = engine::FindObjectOfType<game::WorldItemsSaveLoad>()) {
            std::optional<engine::Json> records = engine::ParseJson(saveLoad->GetSaveData());
            for (const engine::Json& entry : records ? *records : engine::Json::array()) {
                auto data = game::WorldItemSaveData::Parse(entry.get<std::string>());
                auto item = data ? game::ItemInstance::InstanceFromSaveData(data->InstanceData) : nullptr;
                if (!item) continue;
                const glm::vec3 p = data->Position;
                out << "world-item " << item->Config()->ID << " " << engine::ToString(p.x) << " "
                    << engine::ToString(p.y) << " " << engine::ToString(p.z) << "\n";
            }
        }
        report = out.str();
        return true;
    });
}

void KeepWorldItemsOnLand(const game::LevelGenerator& generator) {
    auto* saveLoad = engine::FindObjectOfType<game::WorldItemsSaveLoad>();
    if (!saveLoad) return;
    const LandSpan land = LandLaidAtStart(generator);
    saveLoad->hasLandSpan = true;
    saveLoad->landMin = land.min;
    saveLoad->landMax = land.max;
    // Beside the loot by the start point, clear of the player, the rails and the shelf.
    saveLoad->safePlace = {1.2f, kGroundTop + 0.5f, 2.5f};
}

} // namespace content
