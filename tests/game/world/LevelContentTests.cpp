// The land as authored: its tables load and name templates and kinds that exist, the section
// template is what the generator needs, buildings and settlements keep decorations off their
// footprints and carry their loot, and the authored intervals give a journey every kind of
// section.
#include "game/toolkit/FloatContainer.h"
#include "game/items/ItemConfig.h"
#include "game/world/DecorationPropsProbabilities.h"
#include "game/world/DecorationsSpawner.h"
#include "game/world/GameObjectsProbabilities.h"
#include "game/world/BuildingStyle.h"
#include "game/world/GameObjectsSpawner.h"
#include "game/world/GlobalDecorationsSpawnAvoidAreasRegistry.h"
#include "game/world/House.h"
#include "game/world/ItemConfigsSpawner.h"
#include "game/world/ItemsProbabilities.h"
#include "game/world/LevelGenerator.h"
#include "game/world/LevelSection.h"
#include "game/world/LotLayout.h"
#include "game/world/NumberProbabilities.h"
#include "game/world/SectionTrigger.h"
#include "game/world/SpawnArea.h"
#include "game/world/SpawnersActivator.h"
#include "game/world/WorldDecorationProp.h"
#include "game/economy/TradingTable.h"
#include "tests/game/world/WorldFixture.h"
#include "content/Content.h"
#include "content/LevelContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/AssetJson.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>
#include <fstream>
#include <set>
#include <sstream>

namespace world_tests {
namespace {

using engine::GameObject;

// Each test starts with the game's templates registered but no scene loaded; a test that needs the
// scene loads it itself. The two helpers read the shared log, so a closing check of zero errors
// covers everything logged since the log was last cleared, not only the last call made.
class LevelContent : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        content::RegisterAll();
    }

    static std::size_t Errors() { return engine::Log::Count(engine::LogLevel::Error); }

    // Joins every error into one string, a message per line. Tests search it for a substring, so a
    // match may come from any error still in the log; clear the log first where that matters.
    static std::string ErrorText() {
        std::string all;
        for (auto& e : engine::Log::Entries())
            if (e.level == engine::LogLevel::Error) all += e.message + "\n";
        return all;
    }
};

TEST_F(LevelContent, EveryTableLoadsAndNamesTemplatesAndKindsThatExist) {
    const auto paths = engine::AssetDatabase::ListFolder("Resources/LevelGenerator");
    int tables = 0;
    for (const std::string& path : paths) {
        // Materials only have to load. None of the table checks below apply to them, so they leave
        // the loop here.
        if (path.find("/Materials/") != std::string::npos) {
            EXPECT_NE(engine::AssetDatabase::Load(path), nullptr) << path;
            continue;
        }
        engine::DataAsset* asset = engine::AssetDatabase::Load(path);
        ASSERT_NE(asset, nullptr) << path << "\n" << ErrorText();
        // The chain of casts sorts an asset by its table kind. One that matches none of the four,
        // such as a building style or an interval, only has to load and is not counted in
        // `tables`.
        if (auto* t = dynamic_cast<game::GameObjectsProbabilities*>(asset)) {
            ++tables;
            for (auto& e : t->ProbabilitiesList)
                EXPECT_TRUE(engine::Templates::Exists(e.ProbabilityTarget.name))
                    << path << ": " << e.ProbabilityTarget.name;
        } else if (auto* d = dynamic_cast<game::DecorationPropsProbabilities*>(asset)) {
            ++tables;
            for (auto& e : d->ProbabilitiesList) {
                // This has to be an ASSERT: the next line builds the template by this name and the
                // result is dereferenced at once.
                ASSERT_TRUE(engine::Templates::Exists(e.ProbabilityTarget.name)) << e.ProbabilityTarget.name;
                // The prop is built for real because a template's name does not show which
                // components it carries; only the finished object does.
                GameObject* prop = engine::Templates::Instantiate(e.ProbabilityTarget.name);
                EXPECT_NE(prop->GetComponent<game::WorldDecorationProp>(), nullptr)
                    << e.ProbabilityTarget.name;
            }
        } else if (auto* i = dynamic_cast<game::ItemsProbabilities*>(asset)) {
            ++tables;
            for (auto& e : i->ProbabilitiesList) {
                // An entry whose item did not resolve holds null, and the line after reads through
                // the pointer, so the test stops here instead of crashing.
                ASSERT_NE(e.ProbabilityTarget, nullptr) << path;
                EXPECT_TRUE(engine::Templates::Exists(e.ProbabilityTarget->WorldItemPrefab.name))
                    << path << ": " << e.ProbabilityTarget->ID;
            }
        } else if (auto* n = dynamic_cast<game::NumberProbabilities*>(asset)) {
            ++tables;
            // Zero is a legal count and means that nothing is placed; only negative counts are
            // refused.
            for (auto& e : n->ProbabilitiesList)
                EXPECT_GE(e.ProbabilityTarget, 0) << path;
        }
        // Authored weights are what the editor would leave: each within 0 to 100, at most 100 in all.
        auto weights = [&](const auto& list) {
            // The lambda is generic because the four tables hold different entry types that share
            // just the `Probability` field. A total below 100 passes too.
            float sum = 0.0f;
            for (auto& e : list) {
                EXPECT_TRUE(e.Probability >= 0.0f && e.Probability <= 100.0f) << path;
                sum += e.Probability;
            }
            // The limit is the next float above 100. It forgives one rounding step in the sum, as
            // when weights such as 33.3 are added up, and nothing larger.
            EXPECT_LE(sum, 100.00001f) << path;
        };
        if (auto* t = dynamic_cast<game::GameObjectsProbabilities*>(asset)) weights(t->ProbabilitiesList);
        if (auto* t = dynamic_cast<game::DecorationPropsProbabilities*>(asset)) weights(t->ProbabilitiesList);
        if (auto* t = dynamic_cast<game::ItemsProbabilities*>(asset)) weights(t->ProbabilitiesList);
        if (auto* t = dynamic_cast<game::NumberProbabilities*>(asset)) weights(t->ProbabilitiesList);
    }
    // Without this floor an empty or shortened folder listing would pass, since the loop would
    // have had nothing to check.
    EXPECT_GE(tables, 15);
    EXPECT_EQ(Errors(), 0u) << ErrorText();
}

