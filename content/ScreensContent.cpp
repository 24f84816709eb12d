#include "content/ScreensContent.h"

#include "content/Build.h"
#include "content/CombatContent.h"

#include "game/combat/HeldItemUiToggles.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/combat/ToolData.h"
#include "game/player/PlayerData.h"
#include "game/economy/BondsWalletUI.h"
#include "game/economy/MoneyWalletUI.h"
#include "game/journey/GameController.h"
#include "game/journey/SceneLoader.h"
#include "game/journey/StartGameBtn.h"
#include "content/ScriptCommands.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/presentation/AdOnInteractionIndicator.h"
#include "game/presentation/AdsWarningPanel.h"
#include "game/presentation/AmmoUI.h"
#include "game/presentation/DayUI.h"
#include "game/presentation/GameOverPanel.h"
#include "game/presentation/GamePanel.h"
#include "game/presentation/HealingBarUI.h"
#include "game/presentation/HealingUi.h"
#include "game/presentation/MenuPanel.h"
#include "game/presentation/MessageBlock.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/SackBtn.h"
#include "game/presentation/ShovelBtn.h"
#include "game/presentation/ToolBtn.h"
#include "game/presentation/Toolbar.h"
#include "game/toolkit/ToggleIf_PcInput.h"
#include "game/presentation/UIManager.h"
#include "game/presentation/UIText.h"
#include "game/items/ItemConfig.h"
#include "game/services/AdsController.h"
#include "game/services/AdsManager.h"
#include "game/services/CooldownOnRewardedAdShown.h"
#include "game/services/CurrencyForRewarded.h"
#include "game/services/ItemsForRewarded.h"
#include "game/services/TimeUntilInterstitialPanel.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdsSdk.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchWidgets.h"

#include <functional>
#include <string>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// ---- Palette ----
const Color kPanelDark{0.06f, 0.06f, 0.08f, 0.72f};
const Color kCream{1.0f, 0.97f, 0.9f, 1.0f};
const Color kBrassYellow{1.0f, 0.85f, 0.35f, 1.0f};
const Color kHealthRed{0.82f, 0.16f, 0.14f, 1.0f};
const Color kHealingGreen{0.4f, 0.85f, 0.45f, 1.0f};
const Color kTouchFace{1.0f, 1.0f, 1.0f, 0.35f};
const Color kSteelGrey{0.62f, 0.64f, 0.68f, 1.0f};
const Color kWoodBrown{0.55f, 0.36f, 0.2f, 1.0f};
const Color kCanvasTan{0.76f, 0.64f, 0.42f, 1.0f};

// Sprites: a round button face, rounded tiles, and the round-ended shapes of the icons.
constexpr const char* kRoundSprite = "Screens.Round";
constexpr const char* kTileSprite = "Screens.Tile";

// ---- Building blocks ----

// A child covering its parent, `inset` in from every edge.
GameObject* Fill(GameObject& parent, const std::string& name, float inset = 0.0f) {
    GameObject* go = GameObject::Create(name, parent.transform());
    auto* rect = engine::RectTransform::Of(go);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({-2.0f * inset, -2.0f * inset});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return go;
}

engine::Image* Paint(GameObject& go, Color color, const char* sprite = nullptr, bool takesPointer = false) {
    auto* image = go.AddComponent<engine::Image>();
    image->color = color;
    if (sprite) image->sprite = engine::Sprite::Find(sprite);
    image->raycastTarget = takesPointer;
    return image;
}

engine::Text* Write(GameObject& go, const std::string& text, float size, TextAnchor alignment,
                    Color color = kCream) {
    auto* label = go.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = alignment;
    label->wordWrap = false;
    label->color = color;
    return label;
}

// A painted rectangle at an offset from its parent's centre, turned by `angle` degrees.
engine::Image* Shape(GameObject& parent, const char* name, glm::vec2 centre, glm::vec2 size, Color color,
                     const char* sprite = nullptr, float angle = 0.0f) {
    GameObject* go = UiChild(parent, name, {0.5f, 0.5f}, centre, size);
    if (angle != 0.0f) go->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    return Paint(*go, color, sprite);
}

