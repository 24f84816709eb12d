/*
 * Sets up the scene's lootable crates and the one panel they open on. Each crate is a boxed root
 * object whose click component, item container and opener point at one another, while the panel is
 * built once and handed to the player's containers manager, which links the two. BuildContainers
 * therefore builds the panel first, then hooks it to the manager and to the player's death, and
 * last puts the crates in place. The broken heap is a template found by name, so it has to be
 * registered before an emptied crate can be replaced by it.
 */
#include "content/ContainerContent.h"

#include "content/Build.h"
#include "content/WorldObjectsContent.h"

#include "game/interaction/Interactive.h"
#include "game/interaction/InteractiveOutline.h"
#include "game/items/inventory/ContainersManager.h"
#include "game/items/inventory/ContainersManagerView.h"
#include "game/items/inventory/DisposableItemsContainer.h"
#include "game/items/inventory/InteractiveItemsContainer.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/ItemsContainer.h"
#include "game/items/inventory/SlotViewsProvider.h"
#include "game/items/ItemConfig.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "content/LevelContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;

namespace {

// Serves as template key, object name and replacement reference alike, so all three stay in step
// when it changes.
constexpr const char* kBrokenCrate = "Broken Crate";
const engine::Color kCrateWood{0.55f, 0.4f, 0.22f};
const engine::Color kDarkWood{0.36f, 0.25f, 0.13f};

// Slot side and the space between slots, from which the panel and its grid take their sizes.
constexpr float kSlot = 96.0f;
constexpr float kGap = 8.0f;

// Looks up an item kind by its resource path, which lets the loot lists below name kinds inline.
game::ItemConfig* Kind(const char* path) {
    return engine::Resources::Load<game::ItemConfig>(path);
}

// A few planks and a corner post lying where the crate stood.
void BuildBrokenCrate(GameObject& root) {
    root.name = kBrokenCrate;
    // Heights are centres measured from the ground: this plank, 0.04 thick and centred at 0.02,
    // spans 0 to 0.04, and the next, centred at 0.06, lies directly on top of it.
    Part(root, "Plank", PrimitiveType::Cube, {0.0f, 0.02f, 0.0f}, {0.7f, 0.04f, 0.14f}, kCrateWood, false, {0.0f, 15.0f, 0.0f});
    Part(root, "Plank", PrimitiveType::Cube, {0.1f, 0.06f, 0.12f}, {0.6f, 0.04f, 0.14f}, kCrateWood, false, {0.0f, -40.0f, 0.0f});
    Part(root, "Plank", PrimitiveType::Cube, {-0.15f, 0.03f, -0.2f}, {0.5f, 0.04f, 0.12f}, kDarkWood, false, {0.0f, 80.0f, 0.0f});
    Part(root, "Post", PrimitiveType::Cube, {0.25f, 0.05f, -0.1f}, {0.08f, 0.08f, 0.45f}, kDarkWood, false, {0.0f, 30.0f, 0.0f});
}

// A wooden crate standing on the ground that opens on the container panel.
game::ItemsContainer* Crate(const char* name, glm::vec3 ground, glm::vec3 size, int slots,
                            std::vector<game::ItemAmount> loot, bool disposable) {
    GameObject* box = GameObject::Create(name);
    box->SetLayer(Layer("Interactable"));
    // The root is the middle of the box, so it is raised by half the height: a crate 0.6 tall has
    // its centre 0.3 above the given ground point.
    box->transform()->SetPosition(ground + glm::vec3(0.0f, size.y * 0.5f, 0.0f));
    box->transform()->SetRotation(engine::Quat::Euler(0.0f, disposable ? -12.0f : 8.0f, 0.0f));
    // The collider shares the root with the Interactive, so a ray that hits the box finds it
    // there. It covers the body only; the lid reaches 0.04 higher.
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
    Part(*box, "Body", PrimitiveType::Cube, glm::vec3(0.0f), size, kCrateWood, false);
    // Half the lid's thickness is added to the body's top, so the two meet without overlapping: at
    // height 0.6 the lid's centre is at 0.32 and its underside at 0.30.
    Part(*box, "Lid", PrimitiveType::Cube, {0.0f, size.y * 0.5f + 0.02f, 0.0f}, {size.x + 0.04f, 0.04f, size.z + 0.04f},
         kDarkWood, false);
    // One batten at each end of the -z face, pulled in by half its own width to end flush with the
    // side. For a width of 0.9, x is ±0.42 and the outer edge ±0.45.
    for (float x : {-0.5f, 0.5f})
        Part(*box, "Batten", PrimitiveType::Cube, {x * (size.x - 0.06f), 0.0f, -size.z * 0.5f - 0.01f},
             {0.06f, size.y, 0.02f}, kDarkWood, false);
    auto* interactive = box->AddComponent<game::Interactive>();
    interactive->interactionType = game::InteractionType::SingleClick;
    AuthoredOutline(*box);
    box->AddComponent<game::InteractiveOutline>();
    auto* container = box->AddComponent<game::ItemsContainer>();
    container->size = slots;
    container->testItems = std::move(loot);
    auto* opener = box->AddComponent<game::InteractiveItemsContainer>();
    opener->itemsContainer = container;
    opener->interactive = interactive;
    // Only a disposable crate gets this part, which watches the same container as the opener;
    // other crates stay when emptied.
    if (disposable) {
        auto* breaks = box->AddComponent<game::DisposableItemsContainer>();
        breaks->itemsContainer = container;
        breaks->replaceWithOnDestroy = {kBrokenCrate};
        breaks->spawnReplaceWithSameRotation = true;
    }
    return container;
}

// The panel above the hot bar: a title, the open container's grid and a close button. Returns
// its switch; `grid` receives the grid.
game::ContainersManagerView* BuildPanel(game::InventoryView*& grid) {
    GameObject* canvas = GameObject::Create("Container Canvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 6;
    canvas->AddComponent<engine::CanvasScaler>();
    // Six slots, five gaps and 24 of margin on either side: 576 + 40 + 48 = 664. A crate with more
    // than six slots needs a wider panel and grid.
    const float width = 6 * kSlot + 5 * kGap + 48.0f;
    GameObject* panel = UiChild(*canvas, "Container Panel", {0.5f, 0.0f}, {0.0f, 186.0f}, {width, kSlot + 110.0f});
    // With the pivot on the bottom edge, the offset of 186 is where the panel starts, and it grows
    // upward from there to 392.
    engine::RectTransform::Of(panel)->SetPivot({0.5f, 0.0f});
    auto* back = panel->AddComponent<engine::Image>();
    back->color = {0.08f, 0.07f, 0.06f, 0.9f};

    GameObject* titleObject = UiChild(*panel, "Title", {0.0f, 1.0f}, {24.0f, -12.0f}, {width - 120.0f, 44.0f});
    engine::RectTransform::Of(titleObject)->SetPivot({0.0f, 1.0f});
    auto* title = titleObject->AddComponent<engine::Text>();
    title->text = "Crate";
    title->fontSize = 32.0f;
    title->alignment = engine::TextAnchor::MiddleLeft;

    GameObject* gridObject = UiChild(*panel, "Grid", {0.5f, 0.0f}, {0.0f, 22.0f}, {6 * kSlot + 5 * kGap, kSlot});
    engine::RectTransform::Of(gridObject)->SetPivot({0.5f, 0.0f});
    auto* layout = gridObject->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = kGap;
    // Slots keep their own width and gather in the middle, so a two-slot crate shows a centred
    // pair instead of two stretched cells.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* slots = gridObject->AddComponent<game::SlotViewsProvider>();
    slots->slotPrefab = {"InventorySlot"};
    // Slot views go under the object that holds the layout group, which is what spaces them in a
    // row.
    slots->slotsParent = gridObject->transform();
    grid = gridObject->AddComponent<game::InventoryView>();
    grid->slotsProvider = slots;

    GameObject* closeObject = UiChild(*panel, "Close", {1.0f, 1.0f}, {-12.0f, -12.0f}, {52.0f, 52.0f});
    engine::RectTransform::Of(closeObject)->SetPivot({1.0f, 1.0f});
    closeObject->AddComponent<engine::Image>()->color = {0.6f, 0.2f, 0.16f, 0.95f};
    auto* close = closeObject->AddComponent<engine::Button>();
    GameObject* cross = UiChild(*closeObject, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {52.0f, 52.0f});
    engine::RectTransform::Of(cross)->SetPivot({0.5f, 0.5f});
    auto* crossText = cross->AddComponent<engine::Text>();
    crossText->text = "X";
    crossText->fontSize = 30.0f;
    crossText->alignment = engine::TextAnchor::MiddleCenter;

    // The view sits on the canvas, not on the panel it switches, so it stays active while the
    // panel is hidden.
    auto* view = canvas->AddComponent<game::ContainersManagerView>();
    view->uiPanel = panel;
    close->onClick.AddListener(view, &game::ContainersManagerView::HideUi);
    panel->SetActive(false);
    return view;
}

} // namespace

void RegisterContainerTemplates() {
    engine::Templates::Register(kBrokenCrate, BuildBrokenCrate);
}

void BuildContainers(game::Player* player) {
    engine::BuildScope scope;
    game::InventoryView* grid = nullptr;
    game::ContainersManagerView* view = BuildPanel(grid);
    // Without a player, or without a manager on it, the panel and crates are still built but
    // nothing is wired to the panel.
    if (auto* manager = player ? player->GetComponent<game::ContainersManager>() : nullptr) {
        manager->containersManagerView = view;
        manager->currentContainerView = grid;
    }
    // A dead player has no use for an open crate.
    if (game::PlayerHealth* health = player ? player->PlayerHealth.Get() : nullptr)
        health->OnUnAliveEvent.AddListener(view, [view] {
            // Death can come with the panel closed, in which case there is nothing to hide.
            if (view->IsShown()) view->HideUi();
        });

    // Behind the loot by the start, left of the supply crate: a crate of supplies, and a flimsy
    // one that falls apart once it is emptied.
    Crate("Loot Crate", {-1.05f, kGroundTop, 3.4f}, {0.9f, 0.6f, 0.6f}, 6,
          {{Kind("ItemConfigs/Ammunition/RevolverRounds"), 12}, {Kind("ItemConfigs/Healing/CannedBeans"), 2},
           {Kind("ItemConfigs/Healing/FirstAidKit"), 1}, {Kind("ItemConfigs/Special/TrashBag"), 1}},
          false);
    // Both slots start with one kind each, so the bandages and the note must all be taken before
    // it counts as empty.
    Crate("Flimsy Crate", {1.3f, kGroundTop, 3.8f}, {0.55f, 0.45f, 0.5f}, 2,
          {{Kind("ItemConfigs/Healing/Bandage"), 2}, {Kind("ItemConfigs/Special/Note"), 1}}, true);
}

} // namespace content
