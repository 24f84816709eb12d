// Headless play of the "Game" scene: the player takes the driver's stand and drives the train on
// its throttle through ten generated sections (three kilometres), coal thrown into the firebox
// whenever the tank runs low. Throughout: never more than six sections, the objects alive stay
// bounded (nothing piles up outside the live land), and what a removed section held (its loot,
// lying items, avoid areas and navigation) is gone.
#include "game/combat/ZombieAI.h"
#include "game/items/WorldItemObject.h"
#include "game/world/GlobalDecorationsSpawnAvoidAreasRegistry.h"
#include "game/world/LevelGenerator.h"
#include "game/world/LevelSection.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/world/Coal.h"
#include "game/journey/FireboxTrigger.h"
#include "game/journey/FuelTank.h"
#include "game/journey/Locomotive.h"
#include "game/journey/Seat.h"
#include "tests/game/world/WorldFixture.h"
#include "tests/support/ScenarioInput.h"
#include "content/Content.h"
#include "content/LevelContent.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace world_tests {
namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::ScriptedInput;

// Objects in a subtree: game objects, their components, and renderers' own material copies.
std::size_t CountObjects(GameObject* go) {
    std::size_t n = 1 + go->components().size();
    for (auto& c : go->components())
        if (auto* r = dynamic_cast<engine::Renderer*>(c.get()); r && r->hasMaterialInstance()) ++n;
    for (auto* child : go->transform()->children())
        n += CountObjects(child->gameObject());
    return n;
}

class LandScenario : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        content::RegisterAll();
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
        ASSERT_TRUE(testing_support::SwitchToDesktopInput());
    }
    void TearDown() override {
        ScriptedInput::Release(KeyCode::W);
        WorldFixture::TearDown();
    }

    // What a section holds that must not outlive it, and its solid scenery.
    struct Held {
        std::vector<engine::Ref<GameObject>> bodies, items, ground;
        std::vector<engine::Ref<game::SpawnArea>> areas;
        engine::Ref<GameObject> root;
    };
    static Held HeldBy(game::LevelSection* section) {
        Held h;
        h.root = section->gameObject();
        for (auto* b : section->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
            h.bodies.emplace_back(b->gameObject());
        for (auto* i : section->gameObject()->GetComponentsInChildren<game::WorldItemObject>(true))
            h.items.emplace_back(i->gameObject());
        for (auto* a : section->gameObject()->GetComponentsInChildren<game::SpawnArea>(true))
            if (a->isDecorationGlobalAvoidArea) h.areas.emplace_back(a);
        for (auto* c : section->gameObject()->GetComponentsInChildren<engine::Collider>(true))
            if (!c->isTrigger() && !c->GetComponentInParent<engine::Rigidbody>(true) &&
                !c->GetComponentInParent<game::ZombieAI>(true))
                h.ground.emplace_back(c->gameObject());
        return h;
    }
    static bool AnyAlive(const std::vector<engine::Ref<GameObject>>& objects) {
        return std::any_of(objects.begin(), objects.end(), [](auto& o) { return static_cast<bool>(o); });
    }
    static bool AllAlive(const std::vector<engine::Ref<GameObject>>& objects) {
        return std::all_of(objects.begin(), objects.end(), [](auto& o) { return static_cast<bool>(o); });
    }
};

