// The pointed-at things as authored: every outline starts off and has exactly one highlighter,
// and the chest carries what it needs to open.
#include "game/interaction/InteractableObject.h"
#include "game/interaction/Interactive.h"
#include "game/interaction/InteractiveOutline.h"
#include "game/interaction/ObjectData.h"
#include "game/presentation/OutlineToggle.h"
#include "game/world/ChestObject.h"
#include "game/world/ChestSounds.h"
#include "game/world/RevolverAmmo.h"
#include "game/world/Spawner.h"
#include "game/world/ToolPickupObject.h"
#include "tests/game/world/WorldFixture.h"
#include "content/Content.h"
#include "content/EconomyContent.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Outline.h"

#include <gtest/gtest.h>

namespace world_tests {
namespace {

using engine::GameObject;

// Registers the game's own templates on top of the small test ones, so the tests here look at
// objects as the content builds them and not at hand-made copies.
class WorldObjectContent : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        content::RegisterAll();
    }
};

// Each template is built, run for one frame, checked and destroyed before the next. A failed
// ASSERT leaves the whole test, so later names then go unchecked; the trace tells which name was
// reached.
TEST_F(WorldObjectContent, EveryOutlineIsAuthoredOffAndSwitchedByExactlyOneHighlighter) {
    for (const char* name : {"GoldBar", "Coal", "Chair", "Wheel", "LogPile", "LootChest", "RevolverAmmoBox",
                             "RevolverPickup", "BandagePickup", content::kBandageShelfTemplate}) {
        SCOPED_TRACE(name);
        GameObject* go = engine::Templates::Instantiate(name, {0.0f, 5.0f, 0.0f}, engine::Quat::Identity());
        ASSERT_NE(go, nullptr);
        Frame();
        auto outlines = go->GetComponentsInChildren<engine::Outline>(true);
        // Must hold before index 0 is read; the owner count below is taken against this one
        // outline.
        ASSERT_EQ(outlines.size(), 1u);
        engine::Outline* outline = outlines[0];
        EXPECT_FALSE(outline->enabled());
        EXPECT_FALSE(outline->renderers().empty());
        // Each component that points at this outline adds 1, whichever of the three kinds it is. A
        // sum of 0 means none of them switches it; an InteractableObject and an OutlineToggle
        // sharing it would give 2, two writers for one enabled flag.
        int owners = 0;
        for (auto* o : go->GetComponentsInChildren<game::InteractableObject>(true)) owners += o->outline == outline;
        for (auto* o : go->GetComponentsInChildren<game::InteractiveOutline>(true)) owners += o->outline == outline;
        for (auto* o : go->GetComponentsInChildren<game::OutlineToggle>(true)) owners += o->outline == outline;
        EXPECT_EQ(owners, 1);
        // Looks at the root only, so a template without an InteractableObject there skips these
        // checks.
        if (auto* loot = go->GetComponent<game::InteractableObject>()) {
            ASSERT_NE(loot->GetObjectData(), nullptr);
            EXPECT_EQ(loot->GetName(), name);
        }
        engine::Object::Destroy(go);
    }
    // The loop only requests destruction. This frame carries out the last request, so errors
    // logged while objects go are in the count too.
    Frame();
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(WorldObjectContent, TheChestAndThePickupsCarryWhatTheyNeed) {
    GameObject* chestObject = engine::Templates::Instantiate("LootChest", {0.0f, 0.0f, 0.0f}, engine::Quat::Identity());
    auto* chest = chestObject->GetComponent<game::ChestObject>();
    ASSERT_NE(chest, nullptr);
    EXPECT_NE(chest->interactive.Get(), nullptr);
    EXPECT_NE(chest->LootSpawner(), nullptr);
    // The error text is streamed as well, so a failure shows what the spawner reported.
    EXPECT_TRUE(chest->LootSpawner()->ContentError().empty()) << chest->LootSpawner()->ContentError();
    auto* sounds = chestObject->GetComponent<game::ChestSounds>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_NE(sounds->openChestSound, nullptr);
    EXPECT_NE(sounds->spawnItemSound, nullptr);

    for (const char* name : {"RevolverPickup", "BandagePickup"}) {
        GameObject* go = engine::Templates::Instantiate(name, {0.0f, 0.0f, 0.0f}, engine::Quat::Identity());
        auto* pickup = go->GetComponent<game::ToolPickupObject>();
        ASSERT_NE(pickup, nullptr) << name;
        EXPECT_NE(pickup->toolData, nullptr) << name;
    }
    GameObject* box = engine::Templates::Instantiate("RevolverAmmoBox", {0.0f, 0.0f, 0.0f}, engine::Quat::Identity());
    auto* ammo = box->GetComponent<game::RevolverAmmo>();
    ASSERT_NE(ammo, nullptr);
    EXPECT_EQ(ammo->ammoOnPickUp, 6);
    EXPECT_NE(ammo->interactive.Get(), nullptr);
}

} // namespace
} // namespace world_tests