// A clickable panel button with a caption, calling `pressed`.
engine::Button* PanelButton(GameObject& parent, const char* name, const char* caption, glm::vec2 position,
                            glm::vec2 size, Color face, engine::Object* owner,
                            std::function<void()> pressed) {
    GameObject* go = UiChild(parent, name, {0.5f, 0.5f}, position, size);
    Paint(*go, face, kTileSprite, true);
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener(owner, std::move(pressed));
    Write(*Fill(*go, "Label"), caption, 40.0f, TextAnchor::MiddleCenter);
    return button;
}

// ---- Tool-bar buttons ----

constexpr float kToolButtonSize = 96.0f;

game::ToolData* Tool(const char* name) {
    return engine::Resources::Load<game::ToolData>(std::string("ToolData/") + name);
}

// The icons, drawn from shapes on a 96-unit tile.
void RevolverIcon(GameObject& icon) {
    Shape(icon, "Barrel", {6.0f, 10.0f}, {52.0f, 12.0f}, kSteelGrey, kTileSprite);
    Shape(icon, "Cylinder", {-10.0f, 8.0f}, {22.0f, 20.0f}, kSteelGrey, kRoundSprite);
    Shape(icon, "Grip", {-22.0f, -10.0f}, {14.0f, 30.0f}, kWoodBrown, kTileSprite, 20.0f);
}
void ShovelIcon(GameObject& icon) {
    Shape(icon, "Handle", {-6.0f, 8.0f}, {8.0f, 56.0f}, kWoodBrown, kTileSprite, -35.0f);
    Shape(icon, "Blade", {12.0f, -16.0f}, {26.0f, 30.0f}, kSteelGrey, kRoundSprite, -35.0f);
}
void SackIcon(GameObject& icon) {
    Shape(icon, "Body", {0.0f, -6.0f}, {48.0f, 44.0f}, kCanvasTan, kRoundSprite);
    Shape(icon, "Neck", {0.0f, 20.0f}, {18.0f, 14.0f}, kCanvasTan, kTileSprite);
    Shape(icon, "Tie", {0.0f, 14.0f}, {24.0f, 4.0f}, kWoodBrown);
}
void BandageIcon(GameObject& icon) {
    Shape(icon, "Roll", {0.0f, 0.0f}, {52.0f, 36.0f}, kCream, kTileSprite, 30.0f);
    Shape(icon, "Cross Bar", {0.0f, 0.0f}, {22.0f, 7.0f}, kHealthRed);
    Shape(icon, "Cross Post", {0.0f, 0.0f}, {7.0f, 22.0f}, kHealthRed);
}

// A tool-bar button: a dark tile, the selection frame behind the icon, the icon, the count at
// the lower right (written when it changes).
template <class Btn> void BuildToolButton(GameObject& root, const char* tool, void (*drawIcon)(GameObject&)) {
    root.name = std::string("Tool Button ") + tool;
    engine::RectTransform::Of(&root)->SetSizeDelta({kToolButtonSize, kToolButtonSize});
    Paint(root, kPanelDark, kTileSprite, true);
    root.AddComponent<engine::Button>();

    GameObject* frame = Fill(root, "Frame", 3.0f);
    Paint(*frame, {kBrassYellow.r, kBrassYellow.g, kBrassYellow.b, 0.5f}, kTileSprite);
    frame->SetActive(false);
    GameObject* icon = Fill(root, "Icon", 10.0f);
    drawIcon(*icon);
    engine::Text* count = Write(*Fill(root, "Amount", 6.0f), "", 26.0f, TextAnchor::LowerRight);

    auto* button = root.AddComponent<Btn>();
    button->frame = frame;
    button->Data = Tool(tool);
    button->amountText = count;
}

std::string ToolButtonTemplate(const char* tool) {
    return std::string("ToolBtn.") + tool;
}

// ---- The game panel ----

