#include "content/BankContent.h"

#include "content/Build.h"
#include "content/CombatContent.h"
#include "content/DoorContent.h"
#include "content/InventoryContent.h"
#include "content/LevelContent.h"
#include "content/ScriptCommands.h"

#include "game/combat/DamageHandler.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/ZombieAI.h"
#include "game/interaction/DefaultDoor.h"
#include "game/interaction/GrabbableObject.h"
#include "game/items/NoteItemConfig.h"
#include "game/player/Player.h"
#include "game/world/BankDoorBehaviour.h"
#include "game/world/BankInitializer.h"
#include "game/world/BankZombie.h"
#include "game/world/BuildingStyle.h"
#include "game/world/DamagedByExplosionObserver.h"
#include "game/world/HouseThatCanBeBank.h"
#include "game/world/KeywordLock.h"
#include "game/world/KeywordLockCodeVisualizer.h"
#include "game/world/NoteWorldItemObject.h"
#include "game/world/SafeDoorKeywordTyper.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <string>
#include <vector>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;

const Color kSteel{0.3f, 0.31f, 0.33f};
const Color kDarkSteel{0.16f, 0.17f, 0.19f};
const Color kBrass{0.78f, 0.62f, 0.3f};
const Color kCounterWood{0.42f, 0.27f, 0.15f};
const Color kRubble{0.45f, 0.44f, 0.41f};

// The vault's front wall across the back of the bank, its doorway and the dial beside it (bank
// space: the front with the street door faces +Z).
constexpr float kVaultWallZ = -1.5f, kVaultWallThickness = 0.3f;
constexpr float kVaultDoorWidth = 1.3f, kVaultDoorHeight = 2.2f;
constexpr glm::vec3 kDialAt{1.45f, 1.35f, kVaultWallZ + kVaultWallThickness * 0.5f + 0.005f};
constexpr int kDialSectors = 10;

// A label painted on a surface facing +Z, read from in front of it.
engine::TextMeshPro* Painted(GameObject& parent, const char* name, glm::vec3 at, float size, const std::string& text) {
    engine::TextMeshPro* label = WorldText(parent, name, at, size, text);
    label->faceCamera = false;
    label->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    return label;
}

// Counts every opening of a vault door, for the scripted runs that check it opens once.
class VaultOpenings : public engine::Behaviour {
public:
    VaultOpenings() { SetFramePhases(0); }
    engine::Ref<game::InteractiveDoor> door;
    int openings = 0;
    void Awake() override {
        if (game::InteractiveDoor* d = door.Get())
            d->OnSetOpened.AddListener(this, [this](bool open) { openings += open ? 1 : 0; });
    }
};

