// Worn armour as the damage multiplier (whichever of the two is made first), the slots and their
// drops, the armour bar, and revival down to the final death and the respawn.
#include "game/items/InventoryItemsDropper.h"
#include "game/items/WorldItemObject.h"
#include "game/player/ArmorItemConfig.h"
#include "game/player/ArmorProgressBar.h"
#include "game/player/ArmorType.h"
#include "game/player/HealthContainer.h"
#include "game/player/PlayerArmorInventory.h"
#include "game/player/PlayerHealth.h"
#include "tests/game/player/PlayerFixture.h"
#include "content/InventoryContent.h"
#include "engine/core/Find.h"
#include "engine/ui/Image.h"

#include <string>

namespace player_tests {
namespace {

using game::ArmorItemConfig;

// Supplies two head pieces and one body piece with points that are easy to add up: helmet 10, hat
// 5, vest 20. Helmet and vest together give the 30 used in several tests, while helmet and hat
// compete for the same slot.
class Armor : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Both classes keep state that outlasts a scene, such as the revival settings and the
        // static update event, so it is reset before and after each test to keep one test from
        // changing the next.
        game::PlayerArmorInventory::ResetRunState();
        game::PlayerHealth::ResetRunState();
        head.TypeName = "Head";
        body.TypeName = "Body";
        helmet = Kind("Helmet", &head, 10);
        hat = Kind("Hat", &head, 5);
        vest = Kind("Vest", &body, 20);
    }
    void TearDown() override {
        game::PlayerArmorInventory::ResetRunState();
        game::PlayerHealth::ResetRunState();
        PlayerFixture::TearDown();
    }

    // The type is kept as a pointer to one of the fixture's own members, so a kind belongs to a
    // slot when both point at the same object. Equal type names would not be needed for that.
    ArmorItemConfig* Kind(const std::string& name, game::ArmorType* type, int percent) {
        auto* k = engine::AssetDatabase::Create<ArmorItemConfig>("Test/Armor/" + name);
        k->ID = name;
        k->PublicName = name;
        k->ArmorType = type;
        k->ArmorPercent = percent;
        return k;
    }

    // The player's health with a container of 100.
    game::PlayerHealth* MakeHealth() {
        // The health takes over whatever the inventory member holds at this moment. A test that
        // calls this before MakeInventory gets a null inventory and has to link the two itself.
        auto* go = Make("Player");
        engine::BuildScope scope;
        container = go->AddComponent<game::HealthContainer>();
        container->maxHealthOnStart = 100.0f;
        auto* h = go->AddComponent<game::PlayerHealth>();
        h->HealthContainer = container;
        h->ArmorInventory = inventory;
        return h;
    }

    // Head and body slots, optionally worn from the scene.
    game::PlayerArmorInventory* MakeInventory(ArmorItemConfig* onHead = nullptr, ArmorItemConfig* onBody = nullptr) {
        auto* go = Make("Armour");
        engine::BuildScope scope;
        inventory = go->AddComponent<game::PlayerArmorInventory>();
        // There are slots for head and body but none for boots, which gives the tests a type that
        // cannot be worn.
        inventory->slots.resize(2);
        inventory->slots[0].ArmorType = &head;
        // Worn pieces are written straight into the slots without TryApplyArmor, so they count as
        // worn from the start and drop nothing.
        inventory->slots[0].CurrentItemConfig = onHead;
        inventory->slots[1].ArmorType = &body;
        inventory->slots[1].CurrentItemConfig = onBody;
        // This is the divisor for the bar's percentage, so 30 points read as 0.6. It does not
        // limit protection: a later test wears 120 points and gets the full effect in damage.
        inventory->maxArmor = 50;
        return inventory;
    }

    game::ArmorType head, body, boots;
    ArmorItemConfig* helmet = nullptr;
    ArmorItemConfig* hat = nullptr;
    ArmorItemConfig* vest = nullptr;
    game::HealthContainer* container = nullptr;
    game::PlayerArmorInventory* inventory = nullptr;
};

