#include "content/EconomyContent.h"
#include "content/WorldObjectsContent.h"
#include "content/SoundContent.h"

#include "content/ScriptCommands.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/ItemInstance.h"
#include "game/player/PlayerData.h"
#include "engine/core/Find.h"
#include "engine/storage/PlayerPrefs.h"
#include "content/Build.h"

#include "game/economy/BondObject.h"
#include "game/interaction/Interactive.h"
#include "game/interaction/InteractiveOutline.h"
#include "game/economy/BondsWallet.h"
#include "game/economy/MoneyWallet.h"
#include "game/items/ItemConfig.h"
#include "content/LevelContent.h"
#include "game/economy/MoneySack.h"
#include "game/economy/PlayerStatsManager.h"
#include "game/economy/SellTrigger.h"
#include "game/economy/StoreItem.h"
#include "game/economy/TradingTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

#include "content/ScriptCommands.h"

#include <optional>
#include <glm/geometric.hpp>
#include <limits>
#include <string>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;

namespace {

const Color kCounterWood{0.45f, 0.3f, 0.17f};
const Color kDarkWood{0.3f, 0.2f, 0.12f};
const Color kBrass{0.85f, 0.7f, 0.3f};
const Color kSackCloth{0.62f, 0.5f, 0.3f};
const Color kBondPaper{0.55f, 0.72f, 0.5f};

// ---- Money sack ----

void BuildMoneySack(GameObject& root) {
    root.name = kMoneySackTemplate;
    root.SetLayer(Layer("Interactable"));
    // The collider on the root, so the view ray finds the sack's interaction there. No body: it
    // stays on its stand and never wanders into a sell zone.
    root.AddComponent<engine::BoxCollider>()->SetSize({0.34f, 0.36f, 0.34f});
    auto* sack = root.AddComponent<game::MoneySack>();
    sack->interactionType = game::InteractionType::SingleClick;
    Part(root, "Sack", PrimitiveType::Sphere, {0.0f, 0.0f, 0.0f}, {0.34f, 0.32f, 0.34f}, kSackCloth, false);
    Part(root, "Knot", PrimitiveType::Sphere, {0.0f, 0.18f, 0.0f}, {0.1f, 0.1f, 0.1f}, kDarkWood, false);
    sack->moneyText = WorldText(root, "Amount", {0.0f, 0.45f, 0.0f}, 2.2f, "$0");
}

// ---- Trading table ----

void BuildTradingTable(GameObject& root) {
    root.name = kTradingTableTemplate;
    auto* table = root.AddComponent<game::TradingTable>();

    // The counter: 1.8 m wide, top at 0.9 m.
    Part(root, "Counter Top", PrimitiveType::Cube, {0.0f, 0.875f, 0.0f}, {1.8f, 0.05f, 0.9f}, kCounterWood,
         true);
    Part(root, "Counter Body", PrimitiveType::Cube, {0.0f, 0.425f, -0.1f}, {1.7f, 0.85f, 0.6f}, kDarkWood,
         true);
    Part(root, "Brass Tray", PrimitiveType::Cube, {0.0f, 0.905f, 0.05f}, {1.3f, 0.01f, 0.6f}, kBrass, false);
    WorldText(root, "Sign", {0.0f, 1.9f, -0.3f}, 3.0f, "SELL HERE");

    // The sell zone: just above the top, so whatever is put or dropped on the counter enters it.
    // It is on "Ignore Raycast" so the view ray passes through to what lies inside.
    GameObject* zoneObject = Empty(root, "Sell Zone", {0.0f, 1.2f, 0.0f});
    Volume(*zoneObject, {1.7f, 0.6f, 0.85f});
    auto* zone = zoneObject->AddComponent<game::SellTrigger>();
    zone->tradingTable = table;
    table->sellTrigger = zone;

    // The pay stand at the counter's right, clear of the zone, so the sack is easy to point at.
    Part(root, "Pay Stand", PrimitiveType::Cube, {1.35f, 0.4f, 0.1f}, {0.6f, 0.8f, 0.6f}, kCounterWood, true);
    GameObject* spawn = GameObject::Create("Sack Spawn Point", root.transform());
    spawn->transform()->SetLocalPosition({1.35f, 0.98f, 0.1f});
    table->sackSpawnPoint = spawn->transform();
    table->moneySackPrefab = kMoneySackTemplate;

    auto* chime = root.AddComponent<engine::AudioSource>();
    chime->playOnAwake = false;
    chime->spatialBlend = 1.0f;
    chime->minDistance = 3.0f;
    chime->clip = Clip("sale_chime", "triangle", 1320.0f, 1760.0f, 0.35f, 0.45f, 0.35f * 0.6f);
    chime->outputAudioMixerGroup = EffectsGroup();
    table->audioSource = chime;
}

// ---- Bonds ----

void BuildBonds(GameObject& root) {
    root.name = kBondsTemplate;
    root.SetLayer(Layer("Interactable"));
    root.AddComponent<engine::BoxCollider>()->SetSize({0.28f, 0.08f, 0.18f});
    // Light, so bonds laid a little above a floor settle on it.
    root.AddComponent<engine::Rigidbody>()->SetMass(0.2f);
    auto* interactive = root.AddComponent<game::Interactive>();
    interactive->interactionType = game::InteractionType::SingleClick;
    Part(root, "Bundle", PrimitiveType::Cube, {0.0f, 0.0f, 0.0f}, {0.26f, 0.06f, 0.16f}, kBondPaper, false);
    Part(root, "Band", PrimitiveType::Cube, {0.0f, 0.0f, 0.0f}, {0.04f, 0.065f, 0.165f}, kBrass, false);
    auto* bond = root.AddComponent<game::BondObject>();
    bond->interactive = interactive;
    bond->bondOnPickUp = 5;
    bond->destroyParent = &root;
}

// ---- Store shelves ----

// A cabinet with a sample of the goods on top. Bought items appear in front of it at knee height
// and are pushed toward the customer and up.
void BuildStoreShelf(GameObject& root, const char* kindPath, PrimitiveType sampleShape, glm::vec3 sampleSize,
                     Color sampleColor) {
    root.SetLayer(Layer("Interactable"));
    Part(root, "Cabinet", PrimitiveType::Cube, {0.0f, 0.5f, 0.0f}, {0.9f, 1.0f, 0.5f}, kCounterWood, false);
    Part(root, "Goods", sampleShape, {0.0f, 1.0f + sampleSize.y * 0.5f, 0.0f}, sampleSize, sampleColor,
         false);
    // One box over cabinet and goods on the root: what the customer points at.
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetCenter({0.0f, (1.0f + sampleSize.y) * 0.5f, 0.0f});
    box->SetSize({0.9f, 1.0f + sampleSize.y, 0.5f});

    auto* interactive = root.AddComponent<game::Interactive>();
    interactive->interactionType = game::InteractionType::SingleClick;
    AuthoredOutline(root);
    root.AddComponent<game::InteractiveOutline>();
    auto* shelf = root.AddComponent<game::StoreItem>();
    shelf->interactive = interactive;
    shelf->itemConfig = engine::Resources::Load<game::ItemConfig>(kindPath);
    GameObject* spawn = GameObject::Create("Spawn Point", root.transform());
    spawn->transform()->SetLocalPosition({0.0f, 0.5f, 0.55f});
    shelf->spawnpoint = spawn->transform();
    shelf->priceText = WorldText(root, "Price", {0.0f, 1.35f + sampleSize.y, 0.0f}, 2.4f, "");
}

} // namespace

