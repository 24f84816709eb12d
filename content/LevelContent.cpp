#include "content/LevelContent.h"

#include "content/Build.h"
#include "content/BankContent.h"
#include "content/DoorContent.h"

#include "game/toolkit/FloatContainer.h"
#include "game/toolkit/IntContainer.h"
#include "game/world/BuildingStyle.h"
#include "game/world/DecorationPropsProbabilities.h"
#include "game/world/DecorationsSpawner.h"
#include "game/world/GameObjectsProbabilities.h"
#include "game/world/GameObjectsSpawner.h"
#include "game/world/House.h"
#include "game/world/HouseThatCanBeBank.h"
#include "game/world/ItemConfigsSpawner.h"
#include "game/world/ItemsProbabilities.h"
#include "game/world/LevelGenerator.h"
#include "game/world/LevelSection.h"
#include "game/world/LotLayout.h"
#include "game/world/NumberProbabilities.h"
#include "game/world/ObjectSpawner.h"
#include "game/world/SectionTrigger.h"
#include "game/world/SpawnArea.h"
#include "game/world/SpawnersActivator.h"
#include "game/world/TownDistanceUi.h"
#include "game/world/TownSpawner.h"
#include "game/world/VillageBankSpawner.h"
#include "game/world/WorldDecorationProp.h"
#include "game/world/ZombieSpawner.h"
#include "content/TrainContent.h"
// Economy
#include "content/EconomyContent.h"
#include "game/journey/Locomotive.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace content {

static_assert(kTrackX == kLocomotiveStart.x, "sections lay their rails under the locomotive");

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::TemplateRef;
using game::TransformRef;

// ---- Look ----

engine::Material* Mat(const char* name) {
    return engine::Resources::Load<engine::Material>(std::string("LevelGenerator/Materials/") + name);
}

template <class T> T* Table(std::string_view path) {
    return engine::Resources::Load<T>(std::string("LevelGenerator/").append(path));
}

// A shared material: one named under LevelGenerator/Materials/, or one already loaded.
struct Coat {
    Coat(const char* name) : material(Mat(name)) {}
    Coat(engine::Material* loaded) : material(loaded) {}
    engine::Material* material;
};

// A primitive with a shared material; `solid` gives it a collider the size of its mesh.
GameObject* Shape(GameObject& parent, const char* name, PrimitiveType mesh, glm::vec3 position,
                  glm::vec3 scale, Coat coat, bool solid, glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject* go = engine::CreatePrimitive(mesh, name, parent.transform());
    go->transform()->SetLocalPosition(position);
    if (euler != glm::vec3(0.0f)) go->transform()->SetLocalEulerAngles(euler);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(coat.material);
    if (solid) {
        if (mesh == PrimitiveType::Cylinder || mesh == PrimitiveType::Capsule) {
            auto* capsule = go->AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(0.5f);
            capsule->SetHeight(2.0f);
        } else if (mesh == PrimitiveType::Sphere) {
            go->AddComponent<engine::SphereCollider>();
        } else {
            go->AddComponent<engine::BoxCollider>();
        }
    }
    return go;
}

GameObject* Box(GameObject& parent, const char* name, glm::vec3 position, glm::vec3 size, Coat coat,
                bool solid, glm::vec3 euler = glm::vec3(0.0f)) {
    return Shape(parent, name, PrimitiveType::Cube, position, size, coat, solid, euler);
}

// x, y, z and a yaw in degrees.
std::vector<TransformRef> Points(GameObject& parent, const char* name,
                                 const std::vector<glm::vec4>& placements) {
    GameObject* holder = GameObject::Create(name, parent.transform());
    std::vector<TransformRef> points;
    for (const glm::vec4& p : placements)
        points.emplace_back(Empty(*holder, "Point", {p.x, p.y, p.z}, {0.0f, p.w, 0.0f})->transform());
    return points;
}

// The lots of a layout under LevelGenerator/Lots/, placed from `origin`. A layout that does not
// load (the loader names its file and field) gives no lots, and its spawner says it spawns nothing.
std::vector<TransformRef> Lots(GameObject& parent, const char* name, const char* layout,
                               glm::vec3 origin = glm::vec3(0.0f)) {
    std::vector<glm::vec4> placements;
    if (const auto* lots = Table<game::LotLayout>(std::string("Lots/") + layout))
        for (const game::Lot& lot : lots->lots)
            placements.push_back({origin + lot.position, lot.yaw});
    return Points(parent, name, placements);
}

// A decoration-blocking box around a footprint that every decoration spawner respects.
void Footprint(GameObject& root, glm::vec3 centre, glm::vec3 size) {
    GameObject* go = Empty(root, "Footprint", centre);
    auto* area = go->AddComponent<game::SpawnArea>();
    area->size = size;
    area->isAvoidArea = true;
    area->isDecorationGlobalAvoidArea = true;
}

// ---- Buildings ----

// The House component paints one renderer; this gives the other walls the same coat, right after
// (it follows the House on the root, so its enable step runs second).
class HouseWallsPaint : public engine::Behaviour {
public:
    HouseWallsPaint() { SetFramePhases(0); }
    engine::Ref<game::House> house;
    std::vector<engine::Ref<engine::MeshRenderer>> walls;

    void OnEnable() override {
        game::House* h = house.Get();
        engine::MeshRenderer* painted = h ? h->mesh.Get() : nullptr;
        if (!h || h->dontRepaintMesh || !painted || !painted->activeMaterial()) return;
        const engine::Color coat = painted->activeMaterial()->color;
        for (auto& wall : walls)
            if (engine::MeshRenderer* w = wall.Get()) w->material()->color = coat;
    }
};

// A building style under LevelGenerator/BuildingStyles/; none (with the loader's log line naming
// the file and field) when it does not load.
const game::BuildingStyle* Style(const char* name) {
    return Table<game::BuildingStyle>(std::string("BuildingStyles/") + name);
}

constexpr float kWall = 0.2f;

