/*
 * Gives the item in the player's hand its model and its screen parts. Registration takes the item
 * kinds that name a hand view, pairs each with the look of its world item and registers a builder;
 * that builder tries the kind's tool view first, then falls back to a tray of rounds, a bag or a
 * plain shape. The screen half adds views to the bar and the canvas that share one
 * SelectedVolumeController, looked up on the player, so the player's components must be in place
 * before it runs.
 */
#include "content/HeldItemContent.h"

#include "content/Build.h"
#include "content/WeaponsContent.h"

#include "game/toolkit/ToggleIf_PcInput.h"
#include "game/items/CrateItem3dView.h"
#include "game/items/Item3DView.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemLook.h"
#include "game/items/ItemsContainerItem3dView.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SelectableInventoryView.h"
#include "game/items/inventory/SelectedVolumeActionsInput.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/items/inventory/SelectedVolumeView.h"
#include "game/items/inventory/ThrowItemPossibleIndicator.h"
#include "game/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchWidgets.h"

#include <algorithm>
#include <map>

namespace content {

using engine::GameObject;
using engine::PrimitiveType;

namespace {

// The longest side of a model in the hand, in metres: a kind's world size is brought down to it.
constexpr float kHandSize = 0.22f;

// What the generic model is built from. The size is the world size in metres, not yet reduced for
// the hand, and ammunition takes precedence over bag when both are set.
struct HandLook {
    PrimitiveType shape;
    glm::vec3 size;
    engine::Color color;
    bool ammunition;
    bool bag;
};

// Low and to the right of the view, held out a little and turned toward the middle.
void PlaceInHand(game::Item3DView& view) {
    view.FirstPersonOrientation.LocalPosition = {0.0f, -0.03f, 0.2f};
    view.FirstPersonOrientation.LocalRotation = {0.0f, -15.0f, 0.0f};
    view.ThirdPersonOrientation.LocalRotation = {0.0f, 0.0f, 0.0f};
}

void BuildHandView(GameObject& root, const HandLook& look) {
    // The small floor keeps the division below valid for a look whose size is all zeros.
    const float longest = std::max({look.size.x, look.size.y, look.size.z, 1e-3f});
    // Scales all three sides alike and never enlarges: 0.44 x 0.2 x 0.2 is halved to 0.22 x 0.1 x
    // 0.1, while a 0.2 cube keeps its size.
    const glm::vec3 size = look.size * std::min(1.0f, kHandSize / longest);
    // Capsules and cylinders are 2 m tall at scale 1.
    const bool tall = look.shape == PrimitiveType::Cylinder || look.shape == PrimitiveType::Capsule;
    // Of the look, the tray takes only the colour; its own measures are fixed, so it returns
    // before the reduced size is used.
    if (look.ammunition) {
        // An open tray with one round standing in it per unit carried (up to six).
        auto* view = root.AddComponent<game::CrateItem3dView>();
        Part(root, "Tray", PrimitiveType::Cube, {0.0f, -0.02f, 0.0f}, {0.16f, 0.03f, 0.11f}, {0.45f, 0.33f, 0.18f}, false);
        for (int i = 0; i < 6; ++i) {
            // Three columns by two rows: i = 4 gives column 1, row 1, so x 0 and z 0.025. At y
            // 0.02 a round 0.05 tall reaches down to -0.005, which is the tray's top face.
            const glm::vec3 at{-0.05f + 0.05f * static_cast<float>(i % 3), 0.02f, -0.025f + 0.05f * static_cast<float>(i / 3)};
            view->singleItemView.emplace_back(
                Part(root, "Round", PrimitiveType::Cylinder, at, {0.02f, 0.025f, 0.02f}, look.color, false));
        }
        PlaceInHand(*view);
        return;
    }
    game::Item3DView* view = nullptr;
    if (look.bag) {
        auto* bagView = root.AddComponent<game::ItemsContainerItem3dView>();
        // Measured from the reduced size, so the text floats 0.07 above the model's top whatever
        // the bag's world size.
        bagView->fillText = WorldText(root, "Fill", {0.0f, size.y * 0.5f + 0.07f, 0.0f}, 0.12f, "");
        view = bagView;
    } else {
        view = root.AddComponent<game::Item3DView>();
    }
    Part(root, "Model", look.shape, glm::vec3(0.0f), {size.x, tall ? size.y * 0.5f : size.y, size.z}, look.color, false);
    PlaceInHand(*view);
}

// Screen parts anchored at the bottom centre, beside the hot bar.
GameObject* BottomCentre(GameObject& canvas, const char* name, glm::vec2 position, glm::vec2 size) {
    GameObject* go = UiChild(canvas, name, {0.5f, 0.0f}, position, size);
    // With the pivot on the bottom edge, a part's y is the height of its lower side and a taller
    // part grows upward only.
    engine::RectTransform::Of(go)->SetPivot({0.5f, 0.0f});
    return go;
}

// Makes only the look of a button, anchored at the bottom right, so a negative x moves it left.
// The caller adds the component that reacts to the touch.
GameObject* TouchButtonFace(GameObject& canvas, const char* name, const char* caption, glm::vec2 position) {
    GameObject* go = UiChild(canvas, name, {1.0f, 0.0f}, position, {130.0f, 130.0f});
    go->AddComponent<engine::Image>()->color = {1.0f, 1.0f, 1.0f, 0.35f};
    GameObject* label = UiChild(*go, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {130.0f, 50.0f});
    engine::RectTransform::Of(label)->SetPivot({0.5f, 0.5f});
    auto* text = label->AddComponent<engine::Text>();
    text->text = caption;
    text->fontSize = 28.0f;
    text->alignment = engine::TextAnchor::MiddleCenter;
    return go;
}

} // namespace

void RegisterHandViewTemplates() {
    std::map<std::string, const game::ItemLook*> looks;
    // Indexed by world template name, the one key a look and a kind share; if two looks name the
    // same template, the later one wins.
    for (const game::ItemLook* look : engine::Resources::LoadAll<game::ItemLook>("ItemLooks"))
        looks[look->worldTemplate] = look;
    for (game::ItemConfig* kind : engine::Resources::LoadAll<game::ItemConfig>("ItemConfigs")) {
        if (kind->HandViewPrefab.empty()) continue;
        // Stands in for a kind whose world item has no look: a brownish 0.2 m cube.
        HandLook hand{PrimitiveType::Cube, glm::vec3(0.2f), {0.55f, 0.5f, 0.45f}, false, false};
        if (auto it = looks.find(kind->WorldItemPrefab.name); it != looks.end())
            hand = {it->second->Mesh(), it->second->size, it->second->color, false, false};
        // The flags are set after the lookup because a found look replaces the whole struct, flags
        // included. The asset's folder decides: ItemConfigs/Ammunition/RevolverRounds gets the
        // tray, ItemConfigs/Special/TurretAmmoBox does not.
        hand.ammunition = kind->assetPath().find("/Ammunition/") != std::string::npos;
        hand.bag = kind->typeName() == "ItemsContainerItemConfig";
        // Kinds that are hand tools get their tool's view; the others the generic model.
        engine::Templates::Register(kind->HandViewPrefab.name, [hand, kind](GameObject& root) {
            if (!BuildToolHandView(root, *kind)) BuildHandView(root, hand);
        });
    }
}

// A null player, or one lacking a component, leaves the matching pointers null, and the screen
// parts are still built.
void BuildHeldItemUi(GameObject& canvas, GameObject& bar, game::Player* player) {
    auto* inventory = player ? player->GetComponent<game::InventoryPresenter>() : nullptr;
    auto* holder = player ? player->GetComponent<game::SelectedVolumeController>() : nullptr;
    auto* input = player ? player->GetComponent<game::SelectedVolumeActionsInput>() : nullptr;

    auto* hotBar = bar.AddComponent<game::SelectableInventoryView>();
    hotBar->inventoryPresenter = inventory;
    hotBar->selectedVolumeController = holder;
    // The bar must already carry its InventoryView, since it is looked up here and not added.
    hotBar->inventoryView = bar.GetComponent<game::InventoryView>();

    // The held item's name, just above the hot bar.
    GameObject* namePanel = BottomCentre(canvas, "Held Item Name", {0.0f, 128.0f}, {420.0f, 44.0f});
    GameObject* nameObject = UiChild(*namePanel, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 44.0f});
    engine::RectTransform::Of(nameObject)->SetPivot({0.5f, 0.5f});
    auto* name = nameObject->AddComponent<engine::Text>();
    name->fontSize = 30.0f;
    name->alignment = engine::TextAnchor::MiddleCenter;
    name->shadowColor = {0.0f, 0.0f, 0.0f, 0.9f};
    auto* nameView = canvas.AddComponent<game::SelectedVolumeView>();
    nameView->selectedVolumeController = holder;
    nameView->objectNameText = name;
    nameView->objectNamePanel = namePanel;
    nameView->objectNameOnScreenTime = 1.5f;
    nameView->nameTextFadeOutTime = 0.6f;

