/*
 * Assembles the chest, ammunition box, tool pick-ups and firewood from primitive parts and game
 * components, and gives the player the components for pointing and healing. Each builder is
 * registered under a template name, and the start area places its objects by those same names, so
 * the two lists have to agree. Some references between components are wired by hand, which is why
 * a component is added before the one that points to it. The script handlers at the end reach the
 * running game through its instances and player data, and give a reason in place of a value when a
 * link in that chain is missing.
 */
#include "content/WorldObjectsContent.h"

#include "content/Build.h"
#include "content/ScriptCommands.h"
#include "content/SoundContent.h"
#include "game/combat/ToolData.h"
#include "game/economy/PlayerStatsManager.h"
#include "game/interaction/InteractableObject.h"
#include "game/interaction/Interactive.h"
#include "game/interaction/InteractiveOutline.h"
#include "game/interaction/ObjectData.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/inventory/InventoryModel.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/InventorySlotData.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/interaction/OutlineObjectsHandler.h"
#include "game/player/HealingManager.h"
#include "game/player/HealthContainer.h"
#include "game/player/ObjectTaker.h"
#include "game/player/PassiveHealing.h"
#include "game/player/PlayerInteract.h"
#include "game/player/StoreObjectInteractor.h"
#include "game/presentation/HealingSound.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/presentation/GamePanel.h"
#include "game/presentation/OutlineToggle.h"
#include "game/presentation/SoundPresetDefault.h"
#include "game/presentation/ToolBtn.h"
#include "game/presentation/Toolbar.h"
#include "game/presentation/UIManager.h"
#include "game/world/BandageObject.h"
#include "game/world/ChestObject.h"
#include "game/world/ChestSounds.h"
#include "game/world/Fuel.h"
#include "game/world/ItemConfigsSpawner.h"
#include "game/world/ItemsProbabilities.h"
#include "game/world/NumberProbabilities.h"
#include "game/world/RevolverAmmo.h"
#include "game/world/RevolverObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"

#include <string>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;

const Color kChestWood{0.45f, 0.28f, 0.14f};
const Color kChestIron{0.25f, 0.25f, 0.27f};
const Color kGunMetal{0.22f, 0.22f, 0.24f};
const Color kGrip{0.4f, 0.24f, 0.12f};
const Color kBandageWhite{0.93f, 0.92f, 0.88f};
const Color kAmmoBoxGreen{0.28f, 0.36f, 0.2f};
const Color kBark{0.36f, 0.25f, 0.15f};

// Where the chest by the start, the pick-ups beside the shelf and the firewood lie.
constexpr float kGround = 0.5f;

// The outline tracker of the crosshair switches this one.
void TrackedOutline(GameObject& root) {
    // The right side of the assignment is evaluated first, so the outline is already on the root
    // when the toggle that switches it is added.
    root.AddComponent<game::OutlineToggle>()->outline = AuthoredOutline(root);
}

// The name is the last part of the asset path: "Revolver" loads "ToolData/Revolver". The result is
// handed on as it comes, so a name has to match an existing asset.
game::ToolData* Tool(const char* name) {
    return engine::Resources::Load<game::ToolData>(std::string("ToolData/") + name);
}

// A six-shooter lying on its side.
void BuildRevolverPickup(GameObject& root) {
    // LooseObject has by now named the root, set its layer and given it a rigid body of the same
    // mass, so only the tool data, collider and looks are left to add.
    auto* pickup = LooseObject<game::RevolverObject>(root, "RevolverPickup", 1.2f);
    pickup->toolData = Tool("Revolver");
    root.AddComponent<engine::BoxCollider>()->SetSize({0.32f, 0.06f, 0.16f});
    // The long side of the part is its y, so a turn of 90 degrees about z lays it along x, the
    // long side of the collision box.
    Part(root, "Barrel", PrimitiveType::Cylinder, {0.07f, 0.0f, 0.04f}, {0.035f, 0.1f, 0.035f}, kGunMetal, false,
         {0.0f, 0.0f, 90.0f});
    Part(root, "Cylinder", PrimitiveType::Cylinder, {-0.03f, 0.0f, 0.03f}, {0.06f, 0.03f, 0.06f}, kGunMetal,
         false, {0.0f, 0.0f, 90.0f});
    Part(root, "Grip", PrimitiveType::Cube, {-0.1f, 0.0f, -0.03f}, {0.05f, 0.04f, 0.1f}, kGrip, false,
         {0.0f, 20.0f, 0.0f});
    TrackedOutline(root);
}