// A building whose front (with the door) faces local +Z, its floor at local y 0: walls you can
// walk into, windows, a gable roof (stepped gable ends under two slopes) or a flat roof behind a
// tall false front, and (when `furnished`) a dresser and loot inside that its own spawners lay at
// its first frame. Without a style it builds nothing.
void BuildBuilding(GameObject& root, const game::BuildingStyle* style, bool furnished = true) {
    if (!style) return;
    const game::BuildingStyle& s = *style;
    const float w = s.width, d = s.depth, h = s.wallHeight;
    std::vector<engine::Ref<engine::MeshRenderer>> walls;
    auto wall = [&](const char* name, glm::vec3 position, glm::vec3 size) {
        GameObject* go = Box(root, name, position, size, s.wall, true);
        walls.emplace_back(go->GetComponent<engine::MeshRenderer>());
        return go;
    };

    // Walls: the front one is split around the door, with a lintel above it.
    GameObject* front =
        wall("Front Wall Left", {-(w + s.doorWidth) * 0.25f, h * 0.5f, d * 0.5f - kWall * 0.5f},
             {(w - s.doorWidth) * 0.5f, h, kWall});
    wall("Front Wall Right", {(w + s.doorWidth) * 0.25f, h * 0.5f, d * 0.5f - kWall * 0.5f},
         {(w - s.doorWidth) * 0.5f, h, kWall});
    wall("Lintel", {0.0f, (h + s.doorHeight) * 0.5f, d * 0.5f - kWall * 0.5f},
         {s.doorWidth, h - s.doorHeight, kWall});
    wall("Back Wall", {0.0f, h * 0.5f, -d * 0.5f + kWall * 0.5f}, {w, h, kWall});
    wall("Left Wall", {-w * 0.5f + kWall * 0.5f, h * 0.5f, 0.0f}, {kWall, h, d - 2.0f * kWall});
    wall("Right Wall", {w * 0.5f - kWall * 0.5f, h * 0.5f, 0.0f}, {kWall, h, d - 2.0f * kWall});
    Box(root, "Floor", {0.0f, 0.02f, 0.0f}, {w - 2.0f * kWall, 0.04f, d - 2.0f * kWall}, "Floorboards",
        false);
    // The front door, shut until someone opens it; it swings away from them. Hung in the middle
    // of the wall's thickness, so neither of its faces shares a plane with the wall's.
    const glm::vec3 doorway{0.0f, 0.0f, d * 0.5f - kWall * 0.5f};
    if (s.doubleDoor) {
        DoubleDoor(root, doorway, s.doorWidth, s.doorHeight, Mat("Door"));
    } else {
        DoorLeaf leaf;
        leaf.size = {s.doorWidth - 0.04f, s.doorHeight - 0.02f, 0.06f};
        leaf.coat = Mat("Door");
        HingedDoor(root, "Door", doorway - glm::vec3(s.doorWidth * 0.5f - 0.02f, 0.0f, 0.0f), leaf);
    }

    // Windows on the front and both sides (and a second row on tall buildings).
    const float windowY = std::min(1.5f, h * 0.45f);
    std::vector<float> rows{windowY};
    if (h > 4.4f) rows.push_back(h - 1.3f);
    for (float y : rows) {
        for (float x : {-w * 0.3f, w * 0.3f})
            Box(root, "Window", {x, y, d * 0.5f + 0.01f}, {std::min(1.2f, w * 0.15f), 1.0f, 0.04f}, "Window",
                false);
        for (float x : {-w * 0.5f - 0.01f, w * 0.5f + 0.01f})
            Box(root, "Window", {x, y, 0.0f}, {0.04f, 1.0f, std::min(1.2f, d * 0.2f)}, "Window", false);
    }

    if (!s.HasFalseFront()) {
        // Two slopes at 45 degrees meeting over the middle; the ridge runs along X.
        const float half = d * 0.5f + 0.5f;
        const float slope = half * std::sqrt(2.0f);
        for (float side : {1.0f, -1.0f}) {
            Box(root, "Roof", {0.0f, h + d * 0.5f - half * 0.5f, side * half * 0.5f},
                {w + 0.8f, 0.16f, slope}, s.roofMaterial, false, {side * 45.0f, 0.0f, 0.0f});
        }
        // Gable ends: four steps each, their outer corners just under the slopes.
        constexpr int kSteps = 4;
        const float step = d * 0.5f / kSteps;
        for (int i = 0; i < kSteps; ++i) {
            const float span = d * (1.0f - static_cast<float>(i + 1) / kSteps);
            if (span <= 0.05f) break;
            for (float x : {-w * 0.5f + kWall * 0.5f, w * 0.5f - kWall * 0.5f}) {
                GameObject* g = Box(root, "Gable", {x, h + step * (static_cast<float>(i) + 0.5f), 0.0f},
                                    {kWall, step, span}, s.wall, false);
                walls.emplace_back(g->GetComponent<engine::MeshRenderer>());
            }
        }
        if (s.chimney)
            Box(root, "Chimney", {w * 0.3f, h + d * 0.5f, -d * 0.15f}, {0.6f, 1.6f, 0.6f}, "Stone", false);
    } else {
        Box(root, "Roof", {0.0f, h + 0.08f, 0.0f}, {w + 0.3f, 0.16f, d + 0.3f}, s.roofMaterial, false);
        GameObject* facade = Box(root, "False Front", {0.0f, h + 1.0f, d * 0.5f - kWall * 0.5f},
                                 {w + 0.4f, 2.0f, kWall}, s.wall, false);
        walls.emplace_back(facade->GetComponent<engine::MeshRenderer>());
        Box(root, "Sign", {0.0f, h + 0.9f, d * 0.5f + 0.02f}, {w * 0.6f, 0.9f, 0.05f}, "Trim", false);
        // A boardwalk and an awning along the front.
        Box(root, "Boardwalk", {0.0f, 0.1f, d * 0.5f + 1.2f}, {w, 0.2f, 2.4f}, "Timber", true);
        Box(root, "Awning", {0.0f, std::min(3.0f, h - 0.4f), d * 0.5f + 1.2f}, {w, 0.1f, 2.4f}, "Timber",
            false, {-8.0f, 0.0f, 0.0f});
        for (float x : {-w * 0.5f + 0.2f, w * 0.5f - 0.2f})
            Box(root, "Post", {x, std::min(3.0f, h - 0.4f) * 0.5f, d * 0.5f + 2.3f},
                {0.15f, std::min(3.0f, h - 0.4f), 0.15f}, "Timber", false);
    }

    auto* house = root.AddComponent<game::House>();
    house->mesh = front->GetComponent<engine::MeshRenderer>();
    house->dontRepaintMesh = !s.repaint;
    auto* paint = root.AddComponent<HouseWallsPaint>();
    paint->house = house;
    paint->walls = walls;

    if (furnished) {
        // Furniture: a dresser by the back wall; loot on the floor, items on the dresser.
        const glm::vec3 table{w * 0.2f, 0.0f, -d * 0.5f + 0.7f};
        Box(root, "Dresser", table + glm::vec3(0.0f, 0.4f, 0.0f), {1.4f, 0.8f, 0.6f}, "Timber", true);

        const float fx = w * 0.5f - 1.0f, fz = d * 0.5f - 1.2f;
        auto* loot = Empty(root, "Loot", glm::vec3(0.0f))->AddComponent<game::GameObjectsSpawner>();
        loot->spawnPoints = Points(root, "Loot Points",
                                   {{-fx, 0.5f, -fz + 0.3f, 20.0f},
                                    {-fx, 0.5f, 0.0f, 75.0f},
                                    {0.0f, 0.5f, -0.4f, 130.0f},
                                    {fx, 0.5f, 0.6f, 200.0f}});
        loot->numberOfItemsProbabilities = s.lootCounts;
        loot->itemsProbabilities = s.lootTable;
        loot->limitOnePointToOneItem = true;
        loot->setParent = true;
        loot->spawnParent = root.transform();

        auto* items = Empty(root, "Items", glm::vec3(0.0f))->AddComponent<game::ItemConfigsSpawner>();
        items->spawnPoints = Points(root, "Item Points",
                                    {{table.x - 0.4f, 0.9f, table.z, 0.0f},
                                     {table.x + 0.4f, 0.9f, table.z, 90.0f},
                                     {table.x, 0.9f, table.z + 0.2f, 45.0f}});
        items->numberOfItemsProbabilities = s.itemCounts;
        items->itemsProbabilities = s.itemTable;
        items->limitOnePointToOneItem = true;
        items->itemsParent = root.transform();

        // The loot is laid at the building's first frame, not in the frame that places it.
        auto* activator = root.AddComponent<game::SpawnersActivator>();
        activator->spawners = {loot, items};
        activator->spawnOnStart = true;
    }

    // Avoid areas do not turn with their building: a square as wide as its longer side (with
    // the boardwalk of a shop) fits it at any quarter turn.
    const float frontExtra = s.HasFalseFront() ? 2.4f : 0.0f;
    const float side = std::max(w, d + frontExtra) + 3.0f;
    Footprint(root, {0.0f, 0.0f, frontExtra * 0.5f}, {side, 20.0f, side});
    // Zombies walk around buildings, never over them.
    root.AddComponent<engine::NavMeshGeometry>()->walkable = false;
}