    // A small arrow tile right of the hot bar: the held item can be thrown (desktop: T).
    const float barHalf = (6 * 96.0f + 5 * 8.0f) * 0.5f;
    // Six 96-wide slots and five gaps of 8 make 616, so half is 308. The tile's centre is then at
    // 352 and its left edge at 324, 16 clear of the bar; a change to the slots must be repeated in
    // this sum.
    GameObject* icon = BottomCentre(canvas, "Throw Possible", {barHalf + 44.0f, 24.0f}, {56.0f, 56.0f});
    icon->AddComponent<engine::Image>()->color = {0.1f, 0.1f, 0.12f, 0.85f};
    GameObject* arrow = UiChild(*icon, "Arrow", {0.5f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f});
    engine::RectTransform::Of(arrow)->SetPivot({0.5f, 0.5f});
    auto* arrowText = arrow->AddComponent<engine::Text>();
    arrowText->text = "T";
    arrowText->fontSize = 30.0f;
    arrowText->color = {1.0f, 0.85f, 0.35f, 1.0f};
    arrowText->alignment = engine::TextAnchor::MiddleCenter;
    auto* indicator = canvas.AddComponent<game::ThrowItemPossibleIndicator>();
    indicator->indicator = icon;
    indicator->selectedVolumeController = holder;

    // Touch play: throw and drop buttons at the left of the right thumb's buttons. The drop
    // button is the player's "Drop" input, the throw button the held item's own.
    GameObject* throwButton = TouchButtonFace(canvas, "Throw Item Button", "Throw", {-420.0f, 60.0f});
    auto* throwClick = throwButton->AddComponent<engine::Button>();
    // The throw button works through the player's input component, so without one it is drawn but
    // left unconnected.
    if (input) input->throwButton = throwClick;
    // Placed 150 above the throw button; both are 130 high, which leaves a gap of 20.
    GameObject* dropButton = TouchButtonFace(canvas, "Drop Item Button", "Drop", {-420.0f, 210.0f});
    dropButton->AddComponent<engine::TouchButton>()->buttonName = "Drop";
    auto* touchOnly = canvas.AddComponent<game::ToggleIf_PcInput>();
    // Listing the two root objects is enough, as each label is a child of its button.
    touchOnly->toggleOff = {throwButton, dropButton};
}

} // namespace content