TEST_F(Armor, WornArmourLowersHitsWhicheverOfHealthAndInventoryIsMadeFirst) {
    for (bool inventoryFirst : {false, true}) {
        SCOPED_TRACE(inventoryFirst ? "inventory first" : "health first");
        // Clears the pointer from the previous pass, so that a health made first cannot pick up
        // the old inventory whichever order the passes run in.
        inventory = nullptr;
        if (inventoryFirst) {
            MakeInventory(helmet, vest);
            MakeHealth();
        } else {
            auto* h = MakeHealth();
            MakeInventory(helmet, vest);
            // MakeHealth ran while the inventory was still null, so the link is made by hand here.
            h->ArmorInventory = inventory;
        }
        Frame();
        // Helmet 10 and vest 20 give 30 points, so the multiplier is 1 - 0.30 = 0.7. The hit of 50
        // takes 35 and leaves 65 of 100.
        container->TakeDamage(50.0f);
        EXPECT_FLOAT_EQ(container->HealthLeft(), 65.0f) << "armour 30 lets 0.7 of a hit through";
    }
}

TEST_F(Armor, ArmourAboveOneHundredTurnsEveryHitIntoAHeal) {
    MakeInventory();
    MakeHealth();
    Frame();
    // This hit lands with empty slots and takes the full 60, leaving 40. Without that gap below
    // the maximum, the heal that follows could not be seen.
    container->TakeDamage(60.0f);
    ArmorItemConfig* plate = Kind("Plate", &body, 120);
    inventory->TryApplyArmor(plate, false);
    // The multiplier is 1 - 1.20 = -0.2, so a hit of 10 becomes -2 and health rises from 40 to 42.
    container->TakeDamage(10.0f);
    EXPECT_FLOAT_EQ(container->HealthLeft(), 42.0f) << "armour 120 makes a hit of 10 heal 2";
    // The same multiplier turns 1000 into a heal of 200. That would bring 42 up to 242, so the cap
    // at 100 is what the next check sees.
    container->TakeDamage(1000.0f);
    EXPECT_FLOAT_EQ(container->HealthLeft(), 100.0f) << "capped at the maximum";
    EXPECT_TRUE(container->IsAlive());
}

TEST_F(Armor, SlotsReplaceByTypeDropWhatTheyTakeOffAndReportTheirUse) {
    content::RegisterInventoryTemplates(); // the dropper's last-resort world item
    MakeInventory(hat);
    auto* dropperGo = Make("Dropper");
    dropperGo->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    inventory->itemsDropper = dropperGo->AddComponent<game::InventoryItemsDropper>();
    int updates = 0;
    // Counts the changes that are announced. The refused calls in this test must add nothing,
    // which leaves three: the helmet put on, the vest put on and the vest taken off.
    game::PlayerArmorInventory::OnUpdatedEvent.AddListener([&] { ++updates; });

    EXPECT_FALSE(inventory->ArmorTypeUsed(&boots)) << "no slot has that type";
    EXPECT_FALSE(inventory->ArmorTypeUsed(&body));
    EXPECT_FALSE(inventory->TryApplyArmor(Kind("Boots", &boots, 5), true));

    // The helmet shares the head type with the worn hat, so it takes the hat's place. The second
    // argument asks for the replaced piece to be dropped.
    EXPECT_TRUE(inventory->TryApplyArmor(helmet, true));
    EXPECT_EQ(inventory->slots[0].CurrentItemConfig, helmet);
    auto dropped = engine::FindObjectsOfType<game::WorldItemObject>();
    ASSERT_EQ(dropped.size(), 1u) << "the hat it replaced lies in the world";
    EXPECT_EQ(dropped[0]->GetStoredInstance()->Config(), hat);
    // The dropped item must hold an instance of the armour class, not just a general instance that
    // carries the right config.
    EXPECT_NE(dynamic_cast<game::ArmorItemInstance*>(dropped[0]->GetStoredInstance().get()), nullptr);

    EXPECT_TRUE(inventory->TryApplyArmor(vest, false));
    EXPECT_EQ(inventory->GetCombinedArmorPoints(), 30);
    // 30 points worn against a maximum of 50 make 0.6.
    EXPECT_FLOAT_EQ(inventory->GetArmorPercentage(), 0.6f);
    // Hat and helmet have the same type, yet the call is refused because the slot now holds the
    // helmet. Nothing may be dropped either, although a drop is asked for.
    EXPECT_FALSE(inventory->TryRemoveArmor(hat, true)) << "only exactly the worn kind comes off";
    EXPECT_TRUE(inventory->TryRemoveArmor(vest, false));
    EXPECT_FALSE(inventory->ArmorTypeUsed(&body));
    // The vest came off with dropping turned off, so the hat is still the one item in the world.
    EXPECT_EQ(engine::FindObjectsOfType<game::WorldItemObject>().size(), 1u);
    EXPECT_EQ(updates, 3);

    inventory->maxArmor = 0;
    EXPECT_FLOAT_EQ(inventory->GetArmorPercentage(), 0.0f) << "no maximum: an empty bar, not a division by 0";
}

