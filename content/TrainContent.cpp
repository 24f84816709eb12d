#include "content/TrainContent.h"
#include "content/WeaponsContent.h"

#include "content/Build.h"
#include "game/interaction/GrabbableObject.h"
#include "game/interaction/Lever.h"
#include "game/interaction/TrainBag.h"
#include "game/presentation/SoundPresetBase.h"
#include "game/presentation/SoundsPlayer.h"
#include "game/world/LevelGenerator.h"
#include "game/world/Chair.h"
#include "game/world/Coal.h"
#include "game/world/GoldBar.h"
#include "game/world/Wheel.h"
#include "game/services/AnalyticsManager.h"
#include "game/journey/CabinControlPanel.h"
#include "game/journey/FireboxTrigger.h"
#include "game/journey/FuelTank.h"
#include "game/journey/Fuelmeter.h"
#include "game/journey/Locomotive.h"
#include "game/journey/LocomotiveDistanceAnalytics.h"
#include "game/journey/PlayerSitInTrainAnalytics.h"
#include "game/journey/Seat.h"
#include "game/journey/ShowWhenLocomotiveIsControlled.h"
#include "game/journey/Speedometer.h"
#include "game/journey/TrainAndPlayerTeleporter.h"
#include "game/journey/TrainSectionsTrigger.h"
#include "game/journey/TrainSteamParticles.h"
#include "game/journey/TrainTrigger.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

#include "content/ScriptCommands.h"
#include "content/SoundContent.h"
#include "content/WorldObjectsContent.h"

#include <glm/geometric.hpp>
#include <optional>
#include <string>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::LayerMask;
using engine::PrimitiveType;

// ---- Palette ----
const Color kBoilerBlack{0.12f, 0.12f, 0.13f};
const Color kBodyGreen{0.16f, 0.3f, 0.2f};
const Color kCabRed{0.45f, 0.12f, 0.1f};
const Color kWheelRed{0.55f, 0.1f, 0.08f};
const Color kBrass{0.78f, 0.62f, 0.28f};
const Color kDial{0.92f, 0.9f, 0.82f};
const Color kSteel{0.45f, 0.46f, 0.48f};
const Color kSleeperBrown{0.3f, 0.22f, 0.15f};
const Color kBallast{0.42f, 0.4f, 0.37f};
// Far above 1: the renderer has no glowing surfaces, so a lamp bright enough that the night's
// dim ambient light alone shows it burning.
const Color kLampGlow{8.0f, 5.2f, 1.8f};

// ---- Locomotive ----

// Local space: +Z is forward, y 0 is the rail top, the deck's top is at 0.8. From the front: a
// boiler with chimney and dome, the cabin (backhead with firebox, gauges and texts, driver's
// stand on the right), then a flat rear platform where loot is welded.
constexpr float kDeckTop = 0.8f;

constexpr float kTankCapacity = 200.0f;
constexpr float kStartFuel = 120.0f;
// The coal bunker at the back of the rear platform: where it stands on the deck, and the floor
// inside its walls (x by z).
constexpr glm::vec3 kBunkerCentre{0.0f, kDeckTop, -5.75f};
constexpr glm::vec2 kBunkerInside{1.9f, 1.3f};

// Painted on the backhead, read by the driver looking forward: it lies flat on the wall, so the
// wall hides it from the front and from outside the cabin.
engine::TextMeshPro* CabinText(GameObject& parent, const char* name, glm::vec3 position, float fontSize,
                               const char* initial) {
    engine::TextMeshPro* text = WorldText(parent, name, position, fontSize, initial);
    text->faceCamera = false;
    return text;
}

// A round dial on the backhead, facing the driver, with a needle turning in the dial's plane.
// The gauge writes the needle's whole local rotation, so the needle sits under a mount whose
// local up is the dial's normal: the needle turns about its own local vertical axis.
engine::Transform* Dial(GameObject& cab, const char* name, glm::vec3 position) {
    Part(cab, name, PrimitiveType::Cylinder, position, {0.34f, 0.015f, 0.34f}, kDial, false,
         {90.0f, 0.0f, 0.0f});
    GameObject* mount = Empty(cab, (std::string(name) + " Mount").c_str(),
                              position + glm::vec3(0.0f, 0.0f, -0.03f), {-90.0f, 0.0f, 0.0f});
    GameObject* needle = Empty(*mount, "Needle", glm::vec3(0.0f));
    Part(*needle, "Pointer", PrimitiveType::Cube, {0.0f, 0.0f, 0.07f}, {0.015f, 0.01f, 0.14f}, kBoilerBlack,
         false);
    return needle->transform();
}