TEST_F(LevelContent, ASectionIsThreeHundredMetresWithEverythingTheGeneratorNeeds) {
    // The section is placed at Z 600 and not at the origin, so a socket, trigger or region that
    // ignored its parent's position would show up in the world coordinates checked below.
    GameObject* root =
        engine::Templates::Instantiate("LevelSection", {0.0f, 0.0f, 600.0f}, engine::Quat::Identity());
    ASSERT_NE(root, nullptr);
    auto* section = root->GetComponent<game::LevelSection>();
    ASSERT_NE(section, nullptr);
    // The next section is laid at this socket, so an error here would open a gap or an overlap in
    // the land. 600 plus a length of 300 gives 900.
    EXPECT_NEAR(glm::distance(section->Socket->position(), glm::vec3(0.0f, 0.0f, 900.0f)), 0.0f, 1e-3f);
    EXPECT_TRUE(section->houseSpawner && section->villageSpawner && section->townSpawner);
    EXPECT_GE(section->decorationSpawners.size(), 3u);
    // An excluded spawner must also be in the decoration list, by identity. One that stood only in
    // the exclusion list would leave nothing to skip.
    for (auto& s : section->spawnersExcludeInTown)
        EXPECT_NE(std::find(section->decorationSpawners.begin(), section->decorationSpawners.end(), s),
                  section->decorationSpawners.end());

    // One trigger across the land near the start, in both modes.
    auto triggers = root->GetComponentsInChildren<game::SectionTrigger>();
    // A fired trigger asks the generator for one more section, so a second trigger in the template
    // would make the land grow faster than the train crosses it.
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_TRUE(triggers[0]->triggerBasedOffLocomotiveZPosition);
    auto* box = triggers[0]->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    // The width is measured in world space, so a trigger that was turned or scaled down would fail
    // even with the right authored size.
    EXPECT_GE(box->bounds().size().x, 200.0f);
    // The section starts at 600, so the trigger has to lie within its first 50 metres.
    EXPECT_LT(triggers[0]->transform()->position().z, 650.0f);

    // Ground to stand on and walk on, and a navigation region over the section.
    int walkable = 0;
    // Only objects that are both walkable for navigation and solid through a box count, so what
    // zombies can path over is also what bodies rest on.
    for (auto* g : root->GetComponentsInChildren<engine::NavMeshGeometry>())
        if (g->walkable && g->GetComponent<engine::BoxCollider>()) ++walkable;
    EXPECT_EQ(walkable, 1);
    // Navigation regions along the whole section, end to end.
    auto surfaces = root->GetComponentsInChildren<engine::NavMeshSurface>();
    ASSERT_FALSE(surfaces.empty());
    // The two ends start far beyond any real bound, so the first surface always replaces both.
    float length = 0.0f, from = 1e9f, to = -1e9f;
    for (auto* s : surfaces) {
        length += s->bounds().size().z;
        from = std::min(from, s->bounds().min().z);
        to = std::max(to, s->bounds().max().z);
    }
    // The length and the ends are checked together because neither is enough alone. With three
    // regions of 100 m, losing the middle one keeps the ends at 600 and 900 but drops the sum to
    // 200; overlapping regions push the sum above 300.
    EXPECT_NEAR(length, content::kSectionLength, 1e-3f);
    EXPECT_NEAR(from, 600.0f, 1e-3f);
    EXPECT_NEAR(to, 900.0f, 1e-3f);
    EXPECT_EQ(Errors(), 0u) << ErrorText();
}

