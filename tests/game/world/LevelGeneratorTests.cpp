// The level generator: sections laid socket to socket along +Z, the town / village / houses
// choice, the five-section window, section triggers and the milestone display.
#include "game/combat/ZombieAI.h"
#include "game/items/WorldItemObject.h"
#include "game/world/GlobalDecorationsSpawnAvoidAreasRegistry.h"
#include "game/world/LevelGenerator.h"
#include "game/world/LevelSection.h"
#include "game/world/SectionTrigger.h"
#include "game/world/SimpleSpawner.h"
#include "game/world/SpawnArea.h"
#include "game/world/TownDistanceUi.h"
#include "game/world/TownSpawner.h"
#include "game/player/Player.h"
#include "game/journey/Locomotive.h"
#include "game/journey/TrainSectionsTrigger.h"
#include "tests/game/world/WorldFixture.h"
#include "engine/core/Find.h"
#include "engine/core/FrameLoop.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>

namespace world_tests {
namespace {

using engine::GameObject;
using engine::TemplateRef;
using game::LevelGenerator;
using game::LevelSection;

// A spawner with one point at the section's origin that always places `prefab`.
game::SimpleSpawner* OnePointSpawner(GameObject& section, const char* name, const char* prefab) {
    // The spawner's own object serves as its only spawn point, so what it places stands at the
    // section's Z. The tests rely on that to tell which section a placed object belongs to.
    auto* go = GameObject::Create(name, section.transform());
    auto* s = go->AddComponent<game::SimpleSpawner>();
    s->spawnPoints = {game::TransformRef(go->transform())};
    s->spawnPrefabs = {TemplateRef{prefab}};
    // A certain chance and a single prefab take all luck out of the spawner, so the tests can
    // expect exact contents.
    s->spawnChance = 1.0f;
    return s;
}

// A 300 m section: socket at +300, a town, a village and a house filler, two decoration
// spawners (the first skipped in towns, the second in villages) and a global avoid area.
void BuildTestSection(GameObject& root) {
    auto* section = root.AddComponent<LevelSection>();
    auto* socket = GameObject::Create("Socket", root.transform());
    // The position is local, so the socket stays 300 m ahead wherever the section is placed, and
    // the sections start at 300, 600, 900 and on.
    socket->transform()->SetLocalPosition({0.0f, 0.0f, 300.0f});
    section->Socket = socket->transform();

    auto* town = GameObject::Create("Town Spawner", root.transform());
    auto* townSpawner = town->AddComponent<game::TownSpawner>();
    townSpawner->townPrefab = TemplateRef{"Test.Town"};
    townSpawner->spawnPoint = town->transform();
    section->townSpawner = townSpawner;
    section->villageSpawner = OnePointSpawner(root, "Village Spawner", "Test.Village");
    section->houseSpawner = OnePointSpawner(root, "House Spawner", "Test.Houses");
    game::Spawner* a = OnePointSpawner(root, "Decorations A", "Test.A");
    game::Spawner* b = OnePointSpawner(root, "Decorations B", "Test.B");
    // The exclusion lists below name the same spawner objects as this list. A town therefore ends
    // up with B only, a village with A only, and houses with both.
    section->decorationSpawners = {a, b};
    section->spawnersExcludeInTown = {a};
    section->spawnersExcludeInVillage = {b};

    auto* footprint = GameObject::Create("Footprint", root.transform());
    auto* area = footprint->AddComponent<game::SpawnArea>();
    area->size = {10.0f, 5.0f, 10.0f};
    area->isAvoidArea = true;
    // With this flag each test section adds one entry to the global registry, which is what the
    // tests count when they check that removed sections leave it.
    area->isDecorationGlobalAvoidArea = true;
}

// The fixture replaces the real content with small marker templates. Each one leaves a `Placed`
// component with its kind, so a test can read back what the generator chose for a section.
class LevelGeneration : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // `name` is captured by value, because the function may run long after this loop.
        // `substr(5)` cuts the "Test." prefix, so "Test.Town" is recorded as "Town".
        for (const char* name : {"Test.Town", "Test.Village", "Test.Houses"})
            engine::Templates::Register(name, [name](GameObject& root) {
                root.AddComponent<Placed>()->kind = std::string(name).substr(5);
            });
        engine::Templates::Register("Test.Section", BuildTestSection);
    }