// The dial: a brass wheel on a plate, its notch pointing at the digit it types when let go, the
// digits painted round it at the middle of their sectors.
game::SafeDoorKeywordTyper* BuildDial(GameObject& root, game::KeywordLock* lock) {
    GameObject* mount = Empty(root, "Safe Dial Mount", kDialAt);
    Part(*mount, "Dial Plate", PrimitiveType::Cube, glm::vec3(0.0f), {0.66f, 0.66f, 0.01f}, kDarkSteel, false);
    // At rest its notch points at the middle of the 0.
    GameObject* dial = Empty(*mount, "Safe Dial", {0.0f, 0.0f, 0.03f}, {0.0f, 0.0f, 180.0f / kDialSectors});
    dial->AddComponent<engine::BoxCollider>()->SetSize({0.36f, 0.36f, 0.06f});
    auto* body = dial->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* grab = dial->AddComponent<game::GrabbableObject>();
    grab->isStaticRotator = true;
    grab->dontChangeUseGravity = true;
    Part(*dial, "Dial Face", PrimitiveType::Cylinder, glm::vec3(0.0f), {0.36f, 0.025f, 0.36f}, kBrass, false,
         {90.0f, 0.0f, 0.0f});
    Part(*dial, "Dial Notch", PrimitiveType::Cube, {0.0f, 0.14f, 0.03f}, {0.03f, 0.07f, 0.02f}, kDarkSteel, false);
    const float sector = 360.0f / static_cast<float>(kDialSectors);
    for (int i = 0; i < kDialSectors; ++i) {
        // Where the notch points when the dial stands in the middle of sector i.
        const float c = (static_cast<float>(i) + 0.5f) * sector * engine::Mathf::Deg2Rad;
        Painted(*mount, "Digit", {-std::sin(c) * 0.27f, std::cos(c) * 0.27f, 0.01f}, 1.1f, std::to_string(i));
    }
    auto* typer = mount->AddComponent<game::SafeDoorKeywordTyper>();
    typer->keywordLock = lock;
    typer->spinningGrabbable = grab;
    typer->spinningObject = dial->transform();
    typer->sectionsCount = kDialSectors;
    // Sector 0 starts at the notch's rest, so every digit can be typed.
    typer->rotationOffset = 0.0f;
    typer->typedNumberToIndexOffset = 0;

    auto* shown = mount->AddComponent<game::KeywordLockCodeVisualizer>();
    shown->keywordLock = lock;
    shown->typedText = Painted(*mount, "Typed Code", {0.0f, 0.5f, 0.01f}, 2.2f, "");
    Painted(*mount, "Dial Hint", {0.0f, -0.45f, 0.01f}, 0.9f, "TURN, LET GO: ONE DIGIT");
    return typer;
}