// A surface without friction, shared by every locomotive.
engine::PhysicsMaterial* SmoothSteel() {
    static engine::Ref<engine::PhysicsMaterial> material;
    if (!material) {
        auto* m = engine::AssetDatabase::Create<engine::PhysicsMaterial>("Physics/SmoothSteel");
        m->dynamicFriction = 0.0f;
        m->staticFriction = 0.0f;
        m->frictionCombine = engine::PhysicsMaterialCombine::Minimum;
        material.Reset(m);
    }
    return material.Get();
}

// The whistle lever on the backhead, left of the firebox: pulled down it blows the whistle,
// pushed back up it clanks home. E flips it.
void AddWhistleLever(GameObject& cab) {
    GameObject* base = Empty(cab, "Whistle Lever", {-0.85f, kDeckTop + 0.95f, -0.06f});
    base->SetLayer(cab.layer());
    // A trigger: the view ray finds it, but nothing carried past it to the firebox catches on it.
    auto* reach = base->AddComponent<engine::BoxCollider>();
    reach->SetSize({0.16f, 0.5f, 0.16f});
    reach->SetCenter({0.0f, 0.15f, 0.0f});
    reach->SetIsTrigger(true);
    Part(*base, "Lever Boss", PrimitiveType::Cylinder, glm::vec3(0.0f), {0.08f, 0.03f, 0.08f}, kBrass, false,
         {90.0f, 0.0f, 0.0f});
    GameObject* handle = Empty(*base, "Lever Handle", glm::vec3(0.0f));
    Part(*handle, "Lever Arm", PrimitiveType::Cube, {0.0f, 0.16f, -0.02f}, {0.04f, 0.32f, 0.04f}, kBrass, false);
    Part(*handle, "Lever Grip", PrimitiveType::Sphere, {0.0f, 0.33f, -0.02f}, glm::vec3(0.06f), kBoilerBlack, false);
    auto* lever = base->AddComponent<game::Lever>();
    lever->interactionType = game::InteractionType::SingleClick;
    lever->leverTransform = handle->transform();
    lever->stateOneAngle = {-20.0f, 0.0f, 0.0f};
    lever->stateTwoAngle = {70.0f, 0.0f, 0.0f};
    engine::AudioClip* whistle = Clip("Whistle", "sine", 740.0f, 700.0f, 1.1f, 0.3f, 0.35f);
    auto* clank = engine::Resources::Load<game::SoundPresetBase>("Sounds/Presets/Lever");
    engine::Ref<game::Lever> self(lever);
    lever->onInteraction.AddListener(lever, [self, whistle, clank] {
        game::Lever* l = self.Get();
        if (!l) return;
        const glm::vec3 at = l->transform()->position();
        if (l->MovementPercent() > 0.5f) {
            if (game::SoundsPlayer* player = game::SoundsPlayer::Instance()) player->PlaySound(whistle, at);
        } else if (clank) {
            game::SoundsPlayer::TryPlaySound(clank, at, nullptr, 0.0f);
        }
    });
}

// Shows a train bag's count as "COAL n/N", green while every expected lump is in.
class TrainBagCountText : public engine::Behaviour {
public:
    TrainBagCountText() { SetFramePhases(0); }
    engine::Ref<game::TrainBag> bag;
    engine::Ref<engine::TextMeshPro> text;
    std::string label = "COAL";

    void Awake() override {
        game::TrainBag* b = bag.Get();
        if (!b) return;
        b->OnDetectedBodiesCountChangedToEvent.AddListener(this, &TrainBagCountText::Show);
        Show(b->DetectedCount());
    }
    void Show(int count) {
        game::TrainBag* b = bag.Get();
        engine::TextMeshPro* t = text.Get();
        if (!b || !t) return;
        t->SetText(label + " " + std::to_string(count) + "/" + std::to_string(b->expectedBodiesInside.size()));
        t->color = b->IsFilled() ? Color{0.55f, 0.95f, 0.5f, 1.0f} : Color{1.0f, 0.75f, 0.3f, 1.0f};
    }
};

// The coal bunker as a train bag: it counts the stock of lumps laid in it (BuildJourney names
// them) and shows the count on the bunker's front end.
void AddCoalBag(GameObject& bunker) {
    GameObject* volume = Empty(bunker, "Coal Bag", {0.0f, 0.3f, 0.0f});
    Volume(*volume, {kBunkerInside.x, 0.6f, kBunkerInside.y});
    auto* bag = volume->AddComponent<game::TrainBag>();
    auto* shown = volume->AddComponent<TrainBagCountText>();
    shown->bag = bag;
    engine::TextMeshPro* text = WorldText(bunker, "Coal Count", {0.0f, 0.45f, kBunkerInside.y * 0.5f + 0.1f}, 1.6f, "");
    text->faceCamera = false;
    text->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    shown->text = text;
}

