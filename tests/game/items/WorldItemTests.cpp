// World items: the factory, pick-up, drops and throws, what is stored, and units kept across it
// all.
#include "game/interaction/Interactive.h"
#include "tests/game/items/InventoryFixture.h"
#include "game/items/WorldItemPackableReference.h"
#include "game/items/WorldItemsFactory.h"
#include "engine/core/Application.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Json.h"
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

using namespace game;
using engine::PlayerPrefs;
using inventory_test::Describe;

namespace {

// Checks how items lying in the world are created, picked up, packed, stored and restored, and
// that no units are lost or doubled on the way. The fixture sets up two kinds, one of them with a
// bodiless template of its own; tests then create objects through the factory or the dropper and
// trigger them through their interactive. Destroyed objects leave the scene at a frame, so some
// checks are made before Frame() and others after it. The storage tests also run a frame after
// creating the save component, because the old record is restored there and nothing is written
// before that.
constexpr glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

class WorldItemTest : public inventory_test::InventoryTest {
protected:
    // Leaves beans without a template, so that it falls through to the caller's default or the
    // last resort, while flat names the one registered here.
    void SetUp() override {
        InventoryTest::SetUp();
        beans = Kind("beans", 8);
        // A kind with its own template: a world item without a body, to show throws need one.
        engine::Templates::Register("TestFlatItem", [](engine::GameObject& root) {
            // The child's name serves as this template's mark: when Find("Use") returns something,
            // the object was built from TestFlatItem.
            engine::GameObject* use = engine::GameObject::Create("Use", root.transform());
            use->AddComponent<Interactive>();
            root.AddComponent<WorldItemObject>()->FillReferences();
        });
        flat = Kind("flat", 8);
        flat->WorldItemPrefab = {"TestFlatItem"};
    }

    // Goes through the interaction, as a player's use would, so the item's own conditions apply.
    // The item must have its interactive set.
    static void PickUp(WorldItemObject* item) { item->interactive->ExecuteInteraction(InteractionData{}); }

    ItemConfig* beans = nullptr;
    ItemConfig* flat = nullptr;
};

// Walks down the choice one level at a time: the kind's template wins over a given default, then
// the default is used, then the last resort, and with nothing registered the result is null plus a
// warning.
TEST_F(WorldItemTest, TheFactoryChoosesTheKindsTemplateThenTheDefaultThenTheLastResort) {
    auto* own = WorldItemsFactory::CreateFor(flat->CreateInstance(), glm::vec3(1.0f), kNoRotation,
                                             {"DefaultWorldItemObject"});
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->gameObject()->transform()->Find("Use"), nullptr) << "the kind's own template";
    // The template below captures this counter by reference, so it must not be built after this
    // test has returned.
    int initialized = 0;

    engine::Templates::Register("TestDefault", [&](engine::GameObject& root) {
        auto* item = root.AddComponent<WorldItemObject>();
        // The listener is attached while the template is being built, before the factory hands the
        // item its instance. A count of 1 therefore shows that initialization came after the build
        // and ran once.
        item->OnInitializeEvent.AddListener([&] { ++initialized; });
        root.name = "made from the caller's default";
    });
    auto instance = beans->CreateInstance();
    // This overload takes Euler angles in degrees; the 90 about y is read back from the transform
    // below.
    auto* fromDefault = WorldItemsFactory::CreateFor(instance, glm::vec3(2.0f, 0.0f, 0.0f),
                                                     glm::vec3(0.0f, 90.0f, 0.0f), {"TestDefault"});
    ASSERT_NE(fromDefault, nullptr);
    EXPECT_EQ(fromDefault->gameObject()->name, "made from the caller's default");
    EXPECT_EQ(fromDefault->GetStoredInstance(), instance);
    EXPECT_EQ(initialized, 1);
    EXPECT_NEAR(fromDefault->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(fromDefault->transform()->parent(), nullptr);

    // A named template that is not registered is passed over, with a warning.
    beans->WorldItemPrefab = {"NoSuchTemplate"};
    // The kind names an unknown template and the call passes no default, so both earlier choices
    // fail and the last resort is built.
    auto* fallback = WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(0.0f), kNoRotation);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->gameObject()->name, "DefaultWorldItemObject");
    EXPECT_EQ(LogCount(engine::LogLevel::Warning, "NoSuchTemplate"), 1);

    // Clearing removes the last resort as well, which leaves the factory nothing to build from.
    engine::Templates::Clear();
    EXPECT_EQ(WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(0.0f), kNoRotation), nullptr);
    EXPECT_EQ(LogCount(engine::LogLevel::Warning, "No world item prefab defined for Instance of beans!"), 1);
}