// A rolled bandage with a red cross on its band.
void BuildBandagePickup(GameObject& root) {
    auto* pickup = LooseObject<game::BandageObject>(root, "BandagePickup", 0.2f);
    pickup->toolData = Tool("Bandage");
    root.AddComponent<engine::BoxCollider>()->SetSize({0.12f, 0.12f, 0.12f});
    Part(root, "Roll", PrimitiveType::Cylinder, glm::vec3(0.0f), {0.12f, 0.05f, 0.12f}, kBandageWhite, false,
         {90.0f, 0.0f, 0.0f});
    // Centred at z 0.061 and 0.005 deep, the mark spans 0.0585 to 0.0635 and so straddles the face
    // of the collision box at 0.06.
    Part(root, "Cross", PrimitiveType::Cube, {0.0f, 0.0f, 0.061f}, {0.05f, 0.015f, 0.005f},
         {0.8f, 0.1f, 0.1f}, false);
    TrackedOutline(root);
}

// A tin box of six revolver rounds: used, the rounds go to the reserve and the box goes.
void BuildRevolverAmmoBox(GameObject& root) {
    // Unlike the loose pick-ups, this root is given a collider but no rigid body, and it goes on
    // the layer of things that are used rather than carried.
    root.name = "RevolverAmmoBox";
    root.SetLayer(Layer("Interactable"));
    root.AddComponent<engine::BoxCollider>()->SetSize({0.24f, 0.12f, 0.16f});
    Part(root, "Tin", PrimitiveType::Cube, glm::vec3(0.0f), {0.24f, 0.12f, 0.16f}, kAmmoBoxGreen, false);
    // The tin's top face is at y 0.06 and the label spans 0.0585 to 0.0635, so it stands proud of
    // the tin; two faces at the same height would flicker.
    Part(root, "Label", PrimitiveType::Cube, {0.0f, 0.061f, 0.0f}, {0.16f, 0.005f, 0.08f}, {0.85f, 0.75f, 0.4f},
         false);
    // Made before RevolverAmmo because that component is handed this pointer below.
    auto* interactive = root.AddComponent<game::Interactive>();
    interactive->interactionType = game::InteractionType::SingleClick;
    auto* box = root.AddComponent<game::RevolverAmmo>();
    box->interactive = interactive;
    box->ammoOnPickUp = 6;
    box->ammoType = game::AmmoType::Revolver;
    AuthoredOutline(root);
    root.AddComponent<game::InteractiveOutline>();
}

// Split logs tied in a bundle: carried to the firebox, it burns as a good measure of fuel.
void BuildLogPile(GameObject& root) {
    LooseObject<game::GrabbableObject>(root, "LogPile", 10.0f);
    root.AddComponent<game::Fuel>()->fuelValue = 30.0f;
    root.AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.3f, 0.36f});
    for (glm::vec3 at : {glm::vec3(0.0f, -0.07f, -0.09f), glm::vec3(0.0f, -0.07f, 0.09f),
                         glm::vec3(0.0f, 0.08f, 0.0f)})
        Part(root, "Log", PrimitiveType::Cylinder, at, {0.16f, 0.3f, 0.16f}, kBark, false, {0.0f, 0.0f, 90.0f});
    // At 0.31 by 0.37 the band is 0.01 larger than the collision box in height and depth, so it
    // shows around the bundle instead of sinking into it.
    Part(root, "Band", PrimitiveType::Cube, {0.0f, 0.0f, 0.0f}, {0.04f, 0.31f, 0.37f}, {0.6f, 0.5f, 0.3f}, false);
    HighlightedLoot(root, "LogPile");
}