void BuildLocomotive(GameObject& root) {
    root.name = "Locomotive";
    root.SetLayer(Layer("Train"));

    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(60000.0f);
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);

    auto* locomotive = root.AddComponent<game::Locomotive>();
    locomotive->rb = body;
    // C for "cab": E takes and interacts, F welds.
    locomotive->stopControlKeyCode = engine::KeyCode::C;
    locomotive->artificialMovementSpeed = 20.0f;
    // Fuel for a first run: the tank starts with 120 of 200 (a metre a unit), and the bunker on
    // the rear platform holds six lumps of 40 more, so the stock on board drives about 360 m;
    // coal by the line keeps it going. Two lumps fit in the tank at the start.
    auto* tank = root.AddComponent<game::FuelTank>();
    tank->fuelMax = kTankCapacity;
    tank->fuel = kStartFuel;
    locomotive->fuelTank = tank;

    // Frame, deck and running gear. What loot can be held against is solid (on "Train", so it
    // takes welds); the running gear under the deck is looks.
    // The wheels stand on the rails (gauge 1.44 m) under the deck with a hand's breadth to spare,
    // so none of them shows through the floor; two frame beams carry the deck on the axles.
    constexpr float kDeckThickness = 0.3f;
    constexpr float kWheelRadius = 0.24f;
    static_assert(2.0f * kWheelRadius < kDeckTop - kDeckThickness, "wheels clear the deck");
    Part(root, "Deck", PrimitiveType::Cube, {0.0f, kDeckTop - kDeckThickness * 0.5f, -0.5f},
         {3.0f, kDeckThickness, 12.0f}, kBodyGreen, true);
    Part(root, "Buffer Beam", PrimitiveType::Cube, {0.0f, 0.55f, 5.6f}, {3.0f, 0.35f, 0.2f}, kWheelRed, true);
    for (float x : {-0.5f, 0.5f})
        Part(root, "Frame", PrimitiveType::Cube, {x, kWheelRadius + 0.07f, -0.5f}, {0.08f, 0.38f, 11.0f},
             kBoilerBlack, false);
    for (float z : {-5.0f, -2.4f, 1.2f, 3.6f}) {
        for (float x : {-0.72f, 0.72f})
            Part(root, "Road Wheel", PrimitiveType::Cylinder, {x, kWheelRadius, z},
                 {2.0f * kWheelRadius, 0.05f, 2.0f * kWheelRadius}, kWheelRed, false, {0.0f, 0.0f, 90.0f});
        Part(root, "Axle", PrimitiveType::Cylinder, {0.0f, kWheelRadius, z}, {0.08f, 0.72f, 0.08f}, kSteel, false,
             {0.0f, 0.0f, 90.0f});
    }
    // Between the deck and the rails, an unseen wall along the train's sides and ends: loot held
    // low against the side meets the train there instead of slipping under the deck, out of
    // sight and out of reach.
    GameObject* underframe = Empty(root, "Underframe", {0.0f, 0.2f, -0.5f});
    underframe->SetLayer(root.layer());
    underframe->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 0.6f, 12.0f});
    Part(root, "Step Left", PrimitiveType::Cube, {-1.65f, 0.3f, -2.6f}, {0.4f, 0.08f, 0.7f}, kSteel, true);
    Part(root, "Step Right", PrimitiveType::Cube, {1.65f, 0.3f, -2.6f}, {0.4f, 0.08f, 0.7f}, kSteel, true);

    // Boiler, smokebox, chimney and dome.
    Part(root, "Boiler", PrimitiveType::Cylinder, {0.0f, 1.75f, 2.7f}, {1.6f, 2.5f, 1.6f}, kBoilerBlack, true,
         {90.0f, 0.0f, 0.0f});
    Part(root, "Smokebox Door", PrimitiveType::Cylinder, {0.0f, 1.75f, 5.23f}, {1.3f, 0.03f, 1.3f}, kSteel,
         true, {90.0f, 0.0f, 0.0f});
    Part(root, "Chimney", PrimitiveType::Cylinder, {0.0f, 3.0f, 4.5f}, {0.5f, 0.5f, 0.5f}, kBoilerBlack,
         true);
    Part(root, "Dome", PrimitiveType::Sphere, {0.0f, 2.55f, 2.4f}, {0.7f, 0.7f, 0.7f}, kBrass, true);
    Part(root, "Headlamp", PrimitiveType::Cube, {0.0f, 2.75f, 5.2f}, {0.3f, 0.3f, 0.2f}, kBrass, true);
    // The lamps lit at night: the clock shows them while it is dark (content/ClockContent.cpp).
    Part(root, kHeadlampLit, PrimitiveType::Sphere, {0.0f, 2.75f, 5.31f}, {0.28f, 0.28f, 0.06f}, kLampGlow, false)
        ->SetActive(false);

    // Steam from the chimney, rising (the emitter's forward points up), thicker with speed.
    GameObject* steamObject = Empty(root, "Chimney Steam", {0.0f, 3.55f, 4.5f}, {-90.0f, 0.0f, 0.0f});
    auto* steam = steamObject->AddComponent<engine::ParticleSystem>();
    steam->main.playOnAwake = false;
    steam->main.startLifetime = 2.5f;
    steam->main.startSpeed = 2.5f;
    steam->main.startSize = 0.45f;
    steam->main.endSizeMultiplier = 4.0f;
    steam->main.startColor = {0.92f, 0.92f, 0.95f, 0.75f};
    steam->main.endColor = {0.85f, 0.86f, 0.9f, 0.0f};
    steam->main.maxParticles = 300;
    steam->shape.angle = 12.0f;
    steam->shape.radius = 0.18f;
    auto* steamControl = steamObject->AddComponent<game::TrainSteamParticles>();
    steamControl->trainBody = body;
    steamControl->steamParticleSystem = steam;
    steamControl->minSpeedForParticles = 0.2f;
    steamControl->speedForMaxParticles = 10.0f;
    steamControl->particlesEmissionAtMinSpeed = 4.0f;
    steamControl->particlesEmissionAtMaxSpeed = 40.0f;

    // Cabin: backhead wall with a window either side of the boiler, roof on four posts, low side
    // walls; open at the back and at the rear of both sides, where the steps are. The windows
    // stand at the seated driver's eye (kDeckTop + 1.62), who looks past the boiler's right side
    // down the line, with the gauges on the wall below.
    GameObject* cab = Empty(root, "Cabin", glm::vec3(0.0f));
    cab->SetLayer(root.layer());
    constexpr float kWindowBottom = 1.3f, kWindowTop = 2.05f, kWindowInner = 0.8f, kWindowOuter = 1.38f;
    constexpr float kWindowHeight = kWindowTop - kWindowBottom;
    auto backhead = [&](const char* name, float x, float y, float width, float height) {
        Part(*cab, name, PrimitiveType::Cube, {x, kDeckTop + y, 0.08f}, {width, height, 0.16f}, kCabRed,
             true);
    };
    backhead("Backhead", 0.0f, kWindowBottom * 0.5f, 3.0f, kWindowBottom);
    backhead("Backhead Top", 0.0f, (kWindowTop + 2.4f) * 0.5f, 3.0f, 2.4f - kWindowTop);
    backhead("Backhead Middle", 0.0f, kWindowBottom + kWindowHeight * 0.5f, 2.0f * kWindowInner,
             kWindowHeight);
    for (float side : {-1.0f, 1.0f})
        backhead("Backhead Edge", side * (kWindowOuter + 1.5f) * 0.5f, kWindowBottom + kWindowHeight * 0.5f,
                 1.5f - kWindowOuter, kWindowHeight);
    Part(*cab, "Roof", PrimitiveType::Cube, {0.0f, kDeckTop + 2.46f, -1.6f}, {3.3f, 0.12f, 3.6f}, kCabRed,
         true);
    Part(*cab, kCabLampLit, PrimitiveType::Sphere, {0.0f, kDeckTop + 2.3f, -1.2f}, {0.18f, 0.18f, 0.18f},
         kLampGlow, false)
        ->SetActive(false);
    for (float x : {-1.45f, 1.45f})
        for (float z : {-3.15f, 0.0f})
            Part(*cab, "Post", PrimitiveType::Cube, {x, kDeckTop + 1.2f, z}, {0.12f, 2.4f, 0.12f}, kCabRed,
                 true);
    Part(*cab, "Side Left", PrimitiveType::Cube, {-1.45f, kDeckTop + 0.55f, -1.0f}, {0.1f, 1.1f, 2.0f},
         kCabRed, true);
    Part(*cab, "Side Right", PrimitiveType::Cube, {1.45f, kDeckTop + 0.55f, -1.0f}, {0.1f, 1.1f, 2.0f},
         kCabRed, true);

    // Firebox: the glowing door on the backhead and, in front of it, the mouth that takes fuel.
    Part(*cab, "Firebox Door", PrimitiveType::Cube, {0.0f, kDeckTop + 0.55f, -0.01f}, {0.8f, 0.55f, 0.02f},
         {0.95f, 0.45f, 0.1f}, false);
    GameObject* mouth = Empty(*cab, "Firebox", {0.0f, kDeckTop + 0.55f, -0.32f});
    Volume(*mouth, {0.9f, 0.7f, 0.5f});
    auto* firebox = mouth->AddComponent<game::FireboxTrigger>();
    firebox->fuelTank = tank;
    auto* roar = mouth->AddComponent<engine::AudioSource>();
    roar->playOnAwake = false;
    roar->clip = Clip("Firebox Roar", "noise", 200.0f, 0.0f, 0.9f, 0.5f, 0.6f);
    roar->spatialBlend = 1.0f;
    roar->minDistance = 2.0f;
    roar->maxDistance = 30.0f;
    roar->outputAudioMixerGroup = EffectsGroup();
    firebox->audioSource = roar;

    // Gauges and texts on the backhead, read from the driver's seat: the dials under the
    // driver's window.
    auto* fuelGauge = cab->AddComponent<game::Fuelmeter>();
    fuelGauge->arrow = Dial(*cab, "Fuel Gauge", {0.45f, kDeckTop + 1.0f, -0.02f});
    fuelGauge->minAngle = -120.0f;
    fuelGauge->maxAngle = 120.0f;
    tank->fuelmeter = fuelGauge;
    auto* speedGauge = cab->AddComponent<game::Speedometer>();
    speedGauge->arrow = Dial(*cab, "Speedometer", {1.05f, kDeckTop + 1.0f, -0.02f});
    speedGauge->minAngle = -120.0f;
    speedGauge->maxAngle = 120.0f;
    // The speedometer reads up to the locomotive's top speed.
    locomotive->maxSpeed = locomotive->speed;

    CabinText(*cab, "Fuel Label", {0.45f, kDeckTop + 1.23f, -0.04f}, 0.7f, "FUEL");
    CabinText(*cab, "Speed Label", {1.05f, kDeckTop + 1.23f, -0.04f}, 0.7f, "SPEED");
    auto* panel = cab->AddComponent<game::CabinControlPanel>();
    // The clock sits close to the middle so the seated driver, off to one side, reads all of it.
    panel->timeText = CabinText(*cab, "Time Text", {-0.15f, kDeckTop + 1.85f, -0.04f}, 1.4f, "07:00");
    panel->distanceText = CabinText(*cab, "Distance Text", {0.5f, kDeckTop + 1.85f, -0.04f}, 1.4f, "0m");
    panel->locomotive = locomotive;
    panel->speedometer = speedGauge;

    // A reminder of the driving keys while the player holds the controls.
    GameObject* hintHolder = Empty(*cab, "Driving Hint", glm::vec3(0.0f));
    engine::TextMeshPro* hint =
        CabinText(*hintHolder, "Hint Text", {0.0f, kDeckTop + 2.15f, -0.04f}, 1.0f, "W: throttle   C: leave");
    hintHolder->AddComponent<game::ShowWhenLocomotiveIsControlled>()->target = hint->gameObject();

    // The driver's seat on the right, facing forward: a tall padded seat on a post, with a back
    // marked for the driver, the throttle by the right hand. Walking onto it takes the controls;
    // the player steps off to the left rear.
    constexpr glm::vec3 kSeat{1.0f, kDeckTop, -1.5f};
    const Color leather{0.36f, 0.2f, 0.12f};
    Part(*cab, "Seat Post", PrimitiveType::Cylinder, kSeat + glm::vec3(0.0f, 0.38f, 0.0f),
         {0.1f, 0.38f, 0.1f}, kSteel, false);
    Part(*cab, "Seat Foot", PrimitiveType::Cylinder, kSeat + glm::vec3(0.0f, 0.02f, 0.0f),
         {0.45f, 0.02f, 0.45f}, kSteel, false);
    Part(*cab, "Seat Cushion", PrimitiveType::Cube, kSeat + glm::vec3(0.0f, 0.8f, 0.0f), {0.55f, 0.12f, 0.5f},
         leather, false);
    Part(*cab, "Seat Back", PrimitiveType::Cube, kSeat + glm::vec3(0.0f, 1.15f, -0.27f), {0.55f, 0.6f, 0.08f},
         leather, false);
    CabinText(*cab, "Seat Sign", kSeat + glm::vec3(0.0f, 1.2f, -0.32f), 0.8f, "DRIVER");
    Part(*cab, "Throttle Lever", PrimitiveType::Cube, {1.3f, kDeckTop + 0.8f, -0.5f}, {0.05f, 0.4f, 0.05f},
         kBrass, false, {-25.0f, 0.0f, 0.0f});
    GameObject* seatObject = Empty(*cab, "Driver Seat", kSeat + glm::vec3(0.0f, 0.5f, 0.0f));
    Volume(*seatObject, {0.7f, 1.0f, 0.7f});
    auto* seat = seatObject->AddComponent<game::Seat>();
    seat->playerPoint = Empty(root, "Player Point", kSeat + glm::vec3(0.0f, 0.02f, 0.0f))->transform();
    seat->PlayerExitPoint = Empty(root, "Exit Point", {-0.7f, kDeckTop + 0.05f, -2.6f})->transform();
    seat->locomotive = locomotive;
    locomotive->seat = seat;
    AddWhistleLever(*cab);

    // Rear platform: low side boards keep welded loot in view from the cabin; at its back, the
    // coal bunker, an open box the stock of coal lies in (BuildJourney fills it), a few steps
    // from the firebox.
    Part(root, "Board Left", PrimitiveType::Cube, {-1.45f, kDeckTop + 0.15f, -4.9f}, {0.1f, 0.3f, 3.2f},
         kBodyGreen, true);
    Part(root, "Board Right", PrimitiveType::Cube, {1.45f, kDeckTop + 0.15f, -4.9f}, {0.1f, 0.3f, 3.2f},
         kBodyGreen, true);
    // Its walls are smooth, so a lump lifted out slides up over them instead of catching.
    GameObject* bunker = Empty(root, "Coal Bunker", kBunkerCentre);
    bunker->SetLayer(root.layer());
    constexpr float kWall = 0.06f, kHeight = 0.3f;
    const glm::vec2 inner = kBunkerInside;
    auto wall = [&](const char* name, glm::vec3 at, glm::vec3 size) {
        Part(*bunker, name, PrimitiveType::Cube, at, size, kSteel, true)
            ->GetComponent<engine::BoxCollider>()
            ->SetMaterial(SmoothSteel());
    };
    for (float x : {-1.0f, 1.0f})
        wall("Bunker Side", {x * (inner.x + kWall) * 0.5f, kHeight * 0.5f, 0.0f},
             {kWall, kHeight, inner.y + 2.0f * kWall});
    for (float z : {-1.0f, 1.0f})
        wall("Bunker End", {0.0f, kHeight * 0.5f, z * (inner.y + kWall) * 0.5f}, {inner.x, kHeight, kWall});
    AddCoalBag(*bunker);

    // The guns on the rear platform, in front of the bunker.
    AddTrainTurrets(root, kDeckTop);

    // Engine sound, louder with power.
    GameObject* soundObject = Empty(root, "Engine Sound", {0.0f, 1.8f, 3.0f});
    auto* loop = soundObject->AddComponent<engine::AudioSource>();
    loop->clip = Clip("Engine Chuff", "noise", 120.0f, 0.0f, 0.5f, 0.35f, 0.3f);
    loop->loop = true;
    loop->playOnAwake = true;
    loop->volume = 0.0f;
    loop->spatialBlend = 1.0f;
    loop->minDistance = 4.0f;
    loop->maxDistance = 80.0f;
    loop->outputAudioMixerGroup = EffectsGroup();
    locomotive->trainLoopAudio = loop;

    // Volumes: the whole train (the player standing on it moves with it) and the collider the
    // level generator's sections react to.
    GameObject* trainVolume = Empty(root, "Train Volume", {0.0f, 2.0f, -0.5f});
    Volume(*trainVolume, {3.4f, 3.6f, 12.4f});
    trainVolume->AddComponent<game::TrainTrigger>()->trainRb = body;
    GameObject* sections = Empty(root, "Sections Trigger", {0.0f, 1.5f, -0.5f});
    Volume(*sections, {3.0f, 3.0f, 12.0f});
    sections->AddComponent<game::TrainSectionsTrigger>();

    root.AddComponent<game::TrainAndPlayerTeleporter>();
    GameObject* analytics = Empty(root, "Analytics", glm::vec3(0.0f));
    analytics->AddComponent<game::LocomotiveDistanceAnalytics>()->locomotive = locomotive;
    analytics->AddComponent<game::PlayerSitInTrainAnalytics>()->seat = seat;
}