// Covers both forms of Drop: a volume is split into single objects, while a lone instance returns
// the object made, which the throw checks need.
TEST_F(WorldItemTest, DroppingAStackMakesOneObjectPerUnitAndAThrowPushesOnlyABody) {
    MakeInventory();
    auto instance = beans->CreateInstance();
    dropper->Drop(std::make_shared<ItemsVolume>(instance, 3), false);
    // Read before a frame has run, so the bodies have not fallen and the pose can be compared
    // exactly with the drop point.
    auto lying = WorldItems();
    ASSERT_EQ(lying.size(), 3u);
    for (auto* item : lying) {
        // The three objects share one instance; splitting a stack does not clone it.
        EXPECT_EQ(item->GetStoredInstance(), instance);
        EXPECT_EQ(item->transform()->position(), glm::vec3(0.0f, 1.0f, 1.0f));
        EXPECT_EQ(item->transform()->rotation(), kNoRotation);
    }

    auto* thrown = dropper->Drop(beans->CreateInstance(), true);
    ASSERT_NE(thrown, nullptr);
    ASSERT_NE(thrown->GetPhysicsBody(), nullptr);
    const float mass = thrown->GetPhysicsBody()->mass();
    // An impulse changes velocity by impulse divided by mass, so 5 along z gives 5 / mass: a mass
    // of 2 would leave at 2.5. Reading the mass from the body keeps the check valid if the
    // template's mass changes.
    EXPECT_NEAR(thrown->GetPhysicsBody()->velocity().z, 5.0f / mass, 1e-4f)
        << "impulse along the throw direction";
    auto* lies = dropper->Drop(beans->CreateInstance(), false);
    EXPECT_NEAR(glm::length(lies->GetPhysicsBody()->velocity()), 0.0f, 1e-6f);

    // A throw needs a body to push. Without one the item must still be created, just with no
    // impulse.
    auto* bodiless = dropper->Drop(flat->CreateInstance(), true);
    ASSERT_NE(bodiless, nullptr);
    EXPECT_EQ(bodiless->GetPhysicsBody(), nullptr);
}

// Picking up and packing share one consumed state, so whichever comes first takes the units and
// the other gets nothing.
TEST_F(WorldItemTest, PickingUpAddsItsUnitsOnceAndRemovesTheObject) {
    auto* inventory = MakeInventory();
    auto instance = beans->CreateInstance();
    auto* item = WorldItemsFactory::CreateFor(instance, glm::vec3(0.0f, 0.0f, 3.0f), kNoRotation);
    // One object can stand for several units; the pick-up must add 3, not 1.
    item->itemsAmount = 3;
    PickUp(item);
    // The object still exists here, so only the consumed state stops a second add, which would
    // show as beans6.
    PickUp(item); // again before the deferred destroy: nothing more
    EXPECT_EQ(Describe(*inventory->GetModel())[0], "beans3");
    EXPECT_EQ(inventory->GetModel()->GetSlotData(0)->ItemsVolume()->ItemInstance(), instance);
    EXPECT_EQ(item->TakeForPacking(), nullptr) << "already consumed: cannot be packed as well";
    EXPECT_EQ(item->GetPackItemInstance(), nullptr);
    Frame();
    EXPECT_TRUE(WorldItems().empty());

    // Packing first leaves nothing to pick up.
    auto* packed = WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(0.0f), kNoRotation);
    engine::GameObject* child = Make("Handle", packed->transform());
    WorldItemPackableReference* reference = nullptr;
    {
        engine::BuildScope scope;
        reference = child->AddComponent<WorldItemPackableReference>();
        reference->worldItemObject = packed;
    }
    // The reference sits on a child, but packing has to remove the whole world item, so the target
    // is the item's own object and not the handle.
    EXPECT_EQ(reference->GetDestroyOnPackTarget(), packed->gameObject());
    // The first take consumes the item, so the second returns null.
    EXPECT_NE(reference->TakeForPacking(), nullptr);
    EXPECT_EQ(reference->TakeForPacking(), nullptr);
    PickUp(packed);
    // The slot stays at 3; a pick-up that ignored the packing would make it beans4.
    EXPECT_EQ(Describe(*inventory->GetModel())[0], "beans3");

    // Items that ask not to be picked up stay.
    auto* fixed = WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(0.0f), kNoRotation);
    fixed->dontPickUpOnInteract = true;
    PickUp(fixed);
    Frame();
    // A refused pick-up must not mark the item consumed, or it would lie there unusable.
    EXPECT_FALSE(fixed->IsConsumed());
    EXPECT_EQ(WorldItems().size(), 1u);
}