void BuildBank(GameObject& root) {
    root.name = "Bank";
    BuildBuildingOfStyle(root, "Bank", false);
    const auto* style = engine::Resources::Load<game::BuildingStyle>("LevelGenerator/BuildingStyles/Bank");
    if (!style) return;
    const float w = style->width, d = style->depth, h = style->wallHeight;
    engine::Material* iron = engine::Resources::Load<engine::Material>("LevelGenerator/Materials/Iron");
    Painted(root, "Bank Sign", {0.0f, h + 0.9f, d * 0.5f + 0.05f}, 7.0f, "BANK");

    // The teller's counter on the left; the way to the vault stays open on the right.
    Part(root, "Counter", PrimitiveType::Cube, {-1.7f, 0.55f, 1.2f}, {3.8f, 1.1f, 0.5f}, kCounterWood, true);

    // The vault's front wall: one object with three colliders (either side of the doorway and the
    // lintel), so that an explosion reaching any of them is told to its sensor once.
    const float inner = w * 0.5f - 0.2f;
    GameObject* front = Empty(root, "Vault Wall", {0.0f, 0.0f, kVaultWallZ});
    const float side = inner - kVaultDoorWidth * 0.5f;
    for (float sign : {-1.0f, 1.0f}) {
        const glm::vec3 centre{sign * (kVaultDoorWidth * 0.5f + side * 0.5f), h * 0.5f, 0.0f};
        const glm::vec3 size{side, h, kVaultWallThickness};
        auto* box = front->AddComponent<engine::BoxCollider>();
        box->SetCenter(centre);
        box->SetSize(size);
        Part(*front, "Vault Wall Face", PrimitiveType::Cube, centre, size, kSteel, false);
    }
    const glm::vec3 lintel{0.0f, (h + kVaultDoorHeight) * 0.5f, 0.0f};
    const glm::vec3 lintelSize{kVaultDoorWidth, h - kVaultDoorHeight, kVaultWallThickness};
    auto* top = front->AddComponent<engine::BoxCollider>();
    top->SetCenter(lintel);
    top->SetSize(lintelSize);
    Part(*front, "Vault Lintel", PrimitiveType::Cube, lintel, lintelSize, kSteel, false);
    auto* sensor = front->AddComponent<game::DamagedByExplosionObserver>();

    // The vault door: heavy, slow, and with no handle: only the lock opens it.
    DoorLeaf leaf;
    leaf.size = {kVaultDoorWidth - 0.02f, kVaultDoorHeight - 0.02f, 0.16f};
    leaf.coat = iron;
    leaf.interactive = false;
    leaf.degreesPerSecond = 70.0f;
    game::DefaultDoor* door =
        HingedDoor(root, "Vault Door", {-kVaultDoorWidth * 0.5f, 0.0f, kVaultWallZ}, leaf);
    Part(*door->gameObject(), "Vault Wheel", PrimitiveType::Cylinder, {kVaultDoorWidth * 0.5f, 1.15f, 0.1f},
         {0.55f, 0.02f, 0.55f}, kBrass, false, {90.0f, 0.0f, 0.0f});
    root.AddComponent<VaultOpenings>()->door = door;
    // The doorway's middle on the floor, for scripted runs that walk into the vault.
    Empty(root, "Vault Doorway", {0.0f, 0.05f, kVaultWallZ});

    GameObject* lockObject = Empty(root, "Vault Lock", kDialAt);
    auto* lock = lockObject->AddComponent<game::KeywordLock>();
    game::SafeDoorKeywordTyper* typer = BuildDial(root, lock);

    // What an explosion leaves: the door torn off and lying in the room, rubble by the doorway.
    GameObject* wreck = Empty(root, "Vault Wreckage", glm::vec3(0.0f));
    Part(*wreck, "Blown Door", PrimitiveType::Cube, {0.4f, 0.09f, kVaultWallZ + 1.6f}, {1.28f, 0.16f, 2.18f},
         kDarkSteel, true, {0.0f, 25.0f, 6.0f});
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i);
        Part(*wreck, "Rubble", PrimitiveType::Cube,
             {-0.9f + 0.36f * t, 0.08f, kVaultWallZ + 0.45f + 0.2f * std::sin(t * 1.7f)}, glm::vec3(0.16f + 0.03f * t),
             kRubble, false, {20.0f * t, 37.0f * t, 11.0f * t});
    }
    wreck->SetActive(false);

    auto* behaviour = root.AddComponent<game::BankDoorBehaviour>();
    behaviour->explosionObserver = sensor;
    behaviour->doorLock = lock;
    behaviour->bunkerDoor = door;
    behaviour->showAfterExplosion = {wreck};
    behaviour->hideAfterExplosion = {door->gameObject(), typer->gameObject()};

    // Inside the vault: gold bars on the floor and on a shelf by the back wall.
    const float back = -d * 0.5f + 0.2f;
    Part(root, "Vault Shelf", PrimitiveType::Cube, {0.0f, 0.45f, back + 0.3f}, {2.6f, 0.9f, 0.5f}, kSteel, true);
    for (glm::vec4 at : {glm::vec4(-1.6f, 0.3f, back + 1.3f, 10.0f), glm::vec4(-1.1f, 0.3f, back + 1.1f, 80.0f),
                         glm::vec4(1.4f, 0.3f, back + 1.4f, 35.0f), glm::vec4(0.5f, 1.05f, back + 0.3f, 90.0f)})
        if (GameObject* bar = engine::Templates::Instantiate("GoldBar", root.transform())) {
            bar->transform()->SetLocalPosition(glm::vec3(at));
            bar->transform()->SetLocalEulerAngles({0.0f, at.w, 0.0f});
        }

    // The bank zombie waits out front; the code is drawn when the bank first runs.
    auto* setup = root.AddComponent<game::BankInitializer>();
    setup->bankZombiePrefab = {"Zombie.Bank"};
    setup->zombiePoint = Empty(root, "Bank Zombie Point", {0.0f, 0.0f, d * 0.5f + 3.2f})->transform();
    setup->keywordLock = lock;
    setup->bankCodeLength = 4;
    setup->codeMinDigit = 0;
    setup->codeMaxDigit = 9;
}