TEST_F(LevelContent, BuildingsKeepDecorationsOffTheirFootprintAndLayTheirLootAtTheirFirstFrame) {
    for (const char* name :
         {"House.Cottage", "House.Farmhouse", "House.Barn", "Town.Store", "Town.Saloon", "Town.Hotel"}) {
        // The registry is shared by everything alive, so the test compares sizes before and after
        // and never expects an absolute number.
        const std::size_t areasBefore =
            game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size();
        // Standing away from the origin and turned by 90 degrees, the building shows whether its
        // footprint, spawn points and loot follow its transform.
        GameObject* building =
            engine::Templates::Instantiate(name, {50.0f, 0.5f, 50.0f}, engine::Quat::Euler(0, 90, 0));
        ASSERT_NE(building, nullptr) << name;
        EXPECT_NE(building->GetComponent<game::House>(), nullptr) << name;
        // Registration is expected from the instantiation itself, with no frame run. The assertion
        // also guards the next step, which takes the last entry as this building's footprint.
        ASSERT_EQ(game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size(), areasBefore + 1)
            << name;
        game::SpawnArea* footprint =
            game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().back().Get();
        EXPECT_TRUE(footprint->IsPointInside({50.0f, 0.5f, 50.0f})) << name;
        // Twenty metres along Z from the building must be free again, so a footprint that covers
        // far too much land fails as well.
        EXPECT_FALSE(footprint->IsPointInside({50.0f, 0.5f, 70.0f})) << name;

        // The interior loot spawners run at the building's first frame, once.
        auto* activator = building->GetComponent<game::SpawnersActivator>();
        ASSERT_NE(activator, nullptr) << name;
        EXPECT_TRUE(activator->spawnOnStart);
        // The listeners below capture these two locals by reference. That holds because the
        // building is destroyed, and a frame run, before this pass of the loop ends.
        int loot = 0, items = 0;
        for (auto& s : activator->spawners) {
            if (auto* g = dynamic_cast<game::GameObjectsSpawner*>(s.Get())) {
                // Listeners go on before the first frame, since the spawners run during it; added
                // later, they would count nothing.
                g->OnSpawnedAnyItemEvent.AddListener([&] { ++loot; });
                EXPECT_GE(g->spawnPoints.size(), 3u) << name;
                // A point outside the building's hierarchy would stay behind when the building is
                // placed somewhere else, and its loot with it.
                for (auto& p : g->spawnPoints)
                    EXPECT_TRUE(p->IsChildOf(building->transform()));
            }
            if (auto* i = dynamic_cast<game::ItemConfigsSpawner*>(s.Get()))
                i->OnSpawnedAnyItemEvent.AddListener([&] { ++items; });
        }
        // Two frames are run so that loot laid a second time, on the frame after the first, would
        // also count towards the limits below.
        Frame();
        Frame();
        // Placed loot lies inside, under the building.
        for (auto* t : engine::FindObjectsOfType<engine::Rigidbody>()) {
            // The search returns the bodies of the whole scene, so those that belong elsewhere are
            // skipped.
            if (!t->transform()->IsChildOf(building->transform())) continue;
            // Distances are taken in the building's own axes because it is turned. A body 3 m
            // along world X from its centre lies 3 m along its local Z.
            glm::vec3 local = building->transform()->InverseTransformPoint(t->transform()->position());
            EXPECT_LT(std::abs(local.x), 7.0f) << name;
            EXPECT_LT(std::abs(local.z), 7.0f) << name;
        }
        // These are upper limits only; a building that laid nothing still passes.
        EXPECT_LE(loot, 4) << name;
        EXPECT_LE(items, 3) << name;
        // A frame has to run between the destruction and the registry check, because the building
        // is only gone once that frame is over.
        engine::Object::Destroy(building);
        Frame();
        EXPECT_EQ(game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size(), areasBefore)
            << name;
    }
    EXPECT_EQ(Errors(), 0u) << ErrorText();
}