// A wooden chest with iron bands: used, it asks for a rewarded advertisement, and once that has
// been watched to the end the lid swings open and two or three things pop out in front of it.
void BuildChest(GameObject& root) {
    root.name = "LootChest";
    root.SetLayer(Layer("Interactable"));
    // Heavy enough to stay put when bumped; it settles on whatever floor it is placed over.
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(40.0f);
    body->SetAngularDrag(4.0f);
    auto* box = root.AddComponent<engine::BoxCollider>();
    // A box 0.6 high centred at 0.3 runs from 0 to 0.6, which puts the root's origin at the
    // underside of the chest: it can be placed at ground height with no offset.
    box->SetCenter({0.0f, 0.3f, 0.0f});
    box->SetSize({0.9f, 0.6f, 0.55f});
    Part(root, "Body", PrimitiveType::Cube, {0.0f, 0.22f, 0.0f}, {0.9f, 0.44f, 0.55f}, kChestWood, false);
    // Each band is 0.01 higher and deeper than the body, leaving 0.005 of iron outside the wood on
    // either side.
    for (float x : {-0.3f, 0.3f})
        Part(root, "Band", PrimitiveType::Cube, {x, 0.22f, 0.0f}, {0.05f, 0.45f, 0.56f}, kChestIron, false);
    // The lid turns about its hinge along the back edge.
    GameObject* hinge = Empty(root, "Lid Hinge", {0.0f, 0.44f, -0.275f});
    // Positions here are relative to the hinge. The lid's z of 0.275 cancels the hinge's -0.275,
    // which centres it over the body, and its underside at 0.07 - 0.07 = 0 rests on the body's top
    // at 0.44. Moving the hinge moves lid and lock with it.
    Part(*hinge, "Lid", PrimitiveType::Cube, {0.0f, 0.07f, 0.275f}, {0.92f, 0.14f, 0.57f}, kChestWood, false);
    Part(*hinge, "Lock", PrimitiveType::Cube, {0.0f, 0.0f, 0.56f}, {0.08f, 0.1f, 0.03f}, kChestIron, false);

    auto* interactive = root.AddComponent<game::Interactive>();
    interactive->interactionType = game::InteractionType::SingleClick;
    AuthoredOutline(root);
    root.AddComponent<game::InteractiveOutline>();

    auto* loot = Empty(root, "Loot", glm::vec3(0.0f))->AddComponent<game::ItemConfigsSpawner>();
    GameObject* points = Empty(root, "Loot Points", glm::vec3(0.0f));
    // Three points in a row, 0.75 up and 0.55 forward, which is 0.275 clear of the chest's front
    // face. The turn of 40 times x gives -12, 0 and 12 degrees, so the outer two fan away from the
    // middle one.
    for (float x : {-0.3f, 0.0f, 0.3f})
        loot->spawnPoints.emplace_back(Empty(*points, "Point", {x, 0.75f, 0.55f}, {0.0f, 40.0f * x, 0.0f})->transform());
    loot->numberOfItemsProbabilities =
        engine::Resources::Load<game::NumberProbabilities>("LevelGenerator/Counts/ChestItems");
    loot->itemsProbabilities = engine::Resources::Load<game::ItemsProbabilities>("LevelGenerator/Items/Chest");
    loot->limitOnePointToOneItem = true;

    auto* chest = root.AddComponent<game::ChestObject>();
    chest->interactive = interactive;
    chest->lootSpawner = loot;
    // The listener keeps a Ref rather than the raw pointer, so if the hinge has been destroyed by
    // the time the chest opens, Get gives null and the lid is left alone.
    engine::Ref<GameObject> lid = hinge;
    chest->onOpenedEvent.AddListener([lid] {
        // Turning -105 degrees about x lifts the front edge up and over, 15 degrees past upright.
        // A point 0.56 in front of the hinge ends about 0.54 above it and 0.14 behind it.
        if (GameObject* l = lid.Get()) l->transform()->SetLocalRotation(engine::Quat::Euler(-105.0f, 0.0f, 0.0f));
    });
    auto* sounds = root.AddComponent<game::ChestSounds>();
    sounds->chestObject = chest;
    sounds->openChestSound = engine::Resources::Load<game::SoundPresetDefault>("Sounds/Presets/ChestOpen");
    sounds->spawnItemSound = engine::Resources::Load<game::SoundPresetDefault>("Sounds/Presets/ChestItem");
}

// Walks from the interface manager to its game panel to the tool bar, and gives null as soon as
// one of them is absent, so the caller needs a single check.
game::Toolbar* GameToolbar() {
    game::UIManager* ui = game::UIManager::Instance();
    game::GamePanel* panel = ui ? ui->GamePanel.Get() : nullptr;
    return panel ? panel->Toolbar.Get() : nullptr;
}

// Follows player, health and container in the same way. The reason is written only on failure,
// straight into the caller's own text, so callers can return at once without adding a message.
game::HealthContainer* PlayerHealthContainer(std::string& why) {
    game::Player* player = game::Player::Instance();
    game::PlayerHealth* health = player ? player->PlayerHealth.Get() : nullptr;
    game::HealthContainer* container = health ? health->HealthContainer.Get() : nullptr;
    if (!container) why = "there is no player health";
    return container;
}

} // namespace