// Thin ticks around the centre, leaving the middle to the usable-object mark.
game::UIElement* BuildAim(GameObject& panel) {
    GameObject* aim = Fill(panel, "Aim");
    const Color tick{1.0f, 1.0f, 1.0f, 0.85f};
    Shape(*aim, "Up", {0.0f, 17.0f}, {3.0f, 12.0f}, tick);
    Shape(*aim, "Down", {0.0f, -17.0f}, {3.0f, 12.0f}, tick);
    Shape(*aim, "Left", {-17.0f, 0.0f}, {12.0f, 3.0f}, tick);
    Shape(*aim, "Right", {17.0f, 0.0f}, {12.0f, 3.0f}, tick);
    return aim->AddComponent<game::UIElement>();
}

// A bar at the upper left: a dark track and a fill from the left.
engine::Image* Bar(GameObject& panel, const char* name, glm::vec2 position, float height, Color color,
                   float fill) {
    GameObject* track = UiChild(panel, name, {0.0f, 1.0f}, position, {340.0f, height});
    Paint(*track, kPanelDark, kTileSprite);
    auto* bar = Paint(*Fill(*track, "Fill", 3.0f), color);
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
    bar->SetFillAmount(fill);
    return bar;
}

engine::Text* BalanceText(GameObject& panel, const char* name, float y, Color color) {
    GameObject* go = UiChild(panel, name, {1.0f, 1.0f}, {-40.0f, y}, {420.0f, 60.0f});
    return Write(*go, "", 44.0f, TextAnchor::UpperRight, color);
}

// A reward button at the upper right, `y` down from the top, with its "wait" label in its place
// during the cooldown.
template <class Reward> Reward* RewardButton(GameObject& panel, const char* name, const char* caption, float y) {
    // Down the left under the armour bar, clear of the balances and of the touch buttons on
    // the right.
    GameObject* holder = UiChild(panel, name, {0.0f, 1.0f}, {40.0f, y}, {240.0f, 66.0f});
    auto* reward = holder->AddComponent<Reward>();
    const std::string buttonName = std::string(name) + " Button";
    engine::Button* button = PanelButton(*holder, buttonName.c_str(), caption, {0.0f, 0.0f}, {240.0f, 66.0f},
                                         {0.55f, 0.42f, 0.12f, 0.95f}, reward, [reward] { reward->ShowRewarded(); });
    GameObject* wait = UiChild(*holder, "Cooldown", {0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 66.0f});
    Paint(*wait, {0.2f, 0.2f, 0.2f, 0.7f}, kTileSprite);
    Write(*Fill(*wait, "Label"), "wait", 30.0f, TextAnchor::MiddleCenter, {kCream.r, kCream.g, kCream.b, 0.8f});
    auto* cooldown = holder->AddComponent<game::CooldownOnRewardedAdShown>();
    cooldown->cooldownTime = 60.0f;
    cooldown->hideDuringCooldown = {button->gameObject()};
    cooldown->showDuringCooldown = {wait};
    return reward;
}