// ---- Loot ----

// A loose object with a body, its colliders on the root (so contacts and the view ray land on
// the grabbable itself) and the restore values of its weld matching the body it starts with.
template <class T> T* Loot(GameObject& root, const char* name, float mass) {
    T* loot = LooseObject<T>(root, name, mass);
    root.GetComponent<engine::Rigidbody>()->SetCollisionDetectionMode(
        engine::CollisionDetectionMode::ContinuousDynamic);
    HighlightedLoot(root, name);
    return loot;
}

void BuildGoldBar(GameObject& root) {
    Loot<game::GoldBar>(root, "GoldBar", 12.0f);
    root.AddComponent<engine::BoxCollider>()->SetSize({0.26f, 0.09f, 0.12f});
    Part(root, "Bar", PrimitiveType::Cube, glm::vec3(0.0f), {0.26f, 0.09f, 0.12f}, {0.95f, 0.76f, 0.2f},
         false);
}

void BuildCoal(GameObject& root) {
    // Forty metres a lump: a handful drives a few hundred metres.
    Loot<game::Coal>(root, "Coal", 4.0f)->fuelValue = 40.0f;
    root.AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.22f, 0.26f});
    Part(root, "Lump", PrimitiveType::Cube, glm::vec3(0.0f), {0.3f, 0.22f, 0.26f}, {0.08f, 0.08f, 0.09f},
         false, {8.0f, 20.0f, 5.0f});
}