    // The scene-placed first section (0 to 300) and a generator after it.
    LevelGenerator* MakeGenerator(float town, float village, int preload) {
        engine::BuildScope scope;
        auto* first = Make("First Section");
        auto* firstSection = first->AddComponent<LevelSection>();
        auto* socket = Make("Socket", first->transform());
        socket->transform()->SetPosition({0.0f, 0.0f, 300.0f});
        firstSection->Socket = socket->transform();
        // Remembered so that a test can recognise the first section among all sections, or destroy
        // it before making another generator. Each call overwrites it.
        firstSectionObject = first;

        auto* generator = Make("Level Generator")->AddComponent<LevelGenerator>();
        generator->sectionPrefab = TemplateRef{"Test.Section"};
        generator->firstSection = firstSection;
        generator->townInterval = town;
        generator->villageInterval = village;
        // The count applies to the first request only. A value of 1 lets a test add one section
        // with every request, the first included; 5 fills the window at once.
        generator->preloadCount = preload;
        return generator;
    }

    // What filled a section: "Town", "Village" or "Houses", then the decorations it ran.
    static std::string Contents(LevelSection* section) {
        // The result joins the kind, a plus sign and the decoration letters in the order they are
        // found: "Town+B", "Houses+AB", or just "+" for a section with nothing in it yet.
        std::string kind, decorations;
        for (Placed* p : section->gameObject()->GetComponentsInChildren<Placed>()) {
            if (p->kind == "A" || p->kind == "B")
                decorations += p->kind;
            else
                kind = p->kind;
        }
        return kind + "+" + decorations;
    }

    // The scene's first section is included, so with a full window this returns six: the first and
    // five generated.
    static std::vector<LevelSection*> Sections() { return engine::FindObjectsOfType<LevelSection>(); }

    // How many of `objects` are still alive.
    static long Alive(const std::vector<engine::Ref<GameObject>>& objects) {
        // A `Ref` turns false once its object is destroyed. That lets the tests hold on to objects
        // over the frames that free them, where a raw pointer would dangle.
        return std::count_if(objects.begin(), objects.end(), [](auto& o) { return static_cast<bool>(o); });
    }