TEST_F(WorldItemTest, APickUpWithAFullInventoryMovesTheItemToTheDropPoint) {
    auto* inventory = MakeInventory();
    auto* other = Kind("other", 1);
    // Units of this kind do not stack, so six of them occupy the six slots and leave no room for
    // beans.
    inventory->AddItems({{other, 6}});
    auto instance = beans->CreateInstance();
    auto* item = WorldItemsFactory::CreateFor(instance, glm::vec3(4.0f, 0.0f, 4.0f), kNoRotation);
    PickUp(item);
    // A step of zero time lets the deferred destroy happen without letting the new body fall,
    // which keeps the exact position check below valid.
    Frame(0.0f);
    auto lying = WorldItems();
    ASSERT_EQ(lying.size(), 1u);
    // The old pointer is compared as an address only, since its object is gone by now. The units
    // are carried on by a new object holding the same instance.
    EXPECT_NE(lying[0], item);
    EXPECT_EQ(lying[0]->GetStoredInstance(), instance);
    EXPECT_EQ(lying[0]->transform()->position(), glm::vec3(0.0f, 1.0f, 1.0f));
}

// Each case alters a freshly made item and then asks whether the record contains it. The cases run
// one after another against the same save component.
TEST_F(WorldItemTest, OnlyItemsMadeAtRunTimeThatArePresentAndActiveAreStored) {
    auto* saveLoad = MakeSaveLoad();
    // Lets the save component get past its restore before records are requested.
    Frame();
    // Stays alive through the whole table, because an untouched spawned item is left out only
    // while its section exists.
    auto* sectionRoot = Make("Section");

    struct Lying {
        const char* name;
        // Applied after the factory has initialized the item, so it can undo or override what the
        // factory set.
        std::function<void(WorldItemObject&)> make;
        bool stored;
    };
    const std::vector<Lying> cases = {
        {"dropped", [](WorldItemObject&) {}, true},
        {"placed in the scene", [&](WorldItemObject& w) { w.initializeOnAwake = true; }, false},
        {"inactive", [](WorldItemObject& w) { w.gameObject()->SetActive(false); }, false},
        {"holding no item", [](WorldItemObject& w) { w.Initialize(nullptr); }, false},
        {"sold this frame", [](WorldItemObject& w) { engine::Object::Destroy(w.gameObject()); }, false},
        {"spawned, untouched, section alive", [&](WorldItemObject& w) { w.SetSpawnedBySection(sectionRoot); },
         false},
        {"spawned, then grabbed",
         [&](WorldItemObject& w) {
             w.SetSpawnedBySection(sectionRoot);
             w.MarkTouched();
         },
         true},
    };
    for (const Lying& c : cases) {
        SCOPED_TRACE(c.name);
        auto* item = WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(1.0f, 2.0f, 3.0f),
                                                  glm::vec3(0.0f, 45.0f, 0.0f));
        c.make(*item);
        // An empty record is the text "[]", so any other text means that the item was stored.
        // Asking before the next frame matters for the sold case: its object is marked for
        // destruction but not yet removed.
        const std::string record = saveLoad->GetSaveData();
        EXPECT_EQ(record != "[]", c.stored) << record;
        if (c.stored) {
            // The record is a JSON array of strings, and each string holds one item's data in text
            // form, hence the second parse.
            auto entries = engine::ParseJson(record);
            ASSERT_TRUE(entries && entries->size() == 1);
            auto data = WorldItemSaveData::Parse((*entries)[0].get<std::string>());
            ASSERT_TRUE(data);
            EXPECT_EQ(data->Position, glm::vec3(1.0f, 2.0f, 3.0f));
            // The angle has passed through a quaternion, so it is compared with a tolerance,
            // unlike the position.
            EXPECT_NEAR(data->Rotation.y, 45.0f, 1e-3f);
        }
        // Clears the scene for the next case; a leftover item would appear in its record and break
        // both the "[]" check and the count of one.
        engine::Object::Destroy(item->gameObject());
        Frame();
    }

    // The section is gone (the land moved on): its leftover loot is stored from now on.
    auto* leftover = WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(0.0f), kNoRotation);
    leftover->SetSpawnedBySection(sectionRoot);
    EXPECT_EQ(saveLoad->GetSaveData(), "[]");
    // Nothing about the item itself changes here. Losing its section is enough to turn the record
    // from "[]" into one that holds it.
    engine::Object::Destroy(sectionRoot);
    Frame();
    EXPECT_NE(saveLoad->GetSaveData(), "[]");
}