// Two colliders, seat and back, both on the chair's own object.
void BuildChair(GameObject& root) {
    Loot<game::Chair>(root, "Chair", 7.0f);
    auto* seatBox = root.AddComponent<engine::BoxCollider>();
    seatBox->SetCenter({0.0f, 0.0f, 0.0f});
    seatBox->SetSize({0.45f, 0.5f, 0.45f});
    auto* back = root.AddComponent<engine::BoxCollider>();
    back->SetCenter({0.0f, 0.5f, -0.2f});
    back->SetSize({0.45f, 0.5f, 0.06f});
    const Color wood{0.5f, 0.32f, 0.18f};
    Part(root, "Seat", PrimitiveType::Cube, {0.0f, 0.22f, 0.0f}, {0.45f, 0.05f, 0.45f}, wood, false);
    Part(root, "Back", PrimitiveType::Cube, {0.0f, 0.5f, -0.2f}, {0.45f, 0.5f, 0.05f}, wood, false);
    for (float x : {-0.19f, 0.19f})
        for (float z : {-0.19f, 0.19f})
            Part(root, "Leg", PrimitiveType::Cube, {x, -0.03f, z}, {0.04f, 0.45f, 0.04f}, wood, false);
}

// Lying flat, so it stays where it was put.
void BuildWheel(GameObject& root) {
    Loot<game::Wheel>(root, "Wheel", 18.0f);
    root.AddComponent<engine::BoxCollider>()->SetSize({0.9f, 0.12f, 0.9f});
    Part(root, "Rim", PrimitiveType::Cylinder, glm::vec3(0.0f), {0.9f, 0.06f, 0.9f}, {0.42f, 0.28f, 0.16f},
         false);
    Part(root, "Hub", PrimitiveType::Cylinder, glm::vec3(0.0f), {0.2f, 0.09f, 0.2f}, kSteel, false);
}