    // Frames until every requested section is filled (a piece every other frame), at most `limit`.
    int Settle(LevelGenerator* generator, int limit = 60) {
        // Returns the number of frames run. If the work does not finish, the limit is returned
        // with work still pending, so a caller that compares the number notices it.
        int frames = 0;
        while (generator->HasPendingWork() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    GameObject* firstSectionObject = nullptr;
};

TEST_F(LevelGeneration, EachSectionAlongZIsATownAVillageOrHousesByTheIntervals) {
    struct Case {
        const char* name;
        float town, village;
        // One letter per section from Z 300 on: T town, V village, H houses.
        std::string expected;
        // Where the two clocks stand after ten sections: the Z of the last town and the last
        // village, or 0 if there was none.
        float lastTown, lastVillage;
    };
    // The case with 600 for both, traced: 300 is houses and 600 a town. At 900 the village clock
    // still stands at 0, so it is a village; 1200 is a town again, and 1500 a village, exactly 600
    // after the last one.
    const Case cases[] = {
        {"the defaults make every section a town", 200, 2000, "TTTTTTTTTT", 3000, 0},
        {"the game's intervals: houses and villages between towns", 1800, 900, "HHVHHTVHHV", 1800, 3000},
        {"exactly one interval on is a town (greater or equal)", 600, 100000, "HTHTHTHTHT", 3000, 0},
        {"a section that qualifies for both is a town; the village clock does not move", 600, 600,
         "HTVTVTVTVT", 3000, 2700},
        {"villages only", 100000, 900, "HHVHHVHHVH", 0, 2700},
    };
    for (const Case& c : cases) {
        // With a preload of 1 each request adds exactly one section, so the kinds can be read one
        // by one.
        LevelGenerator* generator = MakeGenerator(c.town, c.village, 1);
        std::string kinds;
        for (int i = 0; i < 10; ++i) {
            generator->SpawnSection();
            // Needed from the second section on: only the first request fills its section at once,
            // and reading the contents too early would give "+".
            Settle(generator);
            // Only the newest section is read, because from the sixth request on the oldest ones
            // are being removed.
            LevelSection* newest = generator->GetActiveSections().back().Get();
            ASSERT_NE(newest, nullptr);
            EXPECT_FLOAT_EQ(newest->transform()->position().z, 300.0f * static_cast<float>(i + 1));
            const std::string contents = Contents(newest);
            kinds += contents[0];
            // Towns skip the first decoration spawner, villages the second, houses neither.
            const char* expectedDecorations = contents[0] == 'T' ? "+B" : contents[0] == 'V' ? "+A" : "+AB";
            EXPECT_EQ(contents.substr(contents.find('+')), expectedDecorations)
                << c.name << " section " << i + 1;
        }
        EXPECT_EQ(kinds, c.expected) << c.name;
        EXPECT_FLOAT_EQ(generator->GetLastTownActualDistance(), c.lastTown) << c.name;
        EXPECT_FLOAT_EQ(generator->GetLastVillageActualDistance(), c.lastVillage) << c.name;
        // The generated sections are children of the generator and go with it. The first section
        // stands on its own and must be destroyed separately, or it would still be there in the
        // next case.
        engine::Object::Destroy(generator->gameObject());
        engine::Object::Destroy(firstSectionObject);
        Frame();
    }
}

TEST_F(LevelGeneration, TheFirstRequestLaysThePreloadCountAtConsecutiveSockets) {
    LevelGenerator* generator = MakeGenerator(200, 2000, 3);
    generator->SpawnSection();
    // A reference to the generator's own list, so the second request below shows up in it without
    // asking again.
    auto& sections = generator->GetActiveSections();
    ASSERT_EQ(sections.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(sections[static_cast<std::size_t>(i)]->transform()->position().z, 300.0f * (i + 1));
    EXPECT_EQ(sections[0]->transform()->parent(), generator->transform());
    generator->SpawnSection();
    // The preload count is used up by the first request; the next one adds a single section.
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_FLOAT_EQ(sections.back()->transform()->position().z, 1200.0f);
    // The next position has moved to the end of the fourth section: 1200 plus its length of 300.
    EXPECT_FLOAT_EQ(generator->GetNextSpawnPosition().z, 1500.0f);
}

// Bodies lying together (siblings: one building's loot) go in one frame, so none is left awake
// and tumbling after its neighbours went; a great many go at most thirty-two a frame.
TEST_F(LevelGeneration, ARemovedSectionsBodiesLyingTogetherGoTogether) {
    engine::Templates::Register("Test.CounterSection", [](GameObject& root) {
        BuildTestSection(root);
        // One group fits under the limit of 32 a frame and has to go whole. The other does not,
        // and needs at least four frames.
        for (int count : {30, 100}) {
            auto* counter = GameObject::Create("Counter " + std::to_string(count), root.transform());
            for (int i = 0; i < count; ++i) {
                auto* loot = GameObject::Create("Loot", counter->transform());
                loot->AddComponent<engine::Rigidbody>();
                loot->AddComponent<engine::BoxCollider>();
            }
        }
    });
    LevelGenerator* generator = MakeGenerator(100000, 100000, 5);
    // Replaces the template set by `MakeGenerator`. It has to happen before the first request,
    // which already builds sections from it.
    generator->sectionPrefab = TemplateRef{"Test.CounterSection"};
    // A preload of 5 fills the window, so the single request further down is enough to push the
    // oldest section out.
    generator->SpawnSection();
    Frame();
    auto bodiesUnder = [&](const char* name) {
        std::vector<engine::Ref<GameObject>> out;
        // References are collected while the section is still in the active list; once it is
        // removed there is no way to reach it from there.
        for (auto* child : generator->GetActiveSections().front()->transform()->Find(name)->children())
            out.emplace_back(child->gameObject());
        return out;
    };
    const auto few = bodiesUnder("Counter 30"), many = bodiesUnder("Counter 100");
    generator->SpawnSection();
    int frames = 0;
    // The frame limit turns bodies that never go into a failed check after the loop instead of an
    // endless test.
    while ((Alive(few) > 0 || Alive(many) > 0) && frames < 120) {
        const long fewBefore = Alive(few), manyBefore = Alive(many);
        Frame();
        ++frames;
        // After any frame the small group is either untouched or gone entirely; going from 30 to
        // 12, say, would fail.
        EXPECT_TRUE(Alive(few) == fewBefore || Alive(few) == 0) << "frame " << frames;
        EXPECT_LE(manyBefore - Alive(many), 32) << "frame " << frames;
    }
    EXPECT_EQ(Alive(few) + Alive(many), 0);
}

// The first request fills its sections at once (the game is starting); a later one places its
// section at once and fills it over the next frames, in order, one spawner every other frame
// (what one places starts in the frame after), beginning after the section's own first frame.
TEST_F(LevelGeneration, ALaterSectionIsFilledOneSpawnerEveryOtherFrameAfterItsRequest) {
    LevelGenerator* generator = MakeGenerator(100000, 100000, 2);
    generator->SpawnSection();
    // Checked before any frame has run: the whole of the first request is done inside the call.
    EXPECT_FALSE(generator->HasPendingWork());
    for (auto& section : generator->GetActiveSections())
        EXPECT_EQ(Contents(section.Get()), "Houses+AB");

    generator->SpawnSection();
    LevelSection* newest = generator->GetActiveSections().back().Get();
    EXPECT_FLOAT_EQ(newest->transform()->position().z, 900.0f) << "placed at once";
    // "+" alone means that the section stands in its place but none of its spawners has run.
    EXPECT_EQ(Contents(newest), "+");
    // The contents after each of six frames. The first frame leaves the section empty, then the
    // house filler, A and B run on the second, fourth and sixth.
    const char* expected[] = {"+", "Houses+", "Houses+", "Houses+A", "Houses+A", "Houses+AB"};
    for (const char* contents : expected) {
        Frame();
        EXPECT_EQ(Contents(newest), contents);
    }
    EXPECT_FALSE(generator->HasPendingWork());

    // Two requests in one frame: the second section's pieces follow the first's.
    generator->SpawnSection();
    generator->SpawnSection();
    // The indexes count from zero: two preloaded sections and one later one come before these.
    // Five in all just fill the window, so nothing is removed and the indexes stay valid.
    LevelSection* third = generator->GetActiveSections()[3].Get();
    LevelSection* fourth = generator->GetActiveSections()[4].Get();
    Frames(6);
    EXPECT_EQ(Contents(third), "Houses+AB");
    EXPECT_EQ(Contents(fourth), "+");
    // Three spawners at one every other frame take six frames. An exact six shows that the second
    // section waited for the first and then kept the same pace.
    EXPECT_EQ(Settle(generator), 6);
    EXPECT_EQ(Contents(fourth), "Houses+AB");
}

TEST_F(LevelGeneration, APreloadCountOfZeroLaysNothingFirstAndOneSectionNext) {
    LevelGenerator* generator = MakeGenerator(200, 2000, 0);
    generator->SpawnSection();
    // The empty first request still counts as the preload. Otherwise the next one would again lay
    // zero sections and the land would never start.
    EXPECT_TRUE(generator->HasPreloaded());
    EXPECT_TRUE(generator->GetActiveSections().empty());
    generator->SpawnSection();
    ASSERT_EQ(generator->GetActiveSections().size(), 1u);
    EXPECT_FLOAT_EQ(generator->GetActiveSections()[0]->transform()->position().z, 300.0f);
}

TEST_F(LevelGeneration, OnlyTheFiveNewestSectionsLiveAndTheFirstSectionStays) {
    LevelGenerator* generator = MakeGenerator(1800, 900, 3);
    // Taken before any section exists, so the final size can be compared without assuming that the
    // registry starts empty.
    const std::size_t areasBefore = game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size();
    generator->SpawnSection();
    for (int i = 0; i < 5; ++i) {
        generator->SpawnSection();
        Frame();
        // Holds right after each request: a removed section drops out of the search even while its
        // parts are still waiting to be freed.
        EXPECT_LE(Sections().size(), 6u);
    }
    Frames(60); // what is left of the removed sections is freed within a second
    // Eight generated: sections 4 to 8 remain, oldest first.
    auto& sections = generator->GetActiveSections();
    ASSERT_EQ(sections.size(), 5u);
    // Three preloaded and five more make eight, from 300 to 2400. With the window at five, the
    // oldest left is the fourth, at 300 * 4 = 1200.
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(sections[static_cast<std::size_t>(i)]->transform()->position().z, 300.0f * (i + 4));
    auto alive = Sections();
    ASSERT_EQ(alive.size(), 6u);
    EXPECT_EQ(alive[0]->gameObject(), firstSectionObject);

    // Everything the removed sections' spawners placed went with them, and so did their avoid
    // areas' registrations.
    for (Placed* p : engine::FindObjectsOfType<Placed>())
        EXPECT_GE(p->transform()->position().z, 1200.0f);
    // Houses at 1200, 1500 and 2400 (a fill and two decorations), a town at 1800 and a village at
    // 2100 (a fill and one decoration).
    EXPECT_EQ(engine::FindObjectsOfType<Placed>().size(), 3u * 3u + 2u * 2u);
    // Live entries are counted apart from the size of the list, because a dead reference left
    // behind would raise the size without raising this count.
    std::size_t liveAreas = 0;
    for (auto& area : game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList())
        liveAreas += area ? 1 : 0;
    EXPECT_EQ(game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size(), areasBefore + 5);
    EXPECT_EQ(liveAreas, 5u);
}

// A section with loot (a body), a lying world item, a zombie placed by its spawner (a mind on a
// root without a body, bones with bodies under it), a global avoid area, and a great deal of
// plain scenery.
void BuildHeavySection(GameObject& root) {
    BuildTestSection(root);
    auto* loot = GameObject::Create("Loot", root.transform());
    loot->AddComponent<engine::Rigidbody>();
    loot->AddComponent<engine::BoxCollider>();
    // The zombie hangs under a spawner object of its own, so its removal has to find it deeper
    // than the section's direct children.
    auto* zombie = GameObject::Create("Zombie", GameObject::Create("Zombie Spawner", root.transform())->transform());
    zombie->AddComponent<game::ZombieAI>();
    GameObject::Create("Bone", zombie->transform())->AddComponent<engine::Rigidbody>();
    GameObject::Create("Item", root.transform())->AddComponent<game::WorldItemObject>();
    // Forty rows of one parent and fifty stones make 2040 game objects, far more than one frame's
    // share, so the freeing has to spread out.
    for (int i = 0; i < 40; ++i) {
        auto* row = GameObject::Create("Scenery Row", root.transform());
        for (int k = 0; k < 50; ++k)
            GameObject::Create("Stone", row->transform());
    }
}

TEST_F(LevelGeneration, ARemovedSectionTakesItsItemsAndAvoidAreasAtOnceThenItsBodiesThenItsSceneryWithinASecond) {
    engine::Templates::Register("Test.HeavySection", BuildHeavySection);
    LevelGenerator* generator = MakeGenerator(100000, 100000, 5);
    generator->sectionPrefab = TemplateRef{"Test.HeavySection"};
    generator->SpawnSection();
    Frame();
    // Measured with the window full, so the entry the sixth section adds must be balanced by the
    // one the oldest gives up.
    const std::size_t areasBefore = game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size();
    auto* oldest = generator->GetActiveSections().front().Get();
    engine::Ref<GameObject> loot(oldest->transform()->Find("Loot")->gameObject());
    engine::Ref<GameObject> item(oldest->transform()->Find("Item")->gameObject());
    engine::Ref<GameObject> scenery(oldest->transform()->Find("Scenery Row")->gameObject());
    engine::Ref<GameObject> zombie(oldest->transform()->Find("Zombie Spawner/Zombie")->gameObject());
    // All forty rows are tracked, not just one, so the test can see any ground go too early and
    // measure how many rows a frame takes.
    std::vector<engine::Ref<GameObject>> rows;
    for (auto* child : oldest->transform()->children())
        if (child->gameObject()->name == "Scenery Row") rows.emplace_back(child->gameObject());
    ASSERT_EQ(rows.size(), 40u);

    generator->SpawnSection(); // the sixth: the oldest goes
    auto liveAreas = [] {
        std::size_t n = 0;
        for (auto& a : game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList())
            n += a ? 1 : 0;
        return n;
    };
    // Checked before any frame has run. Five remain because the new section has already registered
    // its area while the oldest one's is gone, and decorations placed from now on must not avoid
    // land that is leaving.
    EXPECT_EQ(liveAreas(), 5u) << "its avoid area leaves at once";
    EXPECT_LT(game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size(), areasBefore + 1);
    ASSERT_EQ(generator->GetActiveSections().size(), 5u);
    Frame();
    // The removed section no longer counts, although much of its scenery is still alive at this
    // point.
    EXPECT_EQ(Sections().size(), 6u);
    EXPECT_FALSE(item) << "lying world items go at the end of the request frame";
    EXPECT_TRUE(scenery) << "plain scenery is freed over later frames";
    auto left = [&] { return Alive(rows); };
    ASSERT_NE(generator->GetRemovedSectionsHolder(), nullptr);
    // Left alone while the new section spreads its own work (half a second); then its bodies and
    // zombies, while all of its ground is still there; then its scenery, a few hundred objects a
    // frame.
    int frames = 1;
    // `frames` starts at 1 for the frame already run above. The loop goes on until both the loot
    // and the zombie are gone, and on each pass expects all forty rows to be standing, so bodies
    // never lose the ground below them.
    while ((loot || zombie) && frames < 120) {
        EXPECT_EQ(left(), 40) << "no ground goes before the bodies that may lie on it";
        Frame();
        ++frames;
    }
    EXPECT_FALSE(loot) << "bodies go";
    EXPECT_FALSE(zombie) << "and zombies, whole";
    EXPECT_GE(frames, 30) << "not while the new section is still being filled";
    // Skips the frames between the last body and the first row, so that the spread of the scenery
    // is measured from the frame it really starts.
    while (left() == 40 && frames < 120) {
        Frame();
        ++frames;
    }
    const int firstFreed = frames;
    long previous = left();
    while (generator->GetRemovedSectionsHolder()->transform()->childCount() > 0 && frames < 120) {
        Frame();
        ++frames;
        // Eleven rows of 51 objects are 561, which allows a little over the 500 because rows are
        // counted whole.
        EXPECT_LE(previous - left(), 11) << "about 500 objects a frame";
        previous = left();
    }
    EXPECT_EQ(left(), 0);
    EXPECT_GT(frames - firstFreed, 2) << "over several frames";
    // Counted from the request itself, so the wait, the bodies and the scenery together must fit
    // into these sixty frames.
    EXPECT_LE(frames, 60) << "within a second";
    EXPECT_EQ(generator->GetRemovedSectionsHolder()->transform()->childCount(), 0);
}

// Many bodies: a few a frame, never all of them in one.
TEST_F(LevelGeneration, ARemovedSectionsBodiesGoAFewAFrame) {
    engine::Templates::Register("Test.LootSection", [](GameObject& root) {
        BuildTestSection(root);
        for (int i = 0; i < 100; ++i) {
            // Each body gets a shelf of its own, so none are siblings and the rule that keeps
            // neighbours together does not apply. What remains is the plain limit per frame.
            auto* loot = GameObject::Create("Loot", GameObject::Create("Shelf", root.transform())->transform());
            loot->AddComponent<engine::Rigidbody>();
            loot->AddComponent<engine::BoxCollider>();
        }
    });
    LevelGenerator* generator = MakeGenerator(100000, 100000, 5);
    generator->sectionPrefab = TemplateRef{"Test.LootSection"};
    generator->SpawnSection();
    Frame();
    std::vector<engine::Ref<GameObject>> bodies;
    for (auto* b : generator->GetActiveSections().front()->gameObject()->GetComponentsInChildren<engine::Rigidbody>())
        bodies.emplace_back(b->gameObject());
    ASSERT_EQ(bodies.size(), 100u);
    generator->SpawnSection();
    auto alive = [&] { return Alive(bodies); };
    long previous = alive();
    int frames = 0, framesWithRemovals = 0;
    while (alive() > 0 && frames < 120) {
        Frame();
        ++frames;
        EXPECT_LE(previous - alive(), 20) << "frame " << frames;
        // The comparison adds 1 for a frame that removed something and 0 otherwise. It has to come
        // before `previous` is updated.
        framesWithRemovals += previous != alive();
        previous = alive();
    }
    EXPECT_EQ(alive(), 0) << "all within two seconds";
    // A hundred bodies at no more than twenty a frame need at least five frames.
    EXPECT_GE(framesWithRemovals, 5);
}

TEST_F(LevelGeneration, ATemplateWithoutASectionIsReportedAndRemoved) {
    engine::Templates::Register("Test.NotASection", [](GameObject&) {});
    LevelGenerator* generator = MakeGenerator(200, 2000, 1);
    generator->sectionPrefab = TemplateRef{"Test.NotASection"};
    generator->SpawnSection();
    // The frame lets the destruction of the useless object finish; before it, the object could
    // still hang under the generator.
    Frame();
    EXPECT_TRUE(generator->GetActiveSections().empty());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Test.NotASection"));
    // The generator must not keep the object it built from the template, or each failed request
    // would add another.
    EXPECT_EQ(generator->transform()->childCount(), 0);
}

// Adds what is needed to fire a section trigger in either mode: by a body entering its box, or by
// the locomotive's Z passing it.
class SectionTriggers : public LevelGeneration {
protected:
    game::SectionTrigger* MakeTrigger(float z, bool zMode) {
        engine::BuildScope scope;
        auto* go = Make("Section Trigger");
        go->transform()->SetPosition({0.0f, 0.0f, z});
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        // The box reaches from X -10 to 10 and one metre to each side in Z, so bodies placed at X
        // 0 and X 2 both start inside it.
        go->GetComponent<engine::BoxCollider>()->SetSize({20.0f, 10.0f, 2.0f});
        auto* t = go->AddComponent<game::SectionTrigger>();
        t->triggerBasedOffLocomotiveZPosition = zMode;
        return t;
    }
    // A kinematic body with a box, at `position`.
    template <class Marker> GameObject* Body(const char* name, glm::vec3 position) {
        engine::BuildScope scope;
        auto* go = Make(name);
        go->transform()->SetPosition(position);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        // Kinematic bodies neither fall nor push each other away, so they stay inside the trigger
        // for the whole test.
        rb->SetIsKinematic(true);
        go->AddComponent<engine::BoxCollider>();
        // `void` stands for a body without a marker. The check has to be `if constexpr`, since
        // `AddComponent<void>` would not compile even in a branch that is never taken.
        if constexpr (!std::is_void_v<Marker>) go->AddComponent<Marker>();
        return go;
    }
};

TEST_F(SectionTriggers, TheTrainAndThePlayerEnteringInOneStepMakeOneRequest) {
    LevelGenerator* generator = MakeGenerator(200, 2000, 1);
    game::SectionTrigger* trigger = MakeTrigger(0.0f, false);
    // The train and the player are both in place before the first frame, so the trigger meets them
    // in the same physics step.
    Body<game::TrainSectionsTrigger>("Train", {0, 0, 0});
    Body<game::Player>("Player", {2, 0, 0});
    Frames(3);
    EXPECT_TRUE(trigger->isTriggered);
    // With a preload of 1, a second request would have laid a second section, so the count shows
    // how many were made.
    EXPECT_EQ(generator->GetActiveSections().size(), 1u);
}

TEST_F(SectionTriggers, OtherCollidersDoNotFireIt) {
    LevelGenerator* generator = MakeGenerator(200, 2000, 1);
    game::SectionTrigger* trigger = MakeTrigger(0.0f, false);
    // The same body in the same place as the train in the test before, without the marker
    // component. Only the marker can make the difference.
    Body<void>("Crate", {0, 0, 0});
    Frames(3);
    EXPECT_FALSE(trigger->isTriggered);
    EXPECT_TRUE(generator->GetActiveSections().empty());
}

TEST_F(SectionTriggers, InZModeItFiresOnceTheLocomotiveIsPastNotLevel) {
    LevelGenerator* generator = MakeGenerator(200, 2000, 1);
    game::SectionTrigger* trigger = MakeTrigger(50.0f, true);
    auto* train = Make("Locomotive");
    train->AddComponent<game::Locomotive>();
    // The Z is exactly the trigger's, which is not yet past it. X 30 lies outside the trigger's
    // box, and the mode must not care about that.
    train->transform()->SetPosition({30.0f, 0.0f, 50.0f});
    Frames(2);
    EXPECT_FALSE(trigger->isTriggered);
    // One millimetre further is enough, which shows the comparison is strict and has no margin.
    train->transform()->SetPosition({0.0f, 0.0f, 50.001f});
    Frames(2);
    EXPECT_TRUE(trigger->isTriggered);
    // Still past the trigger on later frames, so without the latch each frame would ask for
    // another section.
    train->transform()->SetPosition({0.0f, 0.0f, 100.0f});
    Frames(2);
    EXPECT_EQ(generator->GetActiveSections().size(), 1u) << "fires once";
}

// No section is ever requested in these tests: the display works from the generator's interval and
// the distance travelled alone.
class TownMilestones : public LevelGeneration {};

TEST_F(TownMilestones, TheDisplayShowsTheMilestonesAroundTheTravelledDistance) {
    struct Case {
        float townInterval, distance;
        const char *a, *b, *current;
        float t;
    };
    // The milestone step is the town interval rounded up to whole 300 m sections. For 2500 that is
    // nine sections, 2700 m, so at 3000 m the marker is 300 / 2700 = 1/9 of the way. At 1799.96
    // the distance text rounds to 1800.0m while the milestones still read 0m and 1800m, as they
    // follow the unrounded value.
    const Case cases[] = {
        {2500, 3000, "2700m", "5400m", "3000.0m", 1.0f / 9.0f},
        {200, 450, "300m", "600m", "450.0m", 0.5f},
        {1800, 0, "0m", "1800m", "0.0m", 0.0f},
        {1800, 1799.96f, "0m", "1800m", "1800.0m", 1799.96f / 1800.0f},
        {300, 299.5f, "0m", "300m", "299.5m", 299.5f / 300.0f},
        // Below 1 the interval counts as 1: one section per milestone.
        {0, 450, "300m", "600m", "450.0m", 0.5f},
        {-50, 620, "600m", "900m", "620.0m", 20.0f / 300.0f},
        {0.5f, 10, "0m", "300m", "10.0m", 10.0f / 300.0f},
    };
    for (const Case& c : cases) {
        LevelGenerator* generator = MakeGenerator(c.townInterval, 2000, 1);
        auto* trainObject = Make("Locomotive");
        auto* train = trainObject->AddComponent<game::Locomotive>();
        Frame(); // records the start position
        // The move has to come after the frame above. Distance is measured from the recorded
        // start, so moving first would make this the start and the distance zero.
        trainObject->transform()->SetPosition({0.0f, 0.0f, c.distance});

        auto* display = Make("Town Distance");
        auto* a = Make("A", display->transform());
        auto* b = Make("B", display->transform());
        auto* marker = Make("Marker", display->transform());
        // Both ends share a Y of 20 while the marker is given none, so the marker can only reach
        // that height by being placed between them.
        a->transform()->SetPosition({-100, 20, 0});
        b->transform()->SetPosition({100, 20, 0});
        auto* ui = display->AddComponent<game::TownDistanceUi>();
        ui->levelGenerator = generator;
        ui->locomotive = train;
        ui->pointA = a->transform();
        ui->pointB = b->transform();
        ui->movingPoint = marker->transform();
        auto* aText = Make("A Text")->AddComponent<engine::Text>();
        auto* bText = Make("B Text")->AddComponent<engine::Text>();
        auto* dText = Make("Distance Text")->AddComponent<engine::Text>();
        ui->pointAText = aText;
        ui->pointBText = bText;
        ui->currentDistanceText = dText;
        Frames(2);

        EXPECT_EQ(aText->text, c.a) << c.townInterval << " at " << c.distance;
        EXPECT_EQ(bText->text, c.b) << c.townInterval << " at " << c.distance;
        EXPECT_EQ(dText->text, c.current) << c.townInterval << " at " << c.distance;
        // The ends are 200 apart, from -100 to 100. A ninth of the way gives -100 + 200 / 9, about
        // -77.8.
        EXPECT_NEAR(marker->transform()->position().x, -100.0f + 200.0f * c.t, 1e-2f);
        EXPECT_NEAR(marker->transform()->position().y, 20.0f, 1e-4f);
        // Nothing in this loop is destroyed one by one, so this reset is what keeps the
        // locomotive, generator and display of one case out of the next.
        engine::FrameLoop::Reset();
    }
}

} // namespace
} // namespace world_tests