// The pointer is returned for owners that must be told which outline to switch, as in
// TrackedOutline and HighlightedLoot. The chest and the ammunition box ignore it and put an
// InteractiveOutline on the same root instead.
engine::Outline* AuthoredOutline(GameObject& root) {
    auto* outline = root.AddComponent<engine::Outline>();
    outline->SetEnabled(false);
    return outline;
}

// Call it after LooseObject, as BuildLogPile does: both set the root's layer and the later call
// stands, so the other order would leave the loot on "Items".
void HighlightedLoot(GameObject& root, const char* name) {
    // Authored on the layer its first frame would move it to, so nothing lying still (the coal
    // stocked on the moving train) has its shapes rebuilt under it at the start.
    root.SetLayer(Layer("Interactable"));
    auto* highlight = root.AddComponent<game::InteractableObject>();
    highlight->outline = AuthoredOutline(root);
    highlight->objectData = engine::Resources::Load<game::ObjectData>(std::string("ObjectData/") + name);
}

// The grabber goes to the pointing ray alone, while the crosshair is shared by the other three
// components. Both pointers are stored as given.
void AddPlayerPointing(GameObject& interaction, game::PlayerCrosshair* crosshair, game::ObjectGrabber* grabber) {
    auto* pointer = interaction.AddComponent<game::PlayerInteract>();
    pointer->grabber = grabber;
    pointer->rayDistance = 2.5f;
    // What loot lies on and what stands in front of it, so nothing is outlined through a wall.
    pointer->layerMask = engine::LayerMask::GetMask("Default", "Items", "Interactable", "Train", "Ground");
    interaction.AddComponent<game::OutlineObjectsHandler>()->crosshair = crosshair;
    interaction.AddComponent<game::ObjectTaker>()->playerCrosshair = crosshair;
    interaction.AddComponent<game::StoreObjectInteractor>()->playerCrosshair = crosshair;
}

void AddPlayerHealing(GameObject& root, game::HealthContainer* container, game::PlayerHealth* health,
                      game::SelectedVolumeController* hand) {
    // Eight quiet seconds, then a point a second: a scratch heals on its own, a mauling needs a
    // bandage.
    auto* passive = root.AddComponent<game::PassiveHealing>();
    passive->healthContainer = container;
    // With no further hit, 5 points of damage are made good about 13 seconds after the blow: 8 of
    // waiting and 5 of healing.
    passive->healDelayAfterDamage = 8.0f;
    passive->healingSpeed = 1.0f;

    auto* healing = root.AddComponent<game::HealingManager>();
    healing->playerHealth = health;
    healing->selectedVolumeController = hand;
    // The sound has a child object of its own, so its looping source stays apart from whatever
    // else is on the player's root.
    GameObject* soundObject = Empty(root, "Healing Sound");
    auto* source = soundObject->AddComponent<engine::AudioSource>();
    source->clip = engine::Resources::Load<engine::AudioClip>("Sounds/Effects/Healing");
    source->loop = true;
    // Without this the loop would be heard as soon as the player appears; HealingSound is handed
    // the source below instead.
    source->playOnAwake = false;
    source->volume = 0.6f;
    source->outputAudioMixerGroup = EffectsGroup();
    soundObject->AddComponent<game::HealingSound>()->healingAudioSource = source;
}

// A name here is also used where the object is placed, and BuildChest gives its root the name
// "LootChest", which the "opened" script value falls back on. Rename them together.
void RegisterWorldObjectTemplates() {
    engine::Templates::Register("LootChest", BuildChest);
    engine::Templates::Register("RevolverAmmoBox", BuildRevolverAmmoBox);
    engine::Templates::Register("RevolverPickup", BuildRevolverPickup);
    engine::Templates::Register("BandagePickup", BuildBandagePickup);
    engine::Templates::Register("LogPile", BuildLogPile);
}

void BuildWorldObjectsByTheStart() {
    // Lives until the function returns, so all four placements fall inside the one scope.
    engine::BuildScope scope;
    // Right of the start, past the bonds, where the player sees it on turning round.
    Place("LootChest", {4.2f, kGround, 1.4f}, -110.0f);
    // On the grass either side of the shelves, out of the way of what they throw.
    Place("RevolverPickup", {3.2f, kGround + 0.05f, -0.9f}, 30.0f);
    // The extra height keeps the collision box off the ground: 0.08 less half of 0.12 leaves 0.02
    // under the bandage, 0.05 less 0.03 leaves the same under the revolver, and 0.2 less 0.15
    // leaves 0.05 under the logs. The chest needs none, since its box starts at its origin.
    Place("BandagePickup", {3.3f, kGround + 0.08f, -5.4f}, 0.0f);
    // Firewood by the rear platform, beside the coal.
    Place("LogPile", {-2.6f, kGround + 0.2f, -7.0f}, 80.0f);
}