// ---- Scene pieces ----

// Two rails along +Z on a ballast bed, with sleepers near the start.
void BuildTrack(glm::vec3 start) {
    GameObject* track = GameObject::Create("Track");
    track->transform()->SetPosition({start.x, 0.0f, 0.0f});
    constexpr float kLength = 2000.0f;
    constexpr float kFrom = -40.0f;
    const float railTop = start.y;
    const float centreZ = kFrom + kLength * 0.5f;
    // Ground, ballast top and sleeper tops lie centimetres apart, never in one plane, so the
    // depth buffer tells them apart far down the line.
    Part(*track, "Ballast", PrimitiveType::Cube, {0.0f, railTop - 0.13f, centreZ}, {2.8f, 0.08f, kLength},
         kBallast, false);
    for (float x : {-0.72f, 0.72f})
        Part(*track, "Rail", PrimitiveType::Cube, {x, railTop - 0.06f, centreZ}, {0.08f, 0.12f, kLength},
             kSteel, false);
    for (float z = kFrom; z < 200.0f; z += 0.8f)
        Part(*track, "Sleeper", PrimitiveType::Cube, {0.0f, railTop - 0.07f, z}, {2.4f, 0.06f, 0.25f},
             kSleeperBrown, false);
}

} // namespace

void RegisterTrainTemplates() {
    engine::Templates::Register("Locomotive", BuildLocomotive);
    engine::Templates::Register("GoldBar", BuildGoldBar);
    engine::Templates::Register("Coal", BuildCoal);
    engine::Templates::Register("Chair", BuildChair);
    engine::Templates::Register("Wheel", BuildWheel);
}