// A cottage on the lot, and the bank that may stand in its place, authored inactive.
void BuildBankLot(GameObject& root) {
    root.name = "Bank Lot";
    GameObject* house = engine::Templates::Instantiate("House.Cottage", root.transform());
    GameObject* bank = GameObject::Create("Bank", root.transform());
    bank->SetActive(false);
    BuildBank(*bank);
    auto* lot = root.AddComponent<game::HouseThatCanBeBank>();
    lot->houseObject = house;
    lot->bankObject = bank;
}

void BuildBankZombie(GameObject& root) {
    BuildBankZombieBody(root);
    // It keeps to its bank: no group to follow, and it notices only who comes to the door.
    auto* ai = root.GetComponent<game::ZombieAI>();
    ai->moveInGroups = false;
    ai->detectionRange = 12.0f;
    ai->patrolRadius = 4.0f;
    auto* carrier = root.AddComponent<game::BankZombie>();
    carrier->zombieAI = ai;
    carrier->noteItemConfig = engine::Resources::Load<game::NoteItemConfig>("ItemConfigs/Special/Note");
    carrier->codeItemSpawnPoint = Empty(root, "Code Drop Point", {0.0f, 1.1f, 0.3f})->transform();
}

// The note lying about: the code written on its face, large enough to read standing over it.
void BuildNote(GameObject& root) {
    BuildWorldItemOfLook(root, "Note");
    auto* writing = WorldText(root, "Note Text", {0.0f, 0.02f, 0.0f}, 0.9f, "");
    writing->faceCamera = false;
    writing->color = {0.15f, 0.12f, 0.1f, 1.0f};
    // Lying on the paper, read from above.
    writing->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* note = root.AddComponent<game::NoteWorldItemObject>();
    note->worldItemObject = root.GetComponent<game::WorldItemObject>();
    note->noteText = writing;
}

// The nearest of `items` to the player (the first one when there is no player).
template <class T> T* NearestToPlayer(const std::vector<T*>& items) {
    game::Player* player = game::Player::Instance();
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (T* item : items) {
        const float distance =
            player ? glm::length(item->transform()->position() - player->transform()->position()) : 0.0f;
        if (!best || distance < bestDistance) {
            best = item;
            bestDistance = distance;
        }
    }
    return best;
}

game::HouseThatCanBeBank* NearestBank() {
    std::vector<game::HouseThatCanBeBank*> banks;
    for (game::HouseThatCanBeBank* lot : engine::FindObjectsOfType<game::HouseThatCanBeBank>())
        if (lot->IsBank()) banks.push_back(lot);
    return NearestToPlayer(banks);
}

} // namespace

void RegisterBankTemplates() {
    engine::Templates::Register("Village.Bank", BuildBank);
    engine::Templates::Register(kBankLotTemplate, BuildBankLot);
    engine::Templates::Register("Zombie.Bank", BuildBankZombie);
    engine::Templates::Register("NoteWorldItem", BuildNote);
}