// ---- Decoration props ----

void Prop(GameObject& root) {
    root.AddComponent<game::WorldDecorationProp>();
}

void BuildPine(GameObject& root) {
    Prop(root);
    Shape(root, "Trunk", PrimitiveType::Cylinder, {0.0f, 1.5f, 0.0f}, {0.35f, 1.5f, 0.35f}, "Trunk", true);
    Shape(root, "Needles", PrimitiveType::Sphere, {0.0f, 3.2f, 0.0f}, {3.0f, 3.0f, 3.0f}, "PineNeedles",
          false);
    Shape(root, "Needles", PrimitiveType::Sphere, {0.0f, 5.4f, 0.0f}, {1.8f, 2.6f, 1.8f}, "PineNeedles",
          false);
}

void BuildOak(GameObject& root) {
    Prop(root);
    Shape(root, "Trunk", PrimitiveType::Cylinder, {0.0f, 1.6f, 0.0f}, {0.5f, 1.6f, 0.5f}, "Trunk", true);
    Shape(root, "Crown", PrimitiveType::Sphere, {0.3f, 4.5f, 0.2f}, {5.4f, 4.0f, 5.0f}, "OakLeaves", false);
}

void BuildBirch(GameObject& root) {
    Prop(root);
    Shape(root, "Trunk", PrimitiveType::Cylinder, {0.0f, 2.2f, 0.0f}, {0.25f, 2.2f, 0.25f}, "BirchBark",
          true);
    Shape(root, "Crown", PrimitiveType::Sphere, {0.0f, 5.0f, 0.0f}, {2.6f, 3.6f, 2.6f}, "BirchLeaves", false);
}

void BuildBush(GameObject& root) {
    Prop(root);
    Shape(root, "Bush", PrimitiveType::Sphere, {0.0f, 0.45f, 0.0f}, {2.2f, 1.1f, 1.7f}, "Bush", false);
}

void BuildRock(GameObject& root) {
    Prop(root);
    Shape(root, "Rock", PrimitiveType::Sphere, {0.0f, 0.3f, 0.0f}, {1.6f, 1.0f, 1.2f}, "Rock", true);
}

void BuildHayBale(GameObject& root) {
    Prop(root);
    Shape(root, "Bale", PrimitiveType::Cylinder, {0.0f, 0.6f, 0.0f}, {1.2f, 0.6f, 1.2f}, "Hay", true,
          {0.0f, 0.0f, 90.0f});
}

void BuildStump(GameObject& root) {
    Prop(root);
    Shape(root, "Stump", PrimitiveType::Cylinder, {0.0f, 0.25f, 0.0f}, {0.7f, 0.25f, 0.7f}, "Trunk", true);
}

// ---- Track ----

// The sleepers of a stretch of track, one every 1.2 m from z0 + 0.6 to z1, `from` the index-th.
// A sleeper's top is 5 cm above the ballast, never one plane with it, so the far track does not
// flicker between them.
int LaySleepers(GameObject& track, const Coat& coat, float z0, float z1, int from, int count) {
    const float y = kLocomotiveStart.y - 0.07f;
    int laid = 0;
    for (int i = from; laid < count; ++i, ++laid) {
        const float z = z0 + 0.6f + 1.2f * static_cast<float>(i);
        if (z >= z1) break;
        Box(track, "Sleeper", {0.0f, y, z}, {2.4f, 0.06f, 0.25f}, coat, false);
    }
    return laid;
}