TEST_F(LevelContent, VillagesAndTownsLayTheirBuildingsOverLaterFramesInsideTheirFootprint) {
    for (const char* name : {"Village", "Town"}) {
        GameObject* place =
            engine::Templates::Instantiate(name, {-5.0f, 0.5f, 150.0f}, engine::Quat::Identity());
        ASSERT_NE(place, nullptr);
        game::SpawnArea* footprint = nullptr;
        // The buildings inside register global avoid areas of their own, so the place's footprint
        // is recognised by being its direct child. If several qualified, the last one found would
        // be used.
        for (auto* a : place->GetComponentsInChildren<game::SpawnArea>())
            if (a->isAvoidArea && a->isDecorationGlobalAvoidArea &&
                a->transform()->parent() == place->transform())
                footprint = a;
        ASSERT_NE(footprint, nullptr) << name;
        // The place stands at X -5 but must also cover X 0, so the footprint has to reach past its
        // own centre.
        EXPECT_TRUE(footprint->IsPointInside({0.0f, 0.0f, 150.0f}));
        // This counts afresh at each call, because buildings keep being added while frames run.
        const auto houses = [&] { return place->GetComponentsInChildren<game::House>().size(); };
        const std::size_t fixed = houses(); // the town's station is authored in place
        Frame();
        const std::size_t afterFirst = houses();
        // At most one more, not exactly one: the first frame may also lay nothing. With one fixed
        // building the count may be 1 or 2 here and must reach 5 after thirty more frames.
        EXPECT_LE(afterFirst, fixed + 1) << name << ": one building per frame";
        Frames(30);
        EXPECT_GE(houses(), fixed + 4) << name;
        // Only each building's origin is tested, not its whole outline, so walls may still cross
        // the edge of the footprint.
        for (auto* h : place->GetComponentsInChildren<game::House>())
            EXPECT_TRUE(footprint->IsPointInside(h->transform()->position())) << name;
        engine::Object::Destroy(place);
        Frame();
    }
    EXPECT_EQ(Errors(), 0u) << ErrorText();
}

// A long drive lays a town every few sections; each must not leave a new sound behind it.
TEST_F(LevelContent, TownsShareTheirSoundClipsInsteadOfMakingNewOnes) {
    // Both towns are kept alive until the end. The test compares clip addresses, and an address
    // could be reused if the first town and its clips had already been freed.
    GameObject* first =
        engine::Templates::Instantiate("Town", {-5.0f, 0.5f, 150.0f}, engine::Quat::Identity());
    GameObject* second =
        engine::Templates::Instantiate("Town", {-5.0f, 0.5f, 450.0f}, engine::Quat::Identity());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    auto* a = first->GetComponentInChildren<game::TradingTable>(true);
    auto* b = second->GetComponentInChildren<game::TradingTable>(true);
    ASSERT_TRUE(a && b && a->audioSource && b->audioSource);
    // This comes before the comparison because two missing clips would be equal as well and let
    // the test pass.
    ASSERT_NE(a->audioSource->clip, nullptr);
    EXPECT_EQ(a->audioSource->clip, b->audioSource->clip) << "the sale chime";

    const auto clips = [](GameObject* town) {
        // A set of addresses folds sources that share a clip into one entry, so towns with
        // different numbers of sources still compare equal. A source without a clip adds a null
        // entry.
        std::set<const engine::AudioClip*> made;
        for (auto* source : town->GetComponentsInChildren<engine::AudioSource>(true))
            made.insert(source->clip);
        return made;
    };
    EXPECT_EQ(clips(first), clips(second));
}