void RegisterTrainScriptCommands() {
    auto train = [](std::string& why) {
        game::Locomotive* locomotive = game::Locomotive::Instance();
        if (!locomotive) why = "there is no locomotive";
        return locomotive;
    };
    RegisterScriptValue("distance", [train](const std::string&, std::string& why) -> std::optional<double> {
        game::Locomotive* locomotive = train(why);
        if (!locomotive) return std::nullopt;
        return locomotive->GetCurrentDistance();
    });
    RegisterScriptValue("speed", [train](const std::string&, std::string& why) -> std::optional<double> {
        game::Locomotive* locomotive = train(why);
        if (!locomotive || !locomotive->rb) {
            if (locomotive) why = "the locomotive has no body";
            return std::nullopt;
        }
        return glm::length(locomotive->rb->velocity());
    });
    RegisterScriptValue("fuel", [train](const std::string&, std::string& why) -> std::optional<double> {
        game::Locomotive* locomotive = train(why);
        if (!locomotive || !locomotive->FuelTank()) {
            if (locomotive) why = "the locomotive has no fuel tank";
            return std::nullopt;
        }
        return locomotive->FuelTank()->fuel;
    });
    RegisterScriptState("seated", [train](const std::string&, std::string& why) -> std::optional<bool> {
        game::Locomotive* locomotive = train(why);
        if (!locomotive) return std::nullopt;
        return locomotive->PlayerCanControl();
    });
    RegisterScriptReport(
        "train", [train](const std::string&, std::string& why) -> std::optional<std::string> {
            game::Locomotive* locomotive = train(why);
            if (!locomotive) return std::nullopt;
            const glm::vec3 p = locomotive->transform()->position();
            return FormatScriptNumber(p.x) + " " + FormatScriptNumber(p.y) + " " + FormatScriptNumber(p.z);
        });
    // Where an object is in the locomotive's own frame: what rides welded keeps this fixed.
    RegisterScriptReport(
        "aboard", [train](const std::string& name, std::string& why) -> std::optional<std::string> {
            game::Locomotive* locomotive = train(why);
            if (!locomotive) return std::nullopt;
            engine::GameObject* object = FindScriptObject(name);
            if (!object) {
                why = "there is no object named '" + name + "'";
                return std::nullopt;
            }
            const glm::vec3 p =
                locomotive->transform()->InverseTransformPoint(object->transform()->position());
            return FormatScriptNumber(p.x) + " " + FormatScriptNumber(p.y) + " " + FormatScriptNumber(p.z);
        });
}