// Lays a generated section's sleepers a stretch a frame from the frame after the section appears:
// some 250 boxes would otherwise all weigh on the frame that lays it, 600 m ahead of the train,
// where nobody sees them arrive.
class SleeperLayer : public engine::Behaviour {
public:
    SleeperLayer() { SetFramePhases(0); }
    float z0 = 0.0f, z1 = 0.0f;
    static constexpr int kPerFrame = 50;

    void Start() override { StartRoutine(Lay()); }

private:
    engine::Routine Lay() {
        const Coat coat("Sleeper");
        for (int from = 0;; from += kPerFrame) {
            if (LaySleepers(*gameObject(), coat, z0, z1, from, kPerFrame) < kPerFrame) break;
            co_await engine::WaitForNextFrame();
        }
    }
};

// Ballast, two rails and sleepers from z0 to z1 along x = kTrackX, the rail tops level with the
// locomotive's wheels; telegraph poles every 50 m beside it. Looks only: the train runs on its
// own kinematic body. A generated section's sleepers are laid over the frames after it
// (`sleepersLater`).
void BuildTrack(GameObject& root, float z0, float z1, bool sleepersLater = false) {
    GameObject* track = Empty(root, "Track", {kTrackX, 0.0f, 0.0f});
    const float railTop = kLocomotiveStart.y;
    const float mid = (z0 + z1) * 0.5f, length = z1 - z0;
    // A raised bed: the ballast's top 6 cm above the grass, under the sleepers.
    const float ballastTop = railTop - 0.09f, ballastBottom = kGroundTop - 0.01f;
    Box(*track, "Ballast", {0.0f, (ballastTop + ballastBottom) * 0.5f, mid},
        {2.8f, ballastTop - ballastBottom, length}, "Ballast", false);
    const Coat rail("Rail");
    for (float x : {-0.72f, 0.72f})
        Box(*track, "Rail", {x, railTop - 0.06f, mid}, {0.08f, 0.12f, length}, rail, false);
    if (sleepersLater) {
        auto* layer = track->AddComponent<SleeperLayer>();
        layer->z0 = z0;
        layer->z1 = z1;
    } else {
        LaySleepers(*track, Coat("Sleeper"), z0, z1, 0, 1 << 20);
    }
    const Coat pole("Pole");
    for (float z = z0 + 25.0f; z < z1; z += 50.0f) {
        Shape(*track, "Telegraph Pole", PrimitiveType::Cylinder, {-4.2f, kGroundTop + 3.5f, z},
              {0.22f, 3.5f, 0.22f}, pole, true);
        Box(*track, "Crossarm", {-4.2f, kGroundTop + 6.5f, z}, {1.4f, 0.1f, 0.1f}, pole, false);
    }
}

// The collider the train or the player enters to ask for the next section, across the land; it
// also fires once the locomotive is past it.
void BuildSectionTrigger(GameObject& root, float z, float thickness) {
    GameObject* go = Empty(root, "Section Trigger", {0.0f, kGroundTop + 10.0f, z});
    Volume(*go, {200.0f, 24.0f, thickness});
    go->AddComponent<game::SectionTrigger>()->triggerBasedOffLocomotiveZPosition = true;
}

// Turns a component on a few frames after its object is made: a new section asks for its
// navigation tiles apart from the frame that laid it and the one that adds its bodies.
class EnableAfterFrames : public engine::Behaviour {
public:
    EnableAfterFrames() { SetFramePhases(0); }
    std::vector<engine::Ref<engine::Component>> targets;
    int frames = 3;

    void Start() override { StartRoutine(Run()); }

private:
    engine::Routine Run() {
        for (int i = 0; i < frames; ++i)
            co_await engine::WaitForNextFrame();
        for (auto& target : targets)
            if (engine::Component* t = target.Get()) t->SetEnabled(true);
    }
};

// Zombies walk within 60 m of the track: the section's length in `pieces` regions, so that
// asking for their tiles can be spread over frames. On a child of its own, so a removed
// section's navigation goes with the rest of its scenery.
std::vector<engine::NavMeshSurface*> AddNavigation(GameObject& root, int pieces) {
    GameObject* holder = Empty(root, "Navigation", glm::vec3(0.0f));
    std::vector<engine::NavMeshSurface*> surfaces;
    const float length = kSectionLength / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        auto* surface = holder->AddComponent<engine::NavMeshSurface>();
        surface->center = {kTrackX, kGroundTop, length * (static_cast<float>(i) + 0.5f)};
        surface->size = {120.0f, 30.0f, length};
        surfaces.push_back(surface);
    }
    return surfaces;
}

// ---- Settlements ----

// Buildings drawn from a table onto lots, one building a lot and one a frame as the place
// appears, parented to the place so they go with it.
void BuildingLots(GameObject& root, const char* name, std::vector<TransformRef> lots, int skipPercent,
                  const char* table) {
    auto* spawner = Empty(root, name, glm::vec3(0.0f))->AddComponent<game::GameObjectsSpawner>();
    spawner->spawnPoints = std::move(lots);
    spawner->getNumberOfItemsFromSpawnPoints = true;
    spawner->limitOnePointToOneItem = true;
    spawner->skipItemSpawnProbability = skipPercent;
    spawner->itemsProbabilities = Table<game::GameObjectsProbabilities>(table);
    spawner->setParent = true;
    spawner->spawnParent = root.transform();
    spawner->optimizedSpawning = true;
    spawner->maxSpawnPerFrame = 1;
    auto* activator = root.AddComponent<game::SpawnersActivator>();
    activator->spawners = {spawner};
    activator->spawnOnStart = true;
}