void RegisterBankScriptCommands() {
    RegisterScriptCommand("bank.goto", [](const std::vector<std::string>&, std::string& report) {
        game::Player* player = game::Player::Instance();
        game::HouseThatCanBeBank* lot = NearestBank();
        if (!player || !lot) {
            report = player ? "no bank laid" : "no player";
            return false;
        }
        engine::Transform* bank = lot->bankObject.Get()->transform();
        const glm::vec3 at = bank->TransformPoint({kDialAt.x - 0.3f, 0.05f, kDialAt.z + 1.5f});
        auto* body = player->GetComponent<engine::Rigidbody>();
        if (body) {
            body->SetPosition(at);
            body->SetVelocity(glm::vec3(0.0f));
        } else {
            player->transform()->SetPosition(at);
        }
        report = "bank.goto: " + FormatScriptNumber(at.x) + " " + FormatScriptNumber(at.y) + " " +
                 FormatScriptNumber(at.z);
        return true;
    });
    RegisterScriptCommand("bank.kill", [](const std::vector<std::string>&, std::string& report) {
        std::vector<game::BankZombie*> living;
        for (game::BankZombie* zombie : engine::FindObjectsOfType<game::BankZombie>())
            if (game::ZombieAI* ai = zombie->zombieAI.Get(); ai && !ai->IsDead()) living.push_back(zombie);
        game::BankZombie* zombie = NearestToPlayer(living);
        game::EnemyHealth* health = zombie ? zombie->zombieAI.Get()->enemyHealth.Get() : nullptr;
        if (!health) {
            report = "no living bank zombie";
            return false;
        }
        game::DamageHandler::ApplyDamage(health, {1e6f, game::DamageType::Ranged, false});
        report = std::string("bank.kill: ") + (zombie->zombieAI.Get()->IsDead() ? "dead" : "alive");
        return true;
    });
    RegisterScriptCommand("bank.dial", [](const std::vector<std::string>& args, std::string& report) {
        game::SafeDoorKeywordTyper* typer = NearestToPlayer(engine::FindObjectsOfType<game::SafeDoorKeywordTyper>());
        engine::Transform* dial = typer ? typer->spinningObject.Get() : nullptr;
        game::GrabbableObject* grab = typer ? typer->spinningGrabbable.Get() : nullptr;
        if (!dial || !grab || args.empty()) {
            report = args.empty() ? "which digits?" : "no dial";
            return false;
        }
        const float sector = 360.0f / static_cast<float>(typer->sectionsCount);
        for (const std::string& arg : args) {
            const std::optional<double> digit = ParseScriptNumber(arg);
            if (!digit || *digit < 0 || *digit >= typer->sectionsCount) {
                report = "'" + arg + "' is no sector of the dial";
                return false;
            }
            // Turned to the middle of the sector (past the offset), then let go as the hands do.
            const float angle = (static_cast<float>(*digit) + 0.5f) * sector - typer->rotationOffset;
            dial->SetLocalEulerAngles({0.0f, 0.0f, angle});
            grab->OnGrab();
            grab->Release();
        }
        game::KeywordLock* lock = typer->keywordLock.Get();
        report = "bank.dial: typed " + (lock ? lock->GetTypedString() : std::string("?"));
        return true;
    });
    RegisterScriptValue("notes", [](const std::string&, std::string&) -> std::optional<double> {
        return static_cast<double>(engine::FindObjectsOfType<game::NoteWorldItemObject>().size());
    });
    RegisterScriptReport("note", [](const std::string&, std::string&) -> std::optional<std::string> {
        game::NoteWorldItemObject* note = NearestToPlayer(engine::FindObjectsOfType<game::NoteWorldItemObject>());
        return note ? note->NoteText() : std::string("none");
    });
    RegisterScriptReport("typed", [](const std::string&, std::string& why) -> std::optional<std::string> {
        game::KeywordLock* lock = NearestToPlayer(engine::FindObjectsOfType<game::KeywordLock>());
        if (!lock) why = "no lock";
        if (!lock) return std::nullopt;
        return lock->GetTypedString();
    });
    RegisterScriptState("vault-open", [](const std::string&, std::string& why) -> std::optional<bool> {
        VaultOpenings* vault = NearestToPlayer(engine::FindObjectsOfType<VaultOpenings>());
        game::InteractiveDoor* door = vault ? vault->door.Get() : nullptr;
        if (!door) why = "no vault";
        if (!door) return std::nullopt;
        return door->IsOpen();
    });
    RegisterScriptValue("vault-openings", [](const std::string&, std::string& why) -> std::optional<double> {
        VaultOpenings* vault = NearestToPlayer(engine::FindObjectsOfType<VaultOpenings>());
        if (!vault) why = "no vault";
        if (!vault) return std::nullopt;
        return static_cast<double>(vault->openings);
    });
}

} // namespace content