void BuildWallets() {
    // Kept from the first scene that builds them; the copies in later loads remove themselves.
    engine::BuildScope scope;
    GameObject* go = GameObject::Create("Wallets");
    auto* money = go->AddComponent<game::MoneyWallet>();
    money->saveKey = kMoneyBalanceKey;
    money->defaultBalance = 0;
    money->textPrefix = "$";
    auto* bonds = go->AddComponent<game::BondsWallet>();
    bonds->saveKey = kBondsBalanceKey;
    bonds->defaultBalance = 0;
    bonds->textPostfix = " bonds";
}

void RegisterEconomyTemplates() {
    engine::Templates::Register(kMoneySackTemplate, BuildMoneySack);
    engine::Templates::Register(kTradingTableTemplate, BuildTradingTable);
    engine::Templates::Register(kBondsTemplate, BuildBonds);
    // What a general store sells, each with a sample of its goods on top. The shelf tosses what
    // it sells at one gentle speed, so a bandage and a box of turret rounds land alike.
    struct Stock {
        const char* name;
        const char* kind;
        PrimitiveType shape;
        glm::vec3 size;
        Color color;
    };
    for (const Stock& stock : {
             Stock{kAmmoBoxShelfTemplate, "ItemConfigs/Special/TurretAmmoBox", PrimitiveType::Cube,
                   {0.45f, 0.3f, 0.3f}, {0.35f, 0.4f, 0.25f}},
             Stock{kBandageShelfTemplate, "ItemConfigs/Healing/Bandage", PrimitiveType::Cylinder,
                   {0.14f, 0.06f, 0.14f}, {0.93f, 0.92f, 0.88f}},
             Stock{kRevolverRoundsShelfTemplate, "ItemConfigs/Ammunition/RevolverRounds", PrimitiveType::Cube,
                   {0.2f, 0.1f, 0.14f}, {0.72f, 0.55f, 0.25f}},
             Stock{kCannedBeansShelfTemplate, "ItemConfigs/Healing/CannedBeans", PrimitiveType::Cylinder,
                   {0.12f, 0.08f, 0.12f}, {0.6f, 0.62f, 0.66f}},
         }) {
        engine::Templates::Register(stock.name, [stock](GameObject& root) {
            root.name = stock.name;
            BuildStoreShelf(root, stock.kind, stock.shape, stock.size, stock.color);
        });
    }
}