TEST_F(Armor, TheBarFillsByWornArmourAndFollowsEveryChange) {
    MakeInventory(helmet);
    auto* image = Make("Bar")->AddComponent<engine::Image>();
    auto* bar = Make("Armour bar")->AddComponent<game::ArmorProgressBar>();
    bar->fillImage = image;
    // The bar was enabled when it was added, before it had an image. Switching it off and on again
    // makes it fill with the image in place: helmet 10 of 50 gives 0.2.
    bar->SetEnabled(false);
    bar->SetEnabled(true); // fills at once when enabled
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
    inventory->TryApplyArmor(vest, false);
    // No frame has run since the vest was put on, so the new fill comes from the update event and
    // not from a per-frame check.
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.6f);
    bar->SetEnabled(false);
    // With the vest gone a listening bar would fall back to 0.2, so an unchanged 0.6 shows that it
    // no longer hears the event.
    inventory->TryRemoveArmor(vest, false);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.6f) << "a disabled bar stops listening";
}

TEST_F(Armor, ARevivalThenTheFinalDeathThenARespawnInTheirOrder) {
    // Revival is switched on, with one revival that gives back half of the maximum health.
    game::PlayerHealth::AutoReviveConfig = {true, 1, 0.5f};
    auto* h = MakeHealth();
    // This frame lets the health component subscribe to its container before the test does. The
    // expected strings depend on that order, since listeners are told in the order they
    // subscribed.
    Frame();
    std::string order;
    container->OnHealthUpdated.AddListener([&] { order += "health "; });
    container->OnUnAlive.AddListener([&] { order += "unalive "; });
    container->OnDamageTaken.AddListener([&] { order += "damage "; });
    h->OnUnAliveEvent.AddListener([&] { order += "DIED "; });
    h->OnRespawnEvent.AddListener([&] { order += "RESPAWN "; });

    container->TakeDamage(150.0f);
    // The lethal assignment; the revival (its reset and its half) inside the death, told before this
    // test's own death listener, which subscribed later; then the hit's own event.
    EXPECT_EQ(order, "health health health unalive damage ");
    // The revival resets health to 100 and then takes half of it. No "DIED" was recorded above,
    // because a death that ends in a revival is not reported as final.
    EXPECT_FLOAT_EQ(container->HealthLeft(), 50.0f);

    order.clear();
    // The hit exceeds the 50 left and the single revival is spent, so this death is final. "DIED"
    // precedes "unalive" because the health component hears of the death before the test's own
    // listener does.
    container->TakeDamage(80.0f);
    EXPECT_EQ(order, "health DIED unalive damage ");
    EXPECT_TRUE(container->IsDead());

    order.clear();
    h->HandleRespawn();
    EXPECT_EQ(order, "health RESPAWN ");
    EXPECT_FLOAT_EQ(container->HealthLeft(), 100.0f);
    order.clear();
    container->TakeDamage(100.0f);
    EXPECT_EQ(order, "health DIED unalive damage ") << "revivals are not refilled by a respawn";
}

// Zero returned health means that each revival ends in another death at once, so a single hit runs
// through the whole count.
TEST_F(Armor, RevivingToNothingUsesTheRevivalsUpInALoopAndThenDies) {
    // A large count would overflow the stack if each revival nested the next.
    game::PlayerHealth::AutoReviveConfig = {true, 100000, 0.0f};
    auto* h = MakeHealth();
    Frame();
    int deaths = 0, unalive = 0;
    h->OnUnAliveEvent.AddListener([&] { ++deaths; });
    container->OnUnAlive.AddListener([&] { ++unalive; });
    container->TakeDamage(100.0f);
    // The final death is reported once, after the last revival is spent, however many deaths came
    // before it.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(h->AutoReviveCounter(), 100000);
    // One death from the hit plus 100000 from the failed revivals.
    EXPECT_EQ(unalive, 100001) << "the first death and one per revival";
    EXPECT_TRUE(container->IsDead());
}

} // namespace
} // namespace player_tests
