#include "content/InteractionContent.h"
#include "content/WorldObjectsContent.h"

#include "content/Build.h"

#include "game/interaction/BaseInteranctionHandlerWithProgressVisualizer.h"
#include "game/interaction/HoldBeforeInteractionHandler.h"
#include "game/interaction/HoldToInteractionHandler.h"
#include "game/interaction/InteractionInput.h"
#include "game/interaction/InteractionInputButton.h"
#include "game/interaction/InteractionPossibilityProvider.h"
#include "game/interaction/InteractionPossibilityVisualizer.h"
#include "game/interaction/InteractionsHandleMediator.h"
#include "game/interaction/Interactive.h"
#include "game/interaction/InteractiveOutline.h"
#include "game/interaction/MultipleClicksInteractionHandler.h"
#include "game/interaction/SingleClickInteractionHandler.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/player/Player.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

using engine::GameObject;

void InteractionCounter::Awake() {
    if (auto* target = interactive.Get())
        target->OnInteractionNoData.AddListener(this, &InteractionCounter::Count);
    Refresh();
}

void InteractionCounter::OnDestroy() {
    if (auto* target = interactive.Get())
        target->OnInteractionNoData.RemoveListener(this, &InteractionCounter::Count);
}

void InteractionCounter::Count() {
    ++count_;
    Refresh();
}

void InteractionCounter::Refresh() {
    if (auto* text = label.Get()) text->SetText(engine::Format(caption, count_));
}

namespace {

// How long a fill stays up after its last change: long enough to read a finished hold.
constexpr float kProgressLingerSeconds = 0.6f;

engine::Image* ProgressFill(GameObject& canvas, const char* name,
                            game::BaseInteractionHandlerWithProgress* handler) {
    GameObject* go = UiChild(canvas, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f});
    auto* fill = go->AddComponent<engine::Image>();
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Radial360;
    fill->fillOrigin = static_cast<int>(engine::Image::Origin360::Top);
    fill->color = {1.0f, 0.85f, 0.35f, 0.85f};
    fill->raycastTarget = false;
    fill->SetFillAmount(0.0f);
    auto* display = go->AddComponent<game::BaseInteranctionHandlerWithProgressVisualizer>();
    display->multipleClicksInteractionHandler = handler;
    display->progressFillIndicator = fill;
    display->timeBeforeStopVisualizing = kProgressLingerSeconds;
    return fill;
}

void BuildCanvas(game::InteractionInput* input, game::InteractionPossibilityProvider* provider,
                 game::MultipleClicksInteractionHandler* clicks,
                 game::HoldBeforeInteractionHandler* holdBefore) {
    GameObject* canvas = GameObject::Create("Interaction Canvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
    canvas->AddComponent<engine::CanvasScaler>();

    // One fill per progress handler, so one clearing after its pause never blanks the other.
    ProgressFill(*canvas, "Clicks Progress", clicks);
    ProgressFill(*canvas, "Hold Progress", holdBefore);

    // A small ring-coloured dot at the centre while the pointed object can be used.
    GameObject* mark = UiChild(*canvas, "Usable Mark", {0.5f, 0.5f}, {0.0f, 0.0f}, {14.0f, 14.0f});
    auto* dot = mark->AddComponent<engine::Image>();
    dot->color = {1.0f, 0.85f, 0.35f, 0.9f};
    dot->raycastTarget = false;
    auto* visualizer = canvas->AddComponent<game::InteractionPossibilityVisualizer>();
    visualizer->interactionPossibilityProvider = provider;
    visualizer->interactionIndicator = mark;

    // Touch play: a round-ish button at the right thumb, above the other action buttons.
    GameObject* buttonObject =
        UiChild(*canvas, "Interact Button", {1.0f, 0.0f}, {-60.0f, 420.0f}, {170.0f, 170.0f});
    auto* face = buttonObject->AddComponent<engine::Image>();
    face->color = {1.0f, 1.0f, 1.0f, 0.35f};
    auto* button = buttonObject->AddComponent<game::InteractionInputButton>();
    button->interactionInput = input;
    GameObject* caption = UiChild(*buttonObject, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 60.0f});
    caption->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    auto* text = caption->AddComponent<engine::Text>();
    text->text = "Interact";
    text->fontSize = 34.0f;
    text->alignment = engine::TextAnchor::MiddleCenter;
}