void RegisterEconomyScriptCommands() {
    RegisterScriptValue("money", [](const std::string&, std::string& why) -> std::optional<double> {
        if (game::MoneyWallet* wallet = game::MoneyWallet::Instance()) return wallet->GetBalance();
        why = "there is no money wallet";
        return std::nullopt;
    });
    RegisterScriptValue("bonds", [](const std::string&, std::string& why) -> std::optional<double> {
        if (game::BondsWallet* wallet = game::BondsWallet::Instance()) return wallet->GetBalance();
        why = "there is no bonds wallet";
        return std::nullopt;
    });
    auto balance = [] {
        game::MoneyWallet* wallet = game::MoneyWallet::Instance();
        return wallet ? std::to_string(wallet->GetBalance()) : std::string("none");
    };
    RegisterScriptCommand("buy", [balance](const std::vector<std::string>&, std::string& report) {
        engine::Transform* player = game::PlayerData::PlayerTransform();
        game::StoreItem* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (game::StoreItem* shelf : engine::FindObjectsOfType<game::StoreItem>()) {
            const float d = player ? glm::length(shelf->transform()->position() - player->position()) : 0.0f;
            if (shelf->itemConfig && d < best) {
                best = d;
                nearest = shelf;
            }
        }
        if (!nearest) {
            report = "no store shelf";
            return false;
        }
        const int before = game::MoneyWallet::Instance() ? game::MoneyWallet::Instance()->GetBalance() : 0;
        {
            // Between frames, so a frame of its own: the money and the new world item are stored together.
            engine::PlayerPrefs::FrameScope frame;
            nearest->Buy();
        }
        const int price = nearest->itemConfig->PriceConfig.BasePrice;
        if (!game::MoneyWallet::Instance() || game::MoneyWallet::Instance()->GetBalance() == before) {
            report = "could not buy " + nearest->itemConfig->ID + " for " + std::to_string(price);
            return false;
        }
        report = "bought " + nearest->itemConfig->ID + " for " + std::to_string(price) + ", balance " + balance();
        return true;
    });
    RegisterScriptCommand("sell", [balance](const std::vector<std::string>& args, std::string& report) {
        game::InventoryPresenter* inventory = game::PlayerData::InventoryPresenter();
        game::MoneyWallet* wallet = game::MoneyWallet::Instance();
        if (!inventory || !inventory->GetModel() || !wallet || args.empty()) {
            report = args.empty() ? "sell needs a kind ID" : "no player inventory or wallet";
            return false;
        }
        for (auto& slot : inventory->GetModel()->Slots()) {
            const game::ItemsVolumePtr& stack = slot->ItemsVolume();
            if (stack->IsEmpty() || !stack->CompareID(args[0])) continue;
            const int price = stack->ItemInstance()->Config()->PriceConfig.BasePrice;
            {
                engine::PlayerPrefs::FrameScope frame; // the unit and its money in one commit
                inventory->RemoveOne(stack->ItemInstance());
                wallet->Deposite(price);
            }
            report = "sold " + args[0] + " for " + std::to_string(price) + ", balance " + balance();
            return true;
        }
        report = "no " + args[0] + " in the inventory";
        return false;
    });
}

void BuildEconomy() {
    engine::BuildScope scope;
    BuildWallets();
    GameObject::Create("Player Stats")->AddComponent<game::PlayerStatsManager>();

    // By the track 30 m ahead, its back to the rails: carry the gold bar there by train and sell it.
    Place(kTradingTableTemplate, {-2.3f, kGroundTop, 30.0f}, 90.0f);
    // A bundle of bonds on the grass right of the start, and a shelf behind it.
    Place(kBondsTemplate, {1.6f, kGroundTop + 0.04f, -1.2f}, 15.0f);
    Place(kAmmoBoxShelfTemplate, {3.6f, kGroundTop, -2.5f}, -90.0f);
    Place(kBandageShelfTemplate, {3.6f, kGroundTop, -4.0f}, -90.0f);
}

} // namespace content