TEST_F(WorldItemTest, StoredItemsComeBackAtTheirPoseWithTheLastResortTemplate) {
    MakeInventory([](InventoryPresenter&) {});
    // beans has no template of its own, so the drop uses this one. Restoring does not go through
    // the dropper, and the name check below tells the two apart.
    dropper->defaultItemPrefab = {"TestFlatItem"};
    MakeSaveLoad();
    Frame();
    auto* dropped = dropper->Drop(beans->CreateInstance(), false);
    dropped->transform()->SetPositionAndRotation({3.0f, 0.5f, -1.0f}, engine::Quat::Euler(0.0f, 30.0f, 0.0f));
    ASSERT_NE(dropped->gameObject()->transform()->Find("Use"), nullptr)
        << "dropped with the dropper's default";
    // Quitting writes the record, which is then kept as text to compare after the restart.
    engine::Application::RaiseQuit();
    const std::string stored = PlayerPrefs::GetString("TestWorldItems");

    // Stands in for a restart: the objects and application state go, while PlayerPrefs keeps its
    // contents.
    engine::FrameLoop::Reset();
    engine::Application::ResetForTests();
    auto* next = MakeSaveLoad();
    Frame();
    auto lying = WorldItems();
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_EQ(lying[0]->gameObject()->name, "DefaultWorldItemObject") << "not the dropper's default";
    EXPECT_EQ(lying[0]->transform()->parent(), nullptr);
    EXPECT_NEAR(glm::length(lying[0]->transform()->position() - glm::vec3(3.0f, 0.5f, -1.0f)), 0.0f, 0.02f);
    EXPECT_NEAR(lying[0]->transform()->eulerAngles().y, 30.0f, 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("TestWorldItems"), stored) << "the key stays after restoring";
    EXPECT_TRUE(next->HasRestored());
}