// A designer's slip in a style or a layout: the load is refused with a line naming the file and
// the field, never a half-read building.
TEST_F(LevelContent, AMalformedStyleOrLayoutIsReportedWithItsFileAndField) {
    // The base is a complete style, and each patch changes a single field of it, so a refusal can
    // be traced to that one change.
    const engine::AssetJson cottage = engine::AssetJson::parse(R"({"type": "BuildingStyle", "width": 7,
        "depth": 6, "wallHeight": 2.8, "doorWidth": 1.3, "doorHeight": 2.2, "roof": "Gable",
        "wall": "Resources/LevelGenerator/Materials/Plaster",
        "roofMaterial": "Resources/LevelGenerator/Materials/RoofTiles",
        "lootCounts": "Resources/LevelGenerator/Counts/HouseLoot",
        "lootTable": "Resources/LevelGenerator/Loot/House",
        "itemCounts": "Resources/LevelGenerator/Counts/HouseItems",
        "itemTable": "Resources/LevelGenerator/Items/House"})");
    struct Case {
        const char* json;  // a change to the cottage above (null removes a field), or a whole layout
        const char* field; // the report names it
    };
    // The two door cases use values equal to the wall's, 7 against a width of 7 and 2.8 against a
    // height of 2.8, so they pin the limit as strict: equal is already refused.
    const Case cases[] = {
        {R"({"width": null})", "width"},
        {R"({"width": "wide"})", "width"},
        {R"({"depth": 0})", "depth"},
        {R"({"doorWidth": 7})", "doorWidth"},     // no wall beside the door
        {R"({"doorHeight": 2.8})", "doorHeight"}, // no lintel
        {R"({"roof": "Flat"})", "roof"},
        {R"({"wall": "Resources/LevelGenerator/Materials/Nowhere"})", "wall"},
        // A table of another kind.
        {R"({"itemTable": "Resources/LevelGenerator/Counts/HouseItems"})", "itemTable"},
        {R"({"type": "LotLayout", "lots": []})", "lots"},
        {R"({"type": "LotLayout", "lots": [{"position": [1, 0, 2], "yaw": 90}, {"position": [1, 0]}]})",
         "lots[1].position"},
        {R"({"type": "LotLayout", "lots": [{"position": [1, 0, 2], "yaw": "east"}]})", "lots[0].yaw"},
    };
    int n = 0;
    for (const Case& c : cases) {
        engine::AssetJson json = engine::AssetJson::parse(c.json);
        // A layout names its own type and is loaded as it stands. A document without a type is a
        // patch for the cottage.
        if (!json.contains("type")) {
            engine::AssetJson patch = json;
            json = cottage;
            // A merge patch overwrites the fields it names, removes those set to null and keeps
            // the rest, so `{"width": null}` gives the cottage without a width.
            json.merge_patch(patch);
        }
        // Each case gets its own path, LandAsset1, LandAsset2 and so on, so no case can be
        // answered by an asset or a message of an earlier one.
        const std::string path = "Tests/LandAsset" + std::to_string(++n);
        // The log is emptied per case; otherwise the search below could match the report of an
        // earlier case.
        engine::Log::Clear();
        EXPECT_EQ(engine::AssetDatabase::LoadFromText(path, json.dump()), nullptr) << json.dump();
        // The closing quote after the field name is part of the search, so a report about
        // `wallHeight` cannot stand in for `wall`, nor one about `lots[0].yaw` for `lots`.
        EXPECT_NE(ErrorText().find("Asset '" + path + ".json': field '" + c.field + "'"), std::string::npos)
            << json.dump() << "\n"
            << ErrorText();
    }
    // The cottage the cases start from loads.
    engine::Log::Clear();
    // This is the control: if the base itself were refused, the refusals above would say little
    // about the patched fields.
    EXPECT_NE(engine::AssetDatabase::LoadFromText("Tests/LandAssetGood", cottage.dump()), nullptr)
        << ErrorText();
}

// A building whose style does not load stands as an empty lot: the game goes on, and the log
// says which file is wrong.
TEST_F(LevelContent, ABuildingWhoseStyleDoesNotLoadIsLeftOutWithoutACrash) {
    const std::string path = "Resources/LevelGenerator/BuildingStyles/Store";
    std::ifstream file(engine::AssetDatabase::root() / (path + ".json"));
    // This must stop the test before the style is replaced; with an unread file the restore step
    // would load an empty text.
    ASSERT_TRUE(file) << path;
    std::stringstream shipped;
    shipped << file.rdbuf();
    // Put the shipped style back whatever happens, for the tests after this one.
    struct Restore {
        const std::string& path;
        std::string text;
        // The destructor also runs when a failed ASSERT returns early. `path` is declared before
        // `restore`, so the reference it holds is still valid at that point.
        ~Restore() { engine::AssetDatabase::LoadFromText(path, text); }
    } restore{path, shipped.str()};

    // The refused load is made under the shipped style's own path, and the test relies on it
    // displacing the good style there.
    EXPECT_EQ(engine::AssetDatabase::LoadFromText(path, R"({"type": "BuildingStyle", "width": "wide"})"),
              nullptr);
    GameObject* store =
        engine::Templates::Instantiate("Town.Store", {50.0f, 0.5f, 50.0f}, engine::Quat::Identity());
    ASSERT_NE(store, nullptr);
    // Two frames give anything the template would normally do after its creation the chance to
    // run, and to crash.
    Frames(2);
    EXPECT_EQ(store->GetComponent<game::House>(), nullptr);
    EXPECT_EQ(store->transform()->childCount(), 0);
    EXPECT_NE(ErrorText().find("Asset '" + path + ".json': field 'width'"), std::string::npos) << ErrorText();
}