TEST_F(LandScenario, TenSectionsOnTheThrottleKeepTheLandWindowAndLeaveNothingBehind) {
    game::Locomotive* train = game::Locomotive::Instance();
    game::LevelGenerator* generator = game::LevelGenerator::Instance();
    ASSERT_TRUE(train && generator);
    auto* firebox = train->GetComponentInChildren<game::FireboxTrigger>();
    ASSERT_NE(firebox, nullptr);
    Frames(5);
    ASSERT_EQ(generator->GetActiveSections().size(), 3u) << "the start lies in the first trigger";

    // Onto the driver's stand, throttle open.
    game::Player::Instance()->PlayerController->SetPosition(train->seat->playerPoint->position());
    for (int i = 0; i < 30 && !train->PlayerCanControl(); ++i)
        Frame();
    ASSERT_TRUE(train->PlayerCanControl());
    ScriptedInput::Press(KeyCode::W);

    const float startZ = train->transform()->position().z;
    const float endZ = 10.0f * content::kSectionLength + 40.0f; // inside the tenth generated section
    std::size_t maxSections = 0, laid = 3;
    int coalFed = 0, removals = 0;
    const float startFuel = train->FuelTank()->fuel;
    float lumpFuel = 0.0f;
    engine::Ref<GameObject> coalInFlight;
    Held oldest = HeldBy(generator->GetActiveSections().front().Get());
    std::vector<Held> removed;
    // Objects alive outside the live land and the removed parts still being freed; it must not grow.
    std::vector<long> outside;
    std::size_t maxLive = 0;

    int frame = 0;
    const float dt = 1.0f / 30.0f;
    while (train->transform()->position().z < endZ && frame < 20000) {
        // Coal through the firebox whenever the tank runs low, a lump at a time.
        if (train->FuelTank()->fuel < 40.0f && !coalInFlight) {
            GameObject* lump = engine::Templates::Instantiate("Coal", firebox->transform()->position(),
                                                              engine::Quat::Identity());
            ASSERT_NE(lump, nullptr);
            coalInFlight = lump;
            ++coalFed;
            if (auto* c = lump->GetComponent<game::Coal>()) lumpFuel = c->FuelValue();
        }
        Frame(dt);
        ++frame;

        maxSections = std::max(maxSections, engine::FindObjectsOfType<game::LevelSection>(true).size());
        const auto& sections = generator->GetActiveSections();
        if (sections.back()->transform()->position().z > 300.0f * static_cast<float>(laid) + 1.0f) ++laid;
        if (!oldest.root || sections.front().Get()->gameObject() != oldest.root.Get()) {
            // The oldest went in this frame: its lying items and avoid areas with it; its bodies
            // follow over the next frames, before any of its ground.
            ++removals;
            EXPECT_FALSE(oldest.root);
            for (auto& i : oldest.items)
                EXPECT_FALSE(i) << "a lying item of a removed section";
            for (auto& a : oldest.areas)
                EXPECT_TRUE(!a || !a->isActiveAndEnabled()) << "an avoid area of a removed section";
            removed.push_back(oldest);
            oldest = HeldBy(sections.front().Get());
        }
        for (auto& h : removed)
            if (AnyAlive(h.bodies)) {
                EXPECT_TRUE(AllAlive(h.ground)) << "a body of a removed section outlived ground it may lie on";
            }
        if (frame % 150 == 0) {
            std::size_t inLand = 0;
            for (auto& s : sections)
                inLand += CountObjects(s->gameObject());
            if (auto* first = generator->firstSection.Get()) inLand += CountObjects(first->gameObject());
            if (GameObject* holder = generator->GetRemovedSectionsHolder()) inLand += CountObjects(holder);
            outside.push_back(static_cast<long>(engine::ObjectTable::LiveCount()) -
                              static_cast<long>(inLand));
        }
        maxLive = std::max(maxLive, engine::ObjectTable::LiveCount());
        // Never more regions than six sections hold (three each, one for the first).
        EXPECT_LE(engine::NavMesh::regionCount(), 1 + 3 * 6);
    }
    ScriptedInput::Release(KeyCode::W);
    Step(2.0f);

    ASSERT_GE(train->transform()->position().z, endZ) << "after " << frame << " frames";
    EXPECT_GT(train->GetCurrentDistance(), endZ - startZ - 1.0f);
    EXPECT_EQ(laid, 13u) << "three at the start, then one per section entered";
    EXPECT_EQ(removals, 8);
    EXPECT_LE(maxSections, 6u) << "five generated sections and the first";
    // Every metre burnt a unit: what the tank started with and the lumps fed paid for the way.
    ASSERT_GT(lumpFuel, 0.0f);
    EXPECT_GE(static_cast<float>(coalFed), (train->GetCurrentDistance() - startFuel) / lumpFuel)
        << "a lump drives " << lumpFuel << " m";

    // Nothing piles up outside the live land: what is alive beyond it (the player, the train, the
    // interface, loaded assets) barely moves; only assets loaded on first use add a few.
    ASSERT_GE(outside.size(), 10u);
    const auto [lo, hi] = std::minmax_element(outside.begin(), outside.end());
    std::string trace;
    for (long o : outside)
        trace += std::to_string(o) + " ";
    EXPECT_LT(*hi - *lo, 100) << trace;
    // Six sections of land at their fullest (a town among them) and the rest: well under this.
    EXPECT_LT(maxLive, 25000u);

    // Everything a removed section held is gone now, its scenery included; so are its navigation
    // region and its avoid areas' registrations.
    for (auto& h : removed) {
        EXPECT_FALSE(h.root);
        EXPECT_FALSE(AnyAlive(h.bodies));
        EXPECT_FALSE(AnyAlive(h.ground));
        for (auto& a : h.areas)
            EXPECT_FALSE(a);
    }
    EXPECT_EQ(generator->GetRemovedSectionsHolder()->transform()->childCount(), 0);
    int regions = 0;
    for (auto* surface : engine::FindObjectsOfType<engine::NavMeshSurface>())
        if (surface->isActiveAndEnabled()) {
            ++regions;
            bool live = surface->transform()->IsChildOf(generator->firstSection->transform());
            for (auto& s : generator->GetActiveSections())
                live = live || surface->transform()->IsChildOf(s->transform());
            EXPECT_TRUE(live);
        }
    EXPECT_EQ(engine::NavMesh::regionCount(), regions);
    EXPECT_EQ(regions, 1 + 3 * 5);
    std::size_t areas = 0;
    for (auto& a : game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList())
        if (game::SpawnArea* area = a.Get()) {
            ++areas;
            bool inLiveSection = false;
            for (auto& s : generator->GetActiveSections())
                inLiveSection = inLiveSection || area->transform()->IsChildOf(s->transform());
            EXPECT_TRUE(inLiveSection) << area->gameObject()->name << " at z " << area->Center().z;
        }
    EXPECT_GT(areas, 0u);
    // Lying items out in the generated land all belong to a live section; those riding on the
    // train (the turret's ammunition boxes) came with it.
    const engine::Transform* carriage = game::Locomotive::Instance() ? game::Locomotive::Instance()->transform() : nullptr;
    for (auto& entry : game::StaticObjectsRegistry<game::WorldItemObject>::GetObjectsList())
        if (game::WorldItemObject* item = entry.Get(); item && item->transform()->position().z > 300.0f &&
                                                        !(carriage && item->transform()->IsChildOf(carriage))) {
            EXPECT_TRUE(item->IsUntouchedInSpawnSection()) << item->gameObject()->name;
        }
}

} // namespace
} // namespace world_tests