// A halt by the track and a farming lane beside it: up to ten houses on their lots (spread over
// frames as the village appears), a well, fences and hay.
void BuildVillage(GameObject& root) {
    Footprint(root, {10.0f, 0.0f, 0.0f}, {120.0f, 30.0f, 120.0f});
    Box(root, "Platform", {4.0f, 0.2f, 0.0f}, {2.4f, 0.4f, 18.0f}, "Platform", true);
    Box(root, "Shelter Roof", {5.0f, 3.0f, 0.0f}, {2.0f, 0.12f, 5.0f}, "RoofSlate", false);
    for (float z : {-2.2f, 2.2f})
        Box(root, "Shelter Post", {5.6f, 1.6f, z}, {0.12f, 2.8f, 0.12f}, "Timber", false);
    Box(root, "Lane", {22.0f, 0.01f, 0.0f}, {6.0f, 0.02f, 110.0f}, "DirtRoad", false);
    Box(root, "Path", {13.0f, 0.01f, 0.0f}, {12.0f, 0.02f, 3.0f}, "DirtRoad", false);
    Shape(root, "Well", PrimitiveType::Cylinder, {26.5f, 0.45f, 3.0f}, {1.6f, 0.45f, 1.6f}, "Stone", true);
    Box(root, "Well Roof", {26.5f, 2.4f, 3.0f}, {2.2f, 0.1f, 2.2f}, "RoofShingle", false);
    for (float z : {-52.0f, 52.0f})
        Box(root, "Fence", {34.0f, 0.6f, z}, {26.0f, 0.08f, 0.08f}, "Timber", false);
    Shape(root, "Hay", PrimitiveType::Cylinder, {40.0f, 0.6f, -8.0f}, {1.2f, 0.6f, 1.2f}, "Hay", true,
          {0.0f, 0.0f, 90.0f});

    BuildingLots(root, "Village Houses", Lots(root, "Lots", "VillageHouses"), 15, "Buildings/VillageHouses");

    // Cottages on the bank lots, and banks in the place of as many of them as the count asks,
    // set up as the village appears.
    std::vector<engine::Ref<game::HouseThatCanBeBank>> bankLots;
    if (const auto* layout = Table<game::LotLayout>("Lots/VillageBanks"))
        for (const game::Lot& lot : layout->lots)
            if (GameObject* go = engine::Templates::Instantiate(kBankLotTemplate, root.transform())) {
                go->transform()->SetLocalPosition(lot.position);
                go->transform()->SetLocalEulerAngles({0.0f, lot.yaw, 0.0f});
                bankLots.emplace_back(go->GetComponent<game::HouseThatCanBeBank>());
            }
    auto* banks = Empty(root, "Bank Spawner", glm::vec3(0.0f))->AddComponent<game::VillageBankSpawner>();
    banks->housesThatCanBeBanks = std::move(bankLots);
    if (auto* count = Table<game::IntContainer>("VillageBanks")) banks->banksCount = count->GetValue();
    auto* activator = root.AddComponent<game::SpawnersActivator>();
    activator->spawners = {banks};
    activator->spawnOnStart = true;
}

// A railway town: the station on its platform, a main street beside the track lined with shops,
// a saloon and a hotel on both sides (spread over frames as the town appears), a water tower and
// a church across the line.
void BuildTown(GameObject& root) {
    Footprint(root, {12.0f, 0.0f, 0.0f}, {150.0f, 40.0f, 270.0f});
    Box(root, "Platform", {4.0f, 0.2f, 0.0f}, {2.4f, 0.4f, 40.0f}, "Platform", true);
    GameObject* station = Empty(root, "Station", {10.5f, 0.0f, 0.0f}, {0.0f, 270.0f, 0.0f});
    BuildBuilding(*station, Style("Station"));
    // Economy: a trading table on the platform facing the track, so loot comes off the train
    // straight onto its counter.
    if (GameObject* trading = engine::Templates::Instantiate(kTradingTableTemplate, root.transform())) {
        trading->transform()->SetLocalPosition({4.6f, 0.4f, 8.0f});
        trading->transform()->SetLocalEulerAngles({0.0f, 270.0f, 0.0f});
    }

    // Raised 5 cm over the grass: 2 cm were too little for the depth buffer seen from afar.
    Box(root, "Main Street", {32.0f, 0.025f, 0.0f}, {8.0f, 0.05f, 250.0f}, "DirtRoad", false);
    Box(root, "Station Road", {20.0f, 0.025f, 0.0f}, {16.0f, 0.05f, 6.0f}, "DirtRoad", false);
    BuildingLots(root, "Town Buildings", Lots(root, "Lots", "TownBuildings"), 10, "Buildings/TownBuildings");

    // Water tower west of the line, by the station.
    GameObject* tower = Empty(root, "Water Tower", {-9.0f, 0.0f, 24.0f});
    for (float x : {-1.6f, 1.6f})
        for (float z : {-1.6f, 1.6f})
            Box(*tower, "Leg", {x, 3.5f, z}, {0.3f, 7.0f, 0.3f}, "Timber", true);
    Shape(*tower, "Tank", PrimitiveType::Cylinder, {0.0f, 8.6f, 0.0f}, {4.4f, 1.6f, 4.4f}, "WaterTank",
          false);
    Box(*tower, "Tank Roof", {0.0f, 10.4f, 0.0f}, {3.4f, 0.5f, 3.4f}, "RoofShingle", false,
        {0.0f, 45.0f, 0.0f});

    // Church west of the line: a white nave and a steeple.
    GameObject* church = Empty(root, "Church", {-32.0f, 0.0f, -45.0f}, {0.0f, 90.0f, 0.0f});
    Box(*church, "Nave", {0.0f, 3.0f, 0.0f}, {8.0f, 6.0f, 16.0f}, "WhiteWash", true);
    Box(*church, "Nave Roof", {0.0f, 7.2f, 0.0f}, {6.0f, 0.2f, 16.6f}, "RoofSlate", false,
        {0.0f, 0.0f, 0.0f});
    for (float side : {1.0f, -1.0f})
        Box(*church, "Roof Slope", {side * 2.3f, 7.0f, 0.0f}, {5.6f, 0.2f, 16.6f}, "RoofSlate", false,
            {0.0f, 0.0f, side * -40.0f});
    Box(*church, "Tower", {0.0f, 6.0f, 9.5f}, {3.4f, 12.0f, 3.4f}, "WhiteWash", true);
    Box(*church, "Spire", {0.0f, 13.6f, 9.5f}, {2.2f, 3.2f, 2.2f}, "RoofSlate", false, {0.0f, 45.0f, 0.0f});
    Box(*church, "Door", {0.0f, 1.3f, 11.22f}, {1.4f, 2.6f, 0.05f}, "Door", false);
    church->AddComponent<engine::NavMeshGeometry>()->walkable = false;

    // Street life: barrels, crates and a hitching rail.
    for (float z : {-62.0f, 13.0f, 63.0f}) {
        Shape(root, "Barrel", PrimitiveType::Cylinder, {27.5f, 0.5f, z}, {0.7f, 0.5f, 0.7f}, "Timber", true);
        Box(root, "Crate", {36.5f, 0.4f, z + 2.0f}, {0.8f, 0.8f, 0.8f}, "Timber", true);
    }
    Box(root, "Hitching Rail", {36.8f, 0.9f, -36.0f}, {0.1f, 0.1f, 4.0f}, "Timber", false);
}