// Follows the record through scene changes: the component must leave the key alone until its first
// frame, then write at a pause and again as the scene ends.
TEST_F(WorldItemTest, TheRecordIsWrittenAtPauseAndSceneEndButNeverBeforeItWasRestored) {
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuild("Land", [](engine::Scene&) {
        auto* go = engine::GameObject::Create("World Items");
        go->AddComponent<WorldItemsSaveLoad>()->saveKey = "TestWorldItems";
    });
    engine::SceneManager::AddToBuild("Menu", [](engine::Scene&) {});

    // An unload before the first frame must not wipe what was stored.
    PlayerPrefs::SetString("TestWorldItems", "[\"kept\"]");
    engine::SceneManager::LoadSceneImmediate("Land");
    engine::SceneManager::LoadSceneImmediate("Menu");
    EXPECT_EQ(PlayerPrefs::GetString("TestWorldItems"), "[\"kept\"]");

    PlayerPrefs::DeleteAll();
    engine::SceneManager::LoadSceneImmediate("Land");
    // The restore has to happen first, as the pause below writes nothing before it.
    Frame();
    WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(1.0f, 0.0f, 0.0f), kNoRotation);
    engine::Application::SetPaused(true);
    const std::string atPause = PlayerPrefs::GetString("TestWorldItems");
    EXPECT_NE(atPause, "[]");
    engine::Application::SetPaused(false);
    // Made after the pause, so the pause's record holds one item and the one from the scene's end
    // must hold two. That second write has to collect the items while they still exist.
    WorldItemsFactory::CreateFor(beans->CreateInstance(), glm::vec3(2.0f, 0.0f, 0.0f), kNoRotation);
    engine::SceneManager::LoadSceneImmediate("Menu");
    auto entries = engine::ParseJson(PlayerPrefs::GetString("TestWorldItems"));
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 2u) << "both items, stored as the scene was torn down";
}

// Every way an item moves between the inventory and the world keeps each kind's unit count.
TEST_F(WorldItemTest, UnitsAreConservedAcrossPickUpDropThrowAndRestore) {
    auto* canteen = StatefulKind("canteen");
    auto* other = Kind("other", 1);
    // Used for the first start and again for the restart. The starting items are set both times,
    // so equal counts at the end also show that they are not added on top of what was stored.
    auto build = [&] {
        auto* inv = MakeInventory([&](InventoryPresenter& p) {
            p._testItems = {{beans, 10}, {canteen, 2}, {other, 3}};
        });
        MakeSaveLoad();
        Frame();
        return inv;
    };
    auto* inventory = build();
    const std::vector<std::string> ids = {"beans", "canteen", "other"};
    std::map<std::string, int> expected;
    // UnitsOf counts what lies in the world together with the slots: of the three others, two are
    // in slots and one is on the ground.
    for (auto& id : ids)
        expected[id] = UnitsOf(inventory, id);
    EXPECT_EQ(expected, (std::map<std::string, int>{{"beans", 10}, {"canteen", 2}, {"other", 3}}));
    // Captures the inventory pointer by reference, so after the restart it counts in the new
    // inventory.
    auto check = [&](const char* step) {
        for (auto& id : ids)
            EXPECT_EQ(UnitsOf(inventory, id), expected[id]) << id << " after " << step;
    };

    // Full: beans 8+2, two canteens, and two of the three others; one other lies at the feet.
    EXPECT_EQ(Describe(*inventory->GetModel()),
              (std::vector<std::string>{"beans8", "beans2", "canteen1", "canteen1", "other1", "other1"}));
    check("the start");
    // The single object lying here is the unit of other that found no slot. With the inventory
    // still full, picking it up can only move it.
    auto* loose = WorldItems().at(0);
    PickUp(loose);
    Frame();
    check("a pick-up with a full inventory");
    // Takes one unit of beans from slot 0, which goes from 8 to 7. Slots 3 and 2 hold one canteen
    // each, so both throws empty their slot.
    inventory->DropOneFromSlot(0, false);
    inventory->DropOneFromSlot(3, true);
    inventory->DropOneFromSlot(2, true);
    Frames(10);
    check("drops and throws");
    for (auto* item : WorldItems())
        if (item->GetStoredInstance()->Config() == beans) {
            // One pick-up is enough, and the loop stops at once so that it does not take a second
            // item.
            PickUp(item);
            break;
        }
    Frame();
    check("picking a dropped unit back up");

    engine::Application::RaiseQuit();
    engine::FrameLoop::Reset();
    engine::Application::ResetForTests();
    // The old pointer belongs to the state before the reset and must be replaced before the check.
    inventory = build();
    check("a restart");
}

} // namespace
