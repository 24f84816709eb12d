// The loot sack: the store button puts the pointed grabbable object in (its record kept, the
// object gone), up to the sack's size; the withdraw button brings the last one back in front of
// the player; an object with no record is refused and left where it lies.
#include "game/combat/Sack.h"
#include "game/interaction/GrabbableObject.h"
#include "game/interaction/InteractableObject.h"
#include "game/interaction/ObjectData.h"
#include "game/player/PlayerInteract.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/UIElement.h"
#include "tests/game/combat/WeaponsFixture.h"

namespace combat_tests {
namespace {

// Fixture that plays the sack by hand: an eye one unit up looks along +z, and a test acts by
// laying loot on that line, raising a button flag and running frames. The fixture owns the one
// record; the sack, the loot and the template all hold plain pointers to it, so it has to outlive
// what the tests build.
class SackInHand : public WeaponsFixture {
protected:
    void SetUp() override {
        WeaponsFixture::SetUp();
        parts = MakePlayer();
        record = std::make_unique<game::ObjectData>();
        record->id = "TestLoot";
        // This key has to match the name registered on the next line, since taking an object out
        // builds it from the record's Prefab. The template gives the rebuilt loot the same record
        // again.
        record->Prefab = {"Test.Loot"};
        engine::Templates::Register("Test.Loot", [this](engine::GameObject& root) { BuildLoot(root, record.get()); });

        // The scope lasts to the end of SetUp, so the buttons, pointer and sack are all wired
        // before it closes.
        engine::BuildScope scope;
        touch = Make("Touch")->AddComponent<game::MobileControl>();
        store = Make("Store", touch->transform())->AddComponent<game::UIElement>();
        withdraw = Make("Withdraw", touch->transform())->AddComponent<game::UIElement>();
        touch->StoreBtn = store;
        touch->WithdrawBtn = withdraw;
        engine::GameObject* eye = Make("Eye");
        eye->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        pointer = eye->AddComponent<game::PlayerInteract>();
        pointer->cam = eye->transform();
        pointer->rayDistance = 3.0f;
        sack = Make("Sack")->AddComponent<game::Sack>();
        // The small limit lets a third object meet a full sack; the "/2" in the expected texts
        // comes from here.
        sack->maxAmount = 2;
        sack->amountText = Make("Amount", sack->transform())->AddComponent<engine::TextMeshPro>();
    }

    // A grabbable lump on a body, with its highlighter and, when given, its record.
    static void BuildLoot(engine::GameObject& root, game::ObjectData* data) {
        // LootCount matches this name, so loot laid by a test and loot built by the template are
        // counted alike.
        root.name = "Loot";
        // Kinematic, so the lump does not fall out of the eye's line while frames run.
        root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        root.AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.4f));
        root.AddComponent<game::GrabbableObject>();
        root.AddComponent<game::InteractableObject>()->objectData = data;
    }
    // At the default z the near face of the 0.4 box is at 1.5 - 0.2 = 1.3, well within the
    // pointer's reach of 3.
    engine::GameObject* PlaceLoot(game::ObjectData* data, float z = 1.5f) {
        engine::BuildScope scope;
        engine::GameObject* go = Make("Loot");
        go->transform()->SetPosition({0.0f, 1.0f, z});
        BuildLoot(*go, data);
        return go;
    }
    void PressStore() {
        // Time for the pointer to find what was just laid down, before the button goes down.
        Step(0.1f);
        parts.controller->IsStoreButtonPressed = true;
        Frame();
        parts.controller->IsStoreButtonPressed = false;
        // A frame with the flag down ends the press, so the next one starts afresh.
        Frame();
    }
    // No wait comes first here, unlike PressStore: taking out does not depend on anything being
    // pointed at.
    void PressWithdraw() {
        parts.controller->IsWithdrawButtonPressed = true;
        Frame();
        parts.controller->IsWithdrawButtonPressed = false;
        Frame();
    }
    int LootCount() const {
        int n = 0;
        for (auto* g : engine::FindObjectsOfType<game::GrabbableObject>())
            if (g->gameObject()->name == "Loot") ++n;
        return n;
    }

    PlayerParts parts;
    std::unique_ptr<game::ObjectData> record;
    game::MobileControl* touch = nullptr;
    game::UIElement* store = nullptr;
    game::UIElement* withdraw = nullptr;
    game::PlayerInteract* pointer = nullptr;
    game::Sack* sack = nullptr;
};

TEST_F(SackInHand, StoringKeepsTheRecordCountsUpAndStopsWhenFull) {
    Frame();
    EXPECT_EQ(sack->amountText->text, "0/2");
    EXPECT_FALSE(withdraw->gameObject()->activeSelf());
    PlaceLoot(record.get());
    Step(0.1f);
    EXPECT_TRUE(store->gameObject()->activeSelf()) << "shown while a grabbable object is pointed at";
    PressStore();
    EXPECT_EQ(LootCount(), 0) << "in the sack";
    ASSERT_EQ(sack->items.size(), 1u);
    EXPECT_EQ(sack->items[0], record.get());
    EXPECT_EQ(sack->amountText->text, "1/2");
    EXPECT_TRUE(withdraw->gameObject()->activeSelf());
    EXPECT_FALSE(store->gameObject()->activeSelf()) << "nothing pointed at now";

    PlaceLoot(record.get());
    PressStore();
    EXPECT_EQ(sack->amountText->text, "2/2");
    // The third object meets a full sack: the text stays at "2/2" and this one is the single loot
    // still counted.
    PlaceLoot(record.get());
    PressStore();
    EXPECT_EQ(LootCount(), 1) << "a full sack leaves it lying";
    EXPECT_EQ(sack->amountText->text, "2/2");
}

TEST_F(SackInHand, WithdrawingBringsTheLastOneBackInFrontAndTheLastOutHidesTheButton) {
    Frame();
    // Stored directly, with no object ever laid in the scene, so the one loot counted after the
    // press can only have come from the template.
    sack->StoreItem(record.get());
    EXPECT_TRUE(withdraw->gameObject()->activeSelf());
    PressWithdraw();
    EXPECT_EQ(LootCount(), 1);
    EXPECT_EQ(sack->amountText->text, "0/2");
    EXPECT_FALSE(withdraw->gameObject()->activeSelf()) << "empty again";
    for (auto* g : engine::FindObjectsOfType<game::GrabbableObject>()) {
        // Where the player looks (nothing within reach: two units ahead), a little higher.
        EXPECT_NEAR(g->transform()->position().z, 2.0f, 0.01f);
        // The eye is at height 1.0, so 1.1 is a lift of 0.1; z is the eye's 0 plus the two units
        // ahead.
        EXPECT_NEAR(g->transform()->position().y, 1.1f, 0.01f);
    }
    PressWithdraw();
    EXPECT_EQ(LootCount(), 1) << "nothing more to take out";
}

TEST_F(SackInHand, AnObjectWithNoRecordIsRefusedAndNeverLost) {
    Frame();
    // This loot can be pointed at like any other but carries a null record, so there would be
    // nothing to bring it back from.
    PlaceLoot(nullptr);
    PressStore();
    EXPECT_EQ(LootCount(), 1);
    EXPECT_TRUE(sack->items.empty());
    EXPECT_EQ(sack->amountText->text, "0/2");
}

} // namespace
} // namespace combat_tests