game::Locomotive* BuildJourney() {
    engine::BuildScope scope;
    if (!game::AnalyticsManager::Instance())
        GameObject::Create("Analytics")->AddComponent<game::AnalyticsManager>();

    // Level generator: its sections carry the rails; the straight test track is only for scenes without it.
    if (!engine::FindObjectOfType<game::LevelGenerator>(true)) BuildTrack(kLocomotiveStart);
    auto* locomotive = engine::Templates::Instantiate<game::Locomotive>("Locomotive", kLocomotiveStart,
                                                                        engine::Quat::Identity());

    // Loot on the grass between the player's start and the train, all within a few steps: the
    // gold bar by the cabin, coal by the rear platform (lift it over the side boards, then carry
    // it through the back of the cabin to the firebox), a chair and a wheel further along.
    Place("GoldBar", {-2.2f, 0.6f, -1.0f}, 20.0f);
    Place("Coal", {-2.3f, 0.65f, -5.0f}, 10.0f);
    Place("Coal", {-2.7f, 0.65f, -5.5f}, 70.0f);
    Place("Coal", {-2.1f, 0.65f, -5.9f}, 130.0f);
    Place("Chair", {-2.4f, 0.8f, 3.4f}, 200.0f);
    Place("Wheel", {-2.3f, 0.6f, 5.6f}, 0.0f);

    // The stock on board: six lumps in the bunker, two rows of three.
    const glm::vec3 bunker = kLocomotiveStart + kBunkerCentre;
    game::TrainBag* bag = locomotive ? locomotive->GetComponentInChildren<game::TrainBag>() : nullptr;
    for (float dz : {-0.3f, 0.3f})
        for (float dx : {-0.55f, 0.0f, 0.55f})
            if (GameObject* lump = Place("Coal", bunker + glm::vec3(dx, 0.15f, dz), 40.0f * dx + 90.0f * dz); lump && bag)
                bag->expectedBodiesInside.emplace_back(lump->GetComponent<engine::Rigidbody>());
    // Coal by the line before the generated land begins, on the driver's side, where a stop
    // refills the bunker: about what the stretch burns.
    for (float z : {110.0f, 190.0f, 270.0f})
        for (float dz : {0.0f, 0.6f})
            Place("Coal", {-2.4f, 0.65f, z + dz}, 30.0f * dz + z);
    return locomotive;
}

} // namespace content