// A usable box standing on the ground, with a label above it.
game::Interactive* UsableBox(const char* name, glm::vec3 position, glm::vec3 size, engine::Color color,
                             const char* caption) {
    GameObject* box = engine::CreatePrimitive(engine::PrimitiveType::Cube, name);
    box->SetLayer(engine::LayerMask::NameToLayer("Interactable"));
    box->transform()->SetPosition(position);
    box->transform()->SetLocalScale(size);
    box->AddComponent<engine::BoxCollider>();
    box->GetComponent<engine::MeshRenderer>()->material()->color = color;
    auto* interactive = box->AddComponent<game::Interactive>();
    AuthoredOutline(*box);
    box->AddComponent<game::InteractiveOutline>();

    GameObject* labelObject = GameObject::Create(std::string(name) + " Label");
    labelObject->transform()->SetPosition(position + glm::vec3(0.0f, size.y * 0.5f + 0.35f, 0.0f));
    auto* label = labelObject->AddComponent<engine::TextMeshPro>();
    // A hand's height: readable from the start point without filling the view beside the box.
    label->fontSize = 1.0f;
    label->alignment = engine::TextAnchor::MiddleCenter;
    auto* counter = box->AddComponent<InteractionCounter>();
    counter->interactive = interactive;
    counter->label = label;
    counter->caption = caption;
    return interactive;
}

} // namespace

void BuildInteraction(game::Player* player) {
    // Designer values are all in place before any of these components is created.
    engine::BuildScope scope;
    game::InteractionPossibilityProvider* provider =
        player ? player->InteractionPossibilityProvider.Get() : nullptr;
    // The held stack the provider checks required items against. It stays empty until the
    // inventory's hot bar fills it.
    if (provider && !provider->selectedVolumeController) {
        auto* holder = player->GetComponent<game::SelectedVolumeController>();
        if (!holder) holder = player->gameObject()->AddComponent<game::SelectedVolumeController>();
        provider->selectedVolumeController = holder;
    }

    GameObject* system = GameObject::Create("Interaction System");
    auto* input = system->AddComponent<game::InteractionInput>();
    input->interactKey = engine::KeyCode::E;
    input->interactTouchButton = "Interact";
    auto* mediator = system->AddComponent<game::InteractionsHandleMediator>();
    mediator->input = input;
    mediator->interactionPossibilityProvider = provider;
    system->AddComponent<game::SingleClickInteractionHandler>();
    auto* clicks = system->AddComponent<game::MultipleClicksInteractionHandler>();
    system->AddComponent<game::HoldToInteractionHandler>();
    auto* holdBefore = system->AddComponent<game::HoldBeforeInteractionHandler>();

    BuildCanvas(input, provider, clicks, holdBefore);

    // To the right of the start point, within reach from where the player stands, leaving the
    // view ahead to the train: pressed once, held for a second, or worked with fast presses.
    // The crate stands well inside the first view, so its label reads whole.
    auto* crate = UsableBox("Supply Crate", {1.3f, 0.9f, 2.2f}, glm::vec3(0.8f), {0.62f, 0.45f, 0.25f},
                            "Opened {0} times");
    crate->interactionType = game::InteractionType::SingleClick;

    auto* valve = UsableBox("Steam Valve", {2.4f, 0.9f, 0.2f}, glm::vec3(0.8f), {0.35f, 0.4f, 0.45f},
                            "Hold to open: {0}");
    valve->interactionType = game::InteractionType::HoldBeforeInteract;
    valve->holdBeforeInteractSettings.holdTime = 1.2f;
    valve->shouldAlwaysPointedToInteract = true;

    auto* pump =
        UsableBox("Hand Pump", {2.2f, 0.75f, -1.2f}, {0.5f, 0.5f, 0.5f}, {0.3f, 0.5f, 0.3f}, "Pump fast: {0}");
    pump->interactionType = game::InteractionType::MultipleFastClicks;
    pump->multipleFastClicksSettings = {3.0f, 1.0f, 1.5f};
}

} // namespace content