game::GamePanel* BuildGamePanel(GameObject& canvas) {
    GameObject* go = Fill(canvas, "Game Panel");
    auto* panel = go->AddComponent<game::GamePanel>();
    panel->Aim = BuildAim(*go);

    // Upper left: health, the heal in progress under it, then the tools.
    GameObject* heart = UiChild(*go, "Health Icon", {0.0f, 1.0f}, {40.0f, -28.0f}, {30.0f, 30.0f});
    Paint(*heart, kHealthRed, kRoundSprite);
    panel->Healthbar = Bar(*go, "Health Bar", {80.0f, -32.0f}, 22.0f, kHealthRed, 1.0f);
    engine::Image* healing = Bar(*go, "Healing Bar", {80.0f, -62.0f}, 10.0f, kHealingGreen, 0.0f);
    auto* healingUi = healing->gameObject()->AddComponent<game::HealingBarUI>();
    healingUi->healingBar = healing;
    panel->healingBarUI = healingUi;
    // The bar shows only while a heal in hand runs.
    auto* healingPanel = go->AddComponent<game::HealingUi>();
    healingPanel->healingInfoPanel = healing->transform()->parent()->gameObject();
    healingPanel->healingProgressImage = healing;

    GameObject* bar = UiChild(*go, "Tool Bar", {0.0f, 1.0f}, {40.0f, -92.0f},
                              {4 * kToolButtonSize + 3 * 10.0f, kToolButtonSize});
    auto* layout = bar->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 10.0f;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::MiddleLeft;
    // The spade and the sack are on the bar from the start; the revolver and the bandage join
    // when picked up.
    auto* toolbar = bar->AddComponent<game::Toolbar>();
    for (const char* tool : {"Shovel", "Sack"})
        toolbar->Buttons.emplace_back(
            engine::Templates::Instantiate<game::ToolBtn>(ToolButtonTemplate(tool), bar->transform()));
    for (const char* tool : {"Revolver", "Shovel", "Sack", "Bandage"})
        toolbar->btnPrefabs.push_back({engine::TemplateRef{ToolButtonTemplate(tool)}, Tool(tool)});
    panel->Toolbar = toolbar;
    BuildArmorBar(*go);

    // Upper right: the balances, then the revolver's rounds.
    engine::Text* money = BalanceText(*go, "Money Text", -30.0f, {1.0f, 0.9f, 0.45f, 1.0f});
    auto* moneyDisplay = money->gameObject()->AddComponent<game::MoneyWalletUI>();
    moneyDisplay->balanceText = money;
    moneyDisplay->usePostPreFixes = true;
    panel->MoneyText = money;
    engine::Text* bonds = BalanceText(*go, "Bonds Text", -90.0f, {0.75f, 0.95f, 0.7f, 1.0f});
    auto* bondsDisplay = bonds->gameObject()->AddComponent<game::BondsWalletUI>();
    bondsDisplay->balanceText = bonds;
    bondsDisplay->usePostPreFixes = true;

    GameObject* ammo = UiChild(*go, "Ammo", {1.0f, 1.0f}, {-40.0f, -160.0f}, {240.0f, 50.0f});
    Write(*UiChild(*ammo, "Caption", {0.0f, 0.5f}, {0.0f, 0.0f}, {100.0f, 30.0f}), "AMMO", 24.0f,
          TextAnchor::MiddleLeft, {kCream.r, kCream.g, kCream.b, 0.7f});
    auto* ammoUi = ammo->AddComponent<game::AmmoUI>();
    ammoUi->ammoText = Write(*UiChild(*ammo, "Rounds", {1.0f, 0.5f}, {0.0f, 0.0f}, {140.0f, 50.0f}), "0/6",
                             40.0f, TextAnchor::MiddleRight);
    panel->AmmoUI = ammoUi;
    // The rounds show only while a revolver is held.
    auto* revolverOnly = go->AddComponent<game::RevolverUi>();
    revolverOnly->uiObjects = {ammo};
    revolverOnly->selectedVolumeController = game::PlayerData::SelectedVolumeController();

    // Over the middle: the day banner and passing messages, both hidden until shown.
    GameObject* day = UiChild(*go, "Day Banner", {0.5f, 1.0f}, {0.0f, -200.0f}, {600.0f, 90.0f});
    auto* dayUi = day->AddComponent<game::DayUI>();
    GameObject* dayTextObject = Fill(*day, "Day Text");
    Write(*dayTextObject, "", 72.0f, TextAnchor::MiddleCenter, kBrassYellow);
    dayUi->dayText = dayTextObject->AddComponent<game::UIText>();
    day->SetActive(false);
    GameObject* message = UiChild(*go, "Message Block", {0.5f, 0.0f}, {0.0f, 170.0f}, {900.0f, 60.0f});
    auto* messageUi = message->AddComponent<game::MessageBlock>();
    messageUi->messageText = Write(*Fill(*message, "Message Text"), "", 36.0f, TextAnchor::MiddleCenter);
    message->SetActive(false);

    // Beside the crosshair while the pointed object's use shows an advertisement.
    GameObject* adMark = UiChild(*go, "Ad Mark", {0.5f, 0.5f}, {46.0f, 0.0f}, {44.0f, 26.0f});
    Paint(*adMark, {kBrassYellow.r, kBrassYellow.g, kBrassYellow.b, 0.9f}, kTileSprite);
    Write(*Fill(*adMark, "Label"), "AD", 20.0f, TextAnchor::MiddleCenter, {0.1f, 0.1f, 0.1f, 1.0f});
    adMark->SetActive(false);
    auto* indicator = go->AddComponent<game::AdOnInteractionIndicator>();
    if (game::Player* player = game::Player::Instance())
        indicator->interactionPossibility = player->InteractionPossibilityProvider;
    indicator->indicator = adMark;

    // Under the rounds: rewards for watching an advertisement, each resting a while after any
    // advertisement watched to the end.
    auto* money50 = RewardButton<game::CurrencyForRewarded>(*go, "Money Reward", "+50 $", -268.0f);
    money50->amount = 50;
    money50->moneyCurrency = true;
    auto* bonds3 = RewardButton<game::CurrencyForRewarded>(*go, "Bonds Reward", "+3 bonds", -340.0f);
    bonds3->amount = 3;
    bonds3->bondCurrency = true;
    auto* bandages = RewardButton<game::ItemsForRewarded>(*go, "Bandages Reward", "3 bandages", -412.0f);
    if (auto* bandage = engine::Resources::Load<game::ItemConfig>("ItemConfigs/Healing/Bandage"))
        bandages->rewardItems = {{bandage, 3}};
    return panel;
}