// ---- The section ----

// Land wider than the decorated strip, so no edge shows from the train.
constexpr float kLandWidth = 400.0f;

// Where a section's own layouts (lots for houses and loot) are measured from: the track's line
// on the ground, so that x is the distance beside the track and y the height above the grass.
constexpr glm::vec3 kOnTheTrackLine{kTrackX, kGroundTop, 0.0f};

// Props over a strip of land centred on the track's line at `centreZ`, `length` long and 300 m
// wide, in cells of about 10 m, kept off the track and out of `clearings` (centre, size).
game::DecorationsSpawner* AddDecorations(GameObject& root, float centreZ, float length, glm::ivec3 cells,
                                         int min, int max,
                                         const std::vector<std::pair<glm::vec3, glm::vec3>>& clearings) {
    GameObject* decorationArea = Empty(root, "Decoration Area", {0.0f, kGroundTop + 0.5f, centreZ});
    auto* area = decorationArea->AddComponent<game::SpawnArea>();
    area->size = {300.0f, 1.0f, length};
    GameObject* avoid = Empty(root, "Decoration Avoid Areas", glm::vec3(0.0f));
    auto* corridor =
        Empty(*avoid, "Track Corridor", {kTrackX, kGroundTop, centreZ})->AddComponent<game::SpawnArea>();
    corridor->size = {16.0f, 10.0f, length + 10.0f};
    corridor->isAvoidArea = true;
    for (const auto& [centre, size] : clearings) {
        auto* clearing = Empty(*avoid, "Clearing", centre)->AddComponent<game::SpawnArea>();
        clearing->size = size;
        clearing->isAvoidArea = true;
    }
    auto* decorations = Empty(root, "Decorations", glm::vec3(0.0f))->AddComponent<game::DecorationsSpawner>();
    decorations->propsProbabilities = Table<game::DecorationPropsProbabilities>("Decorations/Country");
    decorations->spawnArea = area;
    decorations->spawnPointsResolution = cells;
    decorations->maxDistanceFromSpawnPoint = {4.0f, 0.0f, 4.0f};
    decorations->avoidAreasParent = avoid->transform();
    decorations->minDecorationsCount = min;
    decorations->maxDecorationsCount = max;
    decorations->optimizedSpawning = true;
    decorations->maxSpawnPerFrame = 3;
    return decorations;
}

// The layer of the sections' volumes, named on the first spare layer: it touches nothing (a
// volume over a whole section would otherwise pair with every body on it, each zombie bone
// among them), and only a query that asks for it finds it; no view ray, explosion or turret mask
// names it.
int SectionsLayer() {
    int layer = engine::LayerMask::NameToLayer("Sections");
    for (int spare = 14; layer < 0 && spare < 32; ++spare)
        if (engine::LayerMask::LayerToName(spare).empty() && engine::LayerMask::SetLayerName(spare, "Sections")) layer = spare;
    if (layer < 0) return Layer("Ignore Raycast");
    for (int other = 0; other < 32; ++other)
        if (!engine::Physics::GetIgnoreLayerCollision(layer, other))
            engine::Physics::IgnoreLayerCollision(layer, other, true);
    return layer;
}

// The section's extent as a trigger on its root, so the night spawner's probe around the
// player finds which section a night zombie belongs to.
void SectionVolume(GameObject& root, float z0, float z1) {
    engine::BoxCollider* box = Volume(root, {kLandWidth, 60.0f, z1 - z0});
    box->SetCenter({kTrackX, kGroundTop + 20.0f, (z0 + z1) * 0.5f});
    root.SetLayer(SectionsLayer());
}

// Zombies standing about the section when it is laid, each lot by chance, one lot a frame (a
// zombie is a whole body of bones, and the first lot shares the frame that lays the section);
// Init'ed as they appear and parented to the spawner, so they go with the section.
game::ZombieSpawner* AddZombies(GameObject& root) {
    auto* spawner = Empty(root, "Zombie Spawner", glm::vec3(0.0f))->AddComponent<game::ZombieSpawner>();
    spawner->spawnPoints = Lots(root, "Zombie Points", "Zombies", kOnTheTrackLine);
    if (auto* chance = Table<game::FloatContainer>("ZombieSpawnChance")) spawner->spawnChance = chance->GetValue();
    spawner->optimizedSpawning = true;
    spawner->maxSpawnPerFrame = 1;
    return spawner;
}