void RegisterWorldObjectScriptCommands() {
    RegisterScriptValue("health", [](const std::string&, std::string& why) -> std::optional<double> {
        game::HealthContainer* container = PlayerHealthContainer(why);
        if (!container) return std::nullopt;
        return container->GetHealthLeft();
    });
    RegisterScriptValue("revolver-ammo", [](const std::string&, std::string& why) -> std::optional<double> {
        game::PlayerStatsManager* stock = game::PlayerStatsManager::Instance();
        // A missing manager is a failure with a reason, which a script can tell apart from a
        // reserve that is simply at 0.
        if (!stock) {
            why = "there is no reserve ammunition";
            return std::nullopt;
        }
        return stock->GetAmmo(game::AmmoType::Revolver);
    });
    RegisterScriptState("opened", [](const std::string& name, std::string& why) -> std::optional<bool> {
        // With no name given, the chest's authored name is looked up. An object that is found but
        // carries no ChestObject ends in the same message as one that is not found.
        GameObject* go = FindScriptObject(name.empty() ? "LootChest" : name);
        game::ChestObject* chest = go ? go->GetComponent<game::ChestObject>() : nullptr;
        if (!chest) {
            why = "there is no chest named '" + (name.empty() ? std::string("LootChest") : name) + "'";
            return std::nullopt;
        }
        return chest->WasOpened();
    });
    // The tool bar's buttons in order, each by its tool and count: "shovel sack revolver bandage x2".
    RegisterScriptReport("tools", [](const std::string&, std::string& why) -> std::optional<std::string> {
        game::Toolbar* bar = GameToolbar();
        if (!bar) {
            why = "there is no tool bar";
            return std::nullopt;
        }
        std::string out;
        for (const engine::Ref<game::ToolBtn>& button : bar->Buttons) {
            const game::ToolBtn* b = button.Get();
            // Buttons that are gone or have no tool assigned are left out, so a position in the
            // report is not always a position on the bar.
            if (!b || !b->Data) continue;
            out += (out.empty() ? "" : " ") + b->Data->ToolID;
            // A count of 1 goes unsaid; any other count, 0 included, is written after the tool.
            if (b->amount != 1) out += " x" + std::to_string(b->amount);
        }
        // "none" marks a bar without tools, as opposed to the failure above, where there is no
        // bar.
        return out.empty() ? std::string("none") : out;
    });
    RegisterScriptCommand("damage", [](const std::vector<std::string>& args, std::string& report) {
        // Exactly one argument is taken; a wrong count and text that is not a number both end in
        // the same message.
        std::optional<double> amount = args.size() == 1 ? ParseScriptNumber(args[0]) : std::nullopt;
        if (!amount) {
            report = "needs an amount of damage";
            return false;
        }
        game::HealthContainer* container = PlayerHealthContainer(report);
        if (!container) return false;
        container->TakeDamage(static_cast<float>(*amount));
        // Read back after the damage was dealt, so the report shows what the container made of it
        // and not a sum worked out here.
        report = "health " + FormatScriptNumber(container->GetHealthLeft());
        return true;
    });
    // Holds the inventory slot with that kind (its public name), as the mouse wheel would.
    RegisterScriptCommand("hold", [](const std::vector<std::string>& args, std::string& report) {
        game::InventoryPresenter* inventory = game::PlayerData::InventoryPresenter();
        game::SelectedVolumeController* hand = game::PlayerData::SelectedVolumeController();
        // The argument count picks the message first, so a malformed command is reported as such
        // even when there is no inventory either.
        if (args.size() != 1 || !inventory || !inventory->GetModel() || !hand) {
            report = args.size() != 1 ? "needs the public name of a kind" : "no player inventory or hand";
            return false;
        }
        for (const auto& slot : inventory->GetModel()->Slots()) {
            const game::ItemsVolumePtr& stack = slot->ItemsVolume();
            // The empty test has to come first, because only a filled stack is asked for its item.
            // The name must match exactly, capitals included, and the first matching slot wins
            // when several hold the same kind.
            if (stack->IsEmpty() || stack->ItemInstance()->Config()->PublicName != args[0]) continue;
            hand->SetNewVolume(stack);
            report = "holding " + std::to_string(stack->Count()) + " " + args[0];
            return true;
        }
        report = "no " + args[0] + " in the inventory";
        return false;
    });
}

} // namespace content