// ---- The game-over and advertisement panels ----

game::GameOverPanel* BuildGameOverPanel(GameObject& canvas) {
    GameObject* go = Fill(canvas, "Game Over Panel");
    Paint(*go, {0.0f, 0.0f, 0.0f, 0.6f}, nullptr, true);
    auto* panel = go->AddComponent<game::GameOverPanel>();
    GameObject* box = UiChild(*go, "Box", {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 520.0f});
    Paint(*box, kPanelDark, kTileSprite);
    Write(*UiChild(*box, "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {700.0f, 80.0f}), "YOU DIED", 72.0f,
          TextAnchor::MiddleCenter, kHealthRed);
    Write(*UiChild(*box, "Distance Caption", {0.5f, 1.0f}, {0.0f, -150.0f}, {700.0f, 40.0f}),
          "Distance reached", 32.0f, TextAnchor::MiddleCenter, {kCream.r, kCream.g, kCream.b, 0.75f});
    panel->distanceText = Write(*UiChild(*box, "Distance", {0.5f, 1.0f}, {0.0f, -195.0f}, {700.0f, 80.0f}),
                                "0m", 72.0f, TextAnchor::MiddleCenter, kBrassYellow);
    PanelButton(*box, "Continue Button", "Continue", {-170.0f, -160.0f}, {300.0f, 100.0f},
                {0.2f, 0.45f, 0.25f, 0.95f}, panel, [panel] { panel->Continue(); });
    PanelButton(*box, "Restart Button", "Restart", {170.0f, -160.0f}, {300.0f, 100.0f},
                {0.45f, 0.16f, 0.12f, 0.95f}, panel, [panel] { panel->RestartGame(); });
    go->SetActive(false);
    return panel;
}

game::AdsWarningPanel* BuildAdsWarningPanel(GameObject& canvas) {
    GameObject* go = UiChild(canvas, "Ads Warning Panel", {0.5f, 1.0f}, {0.0f, -120.0f}, {520.0f, 90.0f});
    Paint(*go, kPanelDark, kTileSprite);
    auto* panel = go->AddComponent<game::AdsWarningPanel>();
    // The whole warning, "AD in 3 sec", written by the countdown display.
    panel->timerTxt = Write(*Fill(*go, "Timer"), "", 40.0f, TextAnchor::MiddleCenter, kBrassYellow);
    go->SetActive(false);
    // The countdown display stays active beside the panel it shows and hides.
    auto* countdown = canvas.AddComponent<game::TimeUntilInterstitialPanel>();
    countdown->timePanel = go;
    countdown->timeText = panel->timerTxt;
    countdown->threshhold = 4.0f;
    return panel;
}

// ---- The touch-button set ----

// A round touch button at `position` from the lower-right corner (lower-left when `left`),
// pressing the touch-controls button `buttonName`.
game::UIElement* TouchButton(GameObject& group, const char* buttonName, const char* caption,
                             glm::vec2 position, float size, bool shown, bool left = false) {
    const glm::vec2 corner = left ? glm::vec2(0.0f, 0.0f) : glm::vec2(1.0f, 0.0f);
    GameObject* go = UiChild(group, std::string(buttonName) + " Button", corner, position, {size, size});
    Paint(*go, kTouchFace, kRoundSprite, true);
    go->AddComponent<engine::TouchButton>()->buttonName = buttonName;
    Write(*Fill(*go, "Label"), caption, 30.0f, TextAnchor::MiddleCenter);
    auto* element = go->AddComponent<game::UIElement>();
    if (!shown) go->SetActive(false);
    return element;
}

// The weld prompt, one widget for both input modes: the touch button in its corner, and under
// the crosshair the key that does the same on the desktop, shown only there. The hands show and
// hide the whole prompt (WeldBtn), so the desktop sees exactly when held loot is ready to weld,
// or welded loot pointed at can be unwelded.
game::UIElement* WeldPrompt(GameObject& group, glm::vec2 position, float size) {
    GameObject* prompt = Fill(group, "Weld Prompt");
    TouchButton(*prompt, "Weld", "Weld", position, size, true);
    GameObject* key = UiChild(*prompt, "Weld Key", {0.5f, 0.5f}, {0.0f, -70.0f}, {300.0f, 44.0f});
    engine::Text* text = Write(*key, "F: Weld", 30.0f, TextAnchor::MiddleCenter, {1.0f, 0.85f, 0.35f, 1.0f});
    text->shadowColor = {0.0f, 0.0f, 0.0f, 0.8f};
    prompt->AddComponent<game::ToggleIf_PcInput>()->toggleOn = {key};
    auto* element = prompt->AddComponent<game::UIElement>();
    prompt->SetActive(false);
    return element;
}

// Places for the right thumb, from the lower-right corner: three columns, four rows (the
// interact button of the interaction canvas takes the big column's third row).
constexpr float kBig = 170.0f, kSmall = 150.0f;
constexpr float kCol1 = -60.0f, kCol2 = -250.0f, kCol3 = -420.0f, kCol4 = -590.0f;
constexpr float kRow0 = 60.0f, kRow1 = 240.0f, kRow2 = 420.0f, kRow3 = 600.0f;

game::MobileControl* BuildTouchSet(GameObject& canvas) {
    GameObject* root = Fill(canvas, "Touch Controls");
    auto* set = root->AddComponent<game::MobileControl>();

    // The right half of the screen looks around, walking or at a turret.
    GameObject* lookArea = GameObject::Create("Look Pad", root->transform());
    auto* lookRect = engine::RectTransform::Of(lookArea);
    lookRect->SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    lookRect->SetSizeDelta({0.0f, 0.0f});
    Paint(*lookArea, {1.0f, 1.0f, 1.0f, 0.0f}, nullptr, true);
    lookArea->AddComponent<engine::TouchLookPad>()->sensitivity = 1.0f;

    // Walking: the left thumb moves (and drives the throttle), the right one acts.
    GameObject* walking = Fill(*root, "Player View Only");
    set->PlayerViewOnlyUi = walking->AddComponent<game::UIElement>();
    GameObject* stick = UiChild(*walking, "Move Stick", {0.0f, 0.0f}, {70.0f, 70.0f}, {320.0f, 320.0f});
    Paint(*stick, {1.0f, 1.0f, 1.0f, 0.2f}, kRoundSprite, true);
    GameObject* knob = UiChild(*stick, "Knob", {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
    Paint(*knob, {1.0f, 1.0f, 1.0f, 0.45f}, kRoundSprite);
    stick->AddComponent<engine::TouchJoystick>()->knob = engine::RectTransform::Of(knob);

    set->JumpBtn = TouchButton(*walking, "Jump", "Jump", {kCol1, kRow0}, kBig, true);
    set->SprintBtn = TouchButton(*walking, "Sprint", "Run", {kCol2, kRow0}, kSmall, true);
    // Grab and release share a place: only one of them applies at a time.
    set->GrabBtn = TouchButton(*walking, "Grab", "Grab", {kCol1, kRow1}, kBig, false);
    set->ReleaseBtn = TouchButton(*walking, "Release", "Drop", {kCol1, kRow1}, kBig, false);
    set->WeldBtn = WeldPrompt(*walking, {kCol2, kRow1}, kSmall);
    set->TakeBtn = TouchButton(*walking, "Take", "Take", {kCol2, kRow2}, kSmall, false);
    set->BuyBtn = TouchButton(*walking, "Buy", "Buy", {kCol3, kRow1}, kSmall, false);
    set->StoreBtn = TouchButton(*walking, "Store", "Store", {kCol3, kRow2}, kSmall, false);
    set->WithdrawBtn = TouchButton(*walking, "Withdraw", "Take out", {kCol3, kRow3}, kSmall, false);
    set->LeaveTrainBtn = TouchButton(*walking, "Leave", "Leave", {kCol4, kRow1}, kSmall, false);
    set->ShovelBtn = TouchButton(*walking, "Shovel", "Use", {kCol1, kRow3}, kBig, true);
    set->ReloadAmmoBtn = TouchButton(*walking, "Reload", "Reload", {kCol2, kRow3}, kSmall, true);
    // Above the stick: the revolver and the bandage in hand.
    set->RevolverBtn = TouchButton(*walking, "Revolver", "Shoot", {70.0f, 420.0f}, kSmall, true, true);
    set->BandageBtn = TouchButton(*walking, "Healing", "Heal", {240.0f, 420.0f}, kSmall, true, true);

    // At a turret: fire with the use button and leave, where the walking buttons were.
    GameObject* turret = Fill(*root, "Turret View Only");
    set->TurretViewOnlyUi = turret->AddComponent<game::UIElement>();
    TouchButton(*turret, "Shovel", "Fire", {kCol1, kRow0}, kBig, true);
    TouchButton(*turret, "Leave", "Leave", {kCol2, kRow0}, kSmall, true);
    turret->SetActive(false);
    return set;
}

} // namespace

void RegisterScreensTemplates() {
    engine::Sprite::Register(kRoundSprite, engine::Sprite::Shape::Ellipse, engine::Colors::white,
                             {100.0f, 100.0f});
    engine::Sprite::Register(kTileSprite, engine::Sprite::Shape::RoundedRectangle, engine::Colors::white,
                             {96.0f, 96.0f}, 10.0f);
    engine::Templates::Register(ToolButtonTemplate("Revolver"), [](GameObject& root) {
        BuildToolButton<game::ToolBtn>(root, "Revolver", RevolverIcon);
    });
    engine::Templates::Register(ToolButtonTemplate("Shovel"), [](GameObject& root) {
        BuildToolButton<game::ShovelBtn>(root, "Shovel", ShovelIcon);
    });
    engine::Templates::Register(ToolButtonTemplate("Sack"), [](GameObject& root) {
        BuildToolButton<game::SackBtn>(root, "Sack", SackIcon);
    });
    engine::Templates::Register(ToolButtonTemplate("Bandage"), [](GameObject& root) {
        BuildToolButton<game::ToolBtn>(root, "Bandage", BandageIcon);
    });
}

void BuildGameScreens() {
    engine::BuildScope scope;
    // Copies of the app-lifetime loader and wrapper, so "Game" alone plays (tests): each removes
    // itself when the boot scene's lives.
    GameObject::Create("Scene Loader")->AddComponent<game::SceneLoader>();
    GameObject::Create("Ads")->AddComponent<game::AdsManager>();
    GameObject::Create("Game Controller")->AddComponent<game::GameController>();
    // An interstitial every four minutes of play, paused or not.
    auto* interstitials = GameObject::Create("Ads Controller")->AddComponent<game::AdsController>();
    interstitials->timeToAds = 240.0f;
    interstitials->ResetTimers();

    GameObject* canvas = GameObject::Create("Game Canvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 6;
    canvas->AddComponent<engine::CanvasScaler>();
    auto* ui = canvas->AddComponent<game::UIManager>();
    ui->GamePanel = BuildGamePanel(*canvas);
    ui->MobileControl = BuildTouchSet(*canvas);
    ui->AdsWarningPanel = BuildAdsWarningPanel(*canvas);
    // Last, so it covers the rest when shown.
    ui->GameOverPanel = BuildGameOverPanel(*canvas);
}

void BuildMenuScreens() {
    engine::BuildScope scope;
    GameObject::Create("Game Controller")->AddComponent<game::GameController>();
    GameObject* canvas = GameObject::Create("Menu Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    auto* ui = canvas->AddComponent<game::UIManager>();

    GameObject* go = Fill(*canvas, "Menu Panel");
    auto* panel = go->AddComponent<game::MenuPanel>();
    // A band across the middle for the title and the button; the backdrop turns around it.
    GameObject* band = UiChild(*go, "Band", {0.5f, 0.5f}, {0.0f, 10.0f}, {2400.0f, 440.0f});
    Paint(*band, {0.06f, 0.07f, 0.09f, 0.55f});
    Write(*UiChild(*go, "Title", {0.5f, 0.5f}, {0.0f, 120.0f}, {900.0f, 140.0f}), "STOKER", 128.0f,
          TextAnchor::MiddleCenter, kBrassYellow);
    engine::Button* start = PanelButton(*go, "Start Button", "Start", {0.0f, -100.0f}, {360.0f, 110.0f},
                                        {0.2f, 0.45f, 0.25f, 0.95f}, panel, [panel] { panel->StartGame(); });
    start->gameObject()->AddComponent<game::StartGameBtn>();
    ui->MenuPanel = panel;
}

void RegisterScreensScriptCommands() {
    // press NAME: the active button of that name, as a click on it ("Start Button",
    // "Continue Button", "Restart Button").
    RegisterScriptCommand("press", [](const std::vector<std::string>& args, std::string& report) {
        std::string name;
        for (const std::string& word : args) name += (name.empty() ? "" : " ") + word;
        GameObject* go = name.empty() ? nullptr : FindScriptObject(name);
        engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
        if (!button || !button->IsInteractable()) {
            report = "no active button '" + name + "'";
            return false;
        }
        button->Press();
        report = "pressed " + name;
        return true;
    });
    // ad.next complete|close|fail: how the next advertisement shown ends.
    RegisterScriptCommand("ad.next", [](const std::vector<std::string>& args, std::string& report) {
        const std::string word = args.empty() ? "" : args[0];
        std::optional<engine::AdOutcome> outcome;
        if (word == "complete") outcome = engine::AdOutcome::Complete;
        else if (word == "close") outcome = engine::AdOutcome::CloseEarly;
        else if (word == "fail") outcome = engine::AdOutcome::Fail;
        if (!outcome) {
            report = "wants complete, close or fail, got '" + word + "'";
            return false;
        }
        engine::AdsSdk::SetNextOutcome(outcome);
        report = "next advertisement: " + word;
        return true;
    });
    // ad.finish: the advertisement on screen ends now, as scripted (else watched to the end).
    RegisterScriptCommand("ad.finish", [](const std::vector<std::string>&, std::string& report) {
        if (!engine::AdsSdk::IsShowing()) {
            report = "no advertisement on screen";
            return false;
        }
        engine::AdsSdk::Finish();
        report = "advertisement finished";
        return true;
    });
    RegisterScriptState("ad-showing", [](const std::string&, std::string&) -> std::optional<bool> {
        return engine::AdsSdk::IsShowing();
    });
    RegisterScriptState("ads-ready", [](const std::string&, std::string&) -> std::optional<bool> {
        return game::AdsManager::IsInitialized();
    });
    RegisterScriptValue("ads-shown", [](const std::string&, std::string&) -> std::optional<double> {
        return engine::AdsSdk::ShownCount();
    });
    // alive: the player's controls are on (off from death until the respawn).
    RegisterScriptState("alive", [](const std::string&, std::string& why) -> std::optional<bool> {
        game::Player* player = game::Player::Instance();
        game::PlayerController* controls = player ? player->PlayerController.Get() : nullptr;
        if (!controls) {
            why = "no player";
            return std::nullopt;
        }
        return controls->enabled();
    });
}

} // namespace content