// 300 m of country along the track, filled by its spawners when the generator lays it.
void BuildSection(GameObject& root) {
    auto* section = root.AddComponent<game::LevelSection>();
    section->Socket = Empty(root, "Socket", {0.0f, 0.0f, kSectionLength})->transform();

    GameObject* ground = Box(root, "Ground", {0.0f, kGroundTop - 0.5f, kSectionLength * 0.5f},
                             {kLandWidth, 1.0f, kSectionLength}, "Grass", true);
    ground->SetLayer(Layer("Ground"));
    // Its navigation (the ground it is built on, and its regions a hundred metres at a time) is
    // asked for once its spreading spawners are done (decorations and a town's buildings within
    // about thirty frames) and the removed section behind has been cleared, so each tile is built
    // once and no frame carries both; a few frames apart, as gathering a whole town's tiles in
    // one frame would stall it. The section lies 600 m ahead of the train by then.
    auto* walkable = ground->AddComponent<engine::NavMeshGeometry>();
    walkable->SetEnabled(false);
    std::vector<engine::NavMeshSurface*> navigation = AddNavigation(root, 3);
    for (std::size_t i = 0; i < navigation.size(); ++i) {
        navigation[i]->SetEnabled(false);
        auto* enabler = root.AddComponent<EnableAfterFrames>();
        enabler->frames = 47 + 4 * static_cast<int>(i);
        enabler->targets = {navigation[i]};
        if (i == 0) enabler->targets.emplace_back(walkable);
    }
    BuildTrack(root, 0.0f, kSectionLength, true);
    BuildSectionTrigger(root, 20.0f, 4.0f);

    // Loose houses on lots either side of the line, facing it; laid at once, so their footprints
    // are registered before the decorations look for them.
    auto* houses = Empty(root, "Loose Houses", glm::vec3(0.0f))->AddComponent<game::GameObjectsSpawner>();
    houses->spawnPoints = Lots(root, "House Lots", "LooseHouses", kOnTheTrackLine);
    houses->numberOfItemsProbabilities = Table<game::NumberProbabilities>("Counts/LooseHouses");
    houses->itemsProbabilities = Table<game::GameObjectsProbabilities>("Buildings/LooseHouses");
    houses->limitOnePointToOneItem = true;
    houses->setParent = true;
    houses->spawnParent = houses->transform();
    section->houseSpawner = houses;

    auto* village = Empty(root, "Village Spawner", glm::vec3(0.0f))->AddComponent<game::ObjectSpawner>();
    village->spawnPoints = {
        Empty(root, "Village Point", {kTrackX, kGroundTop, kSectionLength * 0.5f})->transform()};
    village->spawnPrefabs = {TemplateRef{"Village"}};
    village->spawnChance = 1.0f;
    section->villageSpawner = village;

    GameObject* townObject = Empty(root, "Town Spawner", {kTrackX, kGroundTop, kSectionLength * 0.5f});
    auto* town = townObject->AddComponent<game::TownSpawner>();
    town->townPrefab = TemplateRef{"Town"};
    town->spawnPoint = townObject->transform();
    section->townSpawner = town;

    // Trees, bushes and rocks over the whole section, off the line and out of every footprint,
    // a few per frame.
    auto* decorations =
        AddDecorations(root, kSectionLength * 0.5f, kSectionLength, {30, 1, 30}, 100, 151, {});

    // Coal (mostly) and the odd wheel, chair or gold bar lying just off the ballast.
    auto* loot = Empty(root, "Trackside Loot", glm::vec3(0.0f))->AddComponent<game::GameObjectsSpawner>();
    loot->spawnPoints = Lots(root, "Trackside Points", "TracksideLoot", kOnTheTrackLine);
    loot->numberOfItemsProbabilities = Table<game::NumberProbabilities>("Counts/TracksideLoot");
    loot->itemsProbabilities = Table<game::GameObjectsProbabilities>("Loot/Trackside");
    loot->limitOnePointToOneItem = true;
    loot->setParent = true;
    loot->spawnParent = loot->transform();
    loot->optimizedSpawning = true;
    loot->maxSpawnPerFrame = 1;

    // Ammunition, food and bandages lost in the fields.
    auto* field = Empty(root, "Field Items", glm::vec3(0.0f))->AddComponent<game::ItemConfigsSpawner>();
    field->spawnPoints = Lots(root, "Field Points", "FieldItems", kOnTheTrackLine);
    field->numberOfItemsProbabilities = Table<game::NumberProbabilities>("Counts/FieldItems");
    field->itemsProbabilities = Table<game::ItemsProbabilities>("Items/Field");
    field->limitOnePointToOneItem = true;
    field->itemsParent = field->transform();

    SectionVolume(root, 0.0f, kSectionLength);
    section->decorationSpawners = {decorations, loot, field, AddZombies(root)};
    // A town's shops hold its loot; nothing lies about in its fields.
    section->spawnersExcludeInTown = {field};
}

// The section already in the scene: the start area, whose ground is the scene's own. Its socket
// is where the generated land begins; its trigger covers the start, so the first sections are
// laid as soon as the game begins.
game::LevelSection* BuildFirstSection(GameObject* sceneGround) {
    GameObject* root = GameObject::Create("First Section");
    auto* section = root->AddComponent<game::LevelSection>();
    section->Socket = Empty(*root, "Socket", {0.0f, 0.0f, kSectionLength})->transform();
    BuildTrack(*root, -60.0f, kSectionLength);
    BuildSectionTrigger(*root, 0.0f, 40.0f);
    SectionVolume(*root, -120.0f, kSectionLength);
    AddNavigation(*root, 1);
    if (sceneGround) sceneGround->AddComponent<engine::NavMeshGeometry>();
    // The scene's ground is 200 m wide; the land beside it, as wide as the generated sections.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* strip = Box(*root, "Ground Beside",
                                {side * (100.0f + (kLandWidth - 200.0f) * 0.25f), kGroundTop - 0.5f, 0.0f},
                                {(kLandWidth - 200.0f) * 0.5f, 1.0f, 2.0f * kSectionLength}, "Grass", true);
        strip->SetLayer(Layer("Ground"));
        strip->AddComponent<engine::NavMeshGeometry>();
    }
    // Trees around the start, keeping a clearing where the journey begins.
    auto* decorations = AddDecorations(*root, 100.0f, 400.0f, {30, 1, 40}, 110, 161,
                                       {{{kTrackX, kGroundTop, 0.0f}, {60.0f, 10.0f, 130.0f}}});
    auto* activator = root->AddComponent<game::SpawnersActivator>();
    activator->spawners = {decorations};
    activator->spawnOnStart = true;
    return section;
}

// ---- The milestone display ----

engine::Text* Label(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position, float size,
                    engine::TextAnchor alignment) {
    GameObject* go = UiChild(parent, name, anchor, position, {160.0f, 30.0f});
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignment = alignment;
    text->wordWrap = false;
    text->color = {1.0f, 0.97f, 0.9f, 1.0f};
    return text;
}

} // namespace

void BuildBuildingOfStyle(GameObject& root, const char* style, bool furnished) {
    BuildBuilding(root, Style(style), furnished);
}