TEST_F(LevelContent, TheAuthoredIntervalsMeetHousesVillagesAndTowns) {
    // Paths given to Resources are relative to the Resources folder, unlike the asset database
    // paths used elsewhere in these tests, which include it.
    auto* town = engine::Resources::Load<game::FloatContainer>("LevelGenerator/TownInterval");
    auto* village = engine::Resources::Load<game::FloatContainer>("LevelGenerator/VillageInterval");
    ASSERT_TRUE(town && village);
    // An interval no longer than the 300 m section is already met by every next section, which
    // would leave no room for villages or houses.
    EXPECT_GT(town->GetValue(), 200.0f) << "with the defaults every section would be a town";
    // The generator's rule, applied to the authored values over a twenty-section journey.
    float lastTown = 0.0f, lastVillage = 0.0f;
    std::string kinds;
    // Counting starts at 1 because the first section, from 0 to 300, is placed by the scene and
    // not chosen by the generator.
    for (int i = 1; i <= 20; ++i) {
        const float z = content::kSectionLength * static_cast<float>(i);
        // The town is asked first, and a town leaves the village clock alone. With intervals of
        // 1800 and 900, Z 900 is a village, 1800 a town, and 2100 a village again, as the village
        // clock still stands at 900.
        if (z >= lastTown + town->GetValue()) {
            kinds += 'T';
            lastTown = z;
        } else if (z >= lastVillage + village->GetValue()) {
            kinds += 'V';
            lastVillage = z;
        } else {
            kinds += 'H';
        }
    }
    EXPECT_NE(kinds.find('H'), std::string::npos) << kinds;
    EXPECT_NE(kinds.find('V'), std::string::npos) << kinds;
    EXPECT_GE(std::count(kinds.begin(), kinds.end(), 'T'), 2) << kinds;
    // The index counts from zero, so 9 is the tenth section, at Z 3000. A journey without a town
    // gives npos, which fails here too.
    EXPECT_LE(kinds.find('T'), 9u) << kinds << ": a first town within ten sections";
}

TEST_F(LevelContent, TheGameSceneLaysTheFirstSectionsAtOnceWithRailsUnderTheTrain) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
    game::LevelGenerator* generator = game::LevelGenerator::Instance();
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(generator->firstSection.Get(), nullptr);
    // No frame has run yet, so no section has been laid and the next position is still the end of
    // the scene's own first section.
    EXPECT_FLOAT_EQ(generator->GetNextSpawnPosition().z, content::kSectionLength);
    Frames(3);
    // The player starts inside the first section's trigger.
    ASSERT_EQ(generator->GetActiveSections().size(), 3u);
    // Three sections laid end to end from 300 start at 300, 600 and 900.
    EXPECT_FLOAT_EQ(generator->GetActiveSections().back()->transform()->position().z, 900.0f);
    // One track: two rails per section, none of the journey's straight test track.
    int rails = 0;
    // Rails are told apart by the exact object name, so renaming them in the content breaks this
    // count.
    for (auto* r : engine::FindObjectsOfType<engine::MeshRenderer>())
        if (r->gameObject()->name == "Rail") ++rails;
    // Four sections stand here, the scene's own and three generated ones, with two rails each. A
    // higher number would mean a second track.
    EXPECT_EQ(rails, 2 * 4);
    // The first section's region at once; each generated section's three once its buildings stand.
    EXPECT_EQ(engine::NavMesh::regionCount(), 1);
    // The game has to run on here, because a generated section's regions are missing until its
    // buildings have been laid over later frames.
    Step(2.0f);
    EXPECT_EQ(engine::NavMesh::regionCount(), 1 + 3 * 3);
    EXPECT_EQ(Errors(), 0u) << ErrorText();
}

} // namespace
} // namespace world_tests