void RegisterLevelTemplates() {
    engine::Templates::Register("LevelSection", BuildSection);
    engine::Templates::Register("Village", BuildVillage);
    engine::Templates::Register("Town", BuildTown);
    // Each building template and the style it is built in.
    for (auto [name, style] : {std::pair{"House.Cottage", "Cottage"},
                               std::pair{"House.Farmhouse", "Farmhouse"}, std::pair{"House.Barn", "Barn"},
                               std::pair{"Town.Saloon", "Saloon"}, std::pair{"Town.Hotel", "Hotel"}})
        engine::Templates::Register(name, [style](GameObject& root) { BuildBuilding(root, Style(style)); });
    engine::Templates::Register("Town.Store", [](GameObject& root) {
        const game::BuildingStyle* store = Style("Store");
        BuildBuilding(root, store);
        if (!store) return;
        // Economy: shelves against the left wall, selling across the shop floor: healing,
        // rounds for the revolver and boxes for the turrets.
        for (auto [z, stock] : {std::pair{-3.0f, kBandageShelfTemplate}, std::pair{-1.0f, kCannedBeansShelfTemplate},
                                std::pair{1.0f, kRevolverRoundsShelfTemplate}, std::pair{3.0f, kAmmoBoxShelfTemplate}})
            if (GameObject* shelf = engine::Templates::Instantiate(stock, root.transform())) {
                shelf->transform()->SetLocalPosition({-store->width * 0.5f + 0.5f, 0.04f, z});
                shelf->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
            }
    });
    engine::Templates::Register("Prop.Pine", BuildPine);
    engine::Templates::Register("Prop.Oak", BuildOak);
    engine::Templates::Register("Prop.Birch", BuildBirch);
    engine::Templates::Register("Prop.Bush", BuildBush);
    engine::Templates::Register("Prop.Rock", BuildRock);
    engine::Templates::Register("Prop.HayBale", BuildHayBale);
    engine::Templates::Register("Prop.Stump", BuildStump);
    engine::Sprite::Register("TownDistanceMarker", engine::Sprite::Shape::Ellipse, engine::Colors::white,
                             {16.0f, 16.0f});
}

game::LevelGenerator* BuildLevel(GameObject* sceneGround) {
    engine::BuildScope scope;
    game::LevelSection* first = BuildFirstSection(sceneGround);

    auto* generator = GameObject::Create("Level Generator")->AddComponent<game::LevelGenerator>();
    generator->sectionPrefab = TemplateRef{"LevelSection"};
    generator->firstSection = first;
    if (auto* v = Table<game::FloatContainer>("TownInterval")) generator->townInterval = v->GetValue();
    if (auto* v = Table<game::FloatContainer>("VillageInterval")) generator->villageInterval = v->GetValue();
    if (auto* v = Table<game::IntContainer>("PreloadCount")) generator->preloadCount = v->GetValue();
    return generator;
}

LandSpan LandLaidAtStart(const game::LevelGenerator& generator) {
    // The first section's ground reaches a section back from the start; the generated ones follow
    // its socket, each kSectionLength long and kLandWidth wide about x = 0.
    const game::LevelSection* first = generator.firstSection.Get();
    const float start = first && first->Socket ? first->Socket->position().z : kSectionLength;
    const float end = start + static_cast<float>(generator.preloadCount) * kSectionLength;
    return {{-kLandWidth * 0.5f, kGroundTop - 20.0f, -kSectionLength}, {kLandWidth * 0.5f, kGroundTop + 200.0f, end}};
}

void BuildTownDistanceDisplay(game::LevelGenerator* generator) {
    engine::BuildScope scope;
    GameObject* canvas = GameObject::Create("Town Distance Canvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 4;
    canvas->AddComponent<engine::CanvasScaler>();

    // Hung from the top edge by its centre, 44 units down.
    GameObject* panel = UiChild(*canvas, "Town Distance", {0.5f, 1.0f}, {0.0f, -44.0f}, {520.0f, 40.0f});
    engine::RectTransform::Of(panel)->SetPivot({0.5f, 0.5f});
    auto* bar =
        UiChild(*panel, "Bar", {0.5f, 0.5f}, {0.0f, 0.0f}, {440.0f, 6.0f})->AddComponent<engine::Image>();
    bar->color = {0.1f, 0.1f, 0.12f, 0.6f};
    bar->raycastTarget = false;
    GameObject* a = UiChild(*panel, "Point A", {0.5f, 0.5f}, {-220.0f, 0.0f}, {4.0f, 18.0f});
    GameObject* b = UiChild(*panel, "Point B", {0.5f, 0.5f}, {220.0f, 0.0f}, {4.0f, 18.0f});
    for (GameObject* end : {a, b}) {
        auto* tick = end->AddComponent<engine::Image>();
        tick->color = {1.0f, 0.97f, 0.9f, 0.9f};
        tick->raycastTarget = false;
    }
    GameObject* marker = UiChild(*panel, "Marker", {0.5f, 0.5f}, {-220.0f, 0.0f}, {16.0f, 16.0f});
    auto* dot = marker->AddComponent<engine::Image>();
    dot->sprite = engine::Sprite::Find("TownDistanceMarker");
    dot->color = {0.95f, 0.45f, 0.1f, 1.0f};
    dot->raycastTarget = false;

    auto* ui = panel->AddComponent<game::TownDistanceUi>();
    ui->levelGenerator = generator;
    ui->locomotive = engine::FindObjectOfType<game::Locomotive>(true);
    ui->pointA = a->transform();
    ui->pointB = b->transform();
    ui->movingPoint = marker->transform();
    ui->pointAText =
        Label(*a, "Town Behind", {0.5f, 0.5f}, {0.0f, -24.0f}, 20.0f, engine::TextAnchor::MiddleCenter);
    ui->pointBText =
        Label(*b, "Town Ahead", {0.5f, 0.5f}, {0.0f, -24.0f}, 20.0f, engine::TextAnchor::MiddleCenter);
    ui->currentDistanceText =
        Label(*marker, "Travelled", {0.5f, 0.5f}, {0.0f, 24.0f}, 22.0f, engine::TextAnchor::MiddleCenter);
}

} // namespace content
