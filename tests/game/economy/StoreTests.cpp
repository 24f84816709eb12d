// Store shelves: the price text, the purchase rules, the throw and the refund.
#include "game/interaction/Interactive.h"
#include "tests/game/economy/EconomyFixture.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/WorldItemObject.h"
#include "game/economy/StoreItem.h"
#include "engine/core/Find.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace economy_tests {
namespace {

using engine::GameObject;

// SetUp registers the item's builder under this name and MakeKind's WorldItemPrefab refers to it;
// both must use the same text, or a purchase has nothing to spawn.
constexpr const char* kShelfItemTemplate = "Test Shelf Item";
constexpr float kItemMass = 5.0f;

// A kind whose items cannot be made.
class BrokenKind : public game::ItemConfig {
public:
    // The refund test depends on this null: the kind is for sale and affordable there, so the
    // missing instance is the one thing that stops the purchase.
    std::shared_ptr<game::ItemInstance> CreateInstance() override { return nullptr; }
};

// Gives each test the item template, an audio manager and one kind priced at 40. What a purchase
// spawned is found by searching for world items, so anything left over from an earlier pass would
// be counted with it.
class StoreTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Physics settings are global, so they are reset before and after each test; the throw
        // test works out its expected speed from a gravity of 9.81.
        engine::Physics::ResetSettings();
        engine::Templates::Register(kShelfItemTemplate, [](GameObject& root) {
            root.AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.3f));
            auto* body = root.AddComponent<engine::Rigidbody>();
            body->SetMass(kItemMass);
            root.AddComponent<game::Interactive>();
            // Added last, so that the collider, the body and the Interactive are already on the
            // root when FillReferences runs.
            root.AddComponent<game::WorldItemObject>()->FillReferences();
        });
        audio = MakeAudio();
        kind = MakeKind<game::ItemConfig>(true, 40);
    }
    void TearDown() override {
        EconomyFixture::TearDown();
        engine::Physics::ResetSettings();
    }

    template <class K> K* MakeKind(bool forSale, int price) {
        // Exists once per K and lasts as long as the process, so the numbering goes on across
        // tests and two kinds of one class get different asset paths.
        static int counter = 0;
        auto* k = engine::AssetDatabase::Create<K>("Test/Economy/ShelfKind" + std::to_string(counter++));
        k->ID = game::ItemConfig::NewGuidText();
        k->PublicName = "Lantern";
        k->WorldItemPrefab = {kShelfItemTemplate};
        k->PriceConfig = {forSale, price};
        return k;
    }
    // A shelf whose spawn point faces +X, a metre up.
    game::StoreItem* MakeShelf(game::ItemConfig* sold, bool disposable = false) {
        // Holds back the components' start-up until it closes, so the shelf wakes with its kind,
        // spawn point and price text already assigned.
        engine::BuildScope scope;
        GameObject* go = Make("Shelf");
        auto* shelf = go->AddComponent<game::StoreItem>();
        shelf->interactive = go->AddComponent<game::Interactive>();
        shelf->itemConfig = sold;
        shelf->isDisposable = disposable;
        GameObject* point = Make("Spawn", go->transform());
        point->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        // A yaw of 90 degrees turns local +Z onto world +X and leaves up alone, so the forward and
        // upward parts of a throw fall on different axes.
        point->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
        shelf->spawnpoint = point->transform();
        shelf->priceText = Make("Price", go->transform())->AddComponent<engine::TextMeshPro>();
        return shelf;
    }
    static std::vector<game::WorldItemObject*> Items() {
        return engine::FindObjectsOfType<game::WorldItemObject>();
    }

    game::AudioManager* audio = nullptr;
    game::ItemConfig* kind = nullptr;
};

TEST_F(StoreTest, ThePriceTextShowsTheBasePrice) {
    // No frame is run first: the text is already written when MakeShelf returns.
    EXPECT_EQ(MakeShelf(kind)->priceText->text, "$40");
}

TEST_F(StoreTest, APurchaseNeedsAKindForSaleAndTheMoney) {
    struct Case {
        const char* what;
        bool forSale;
        int balance;
        bool sells;
    };
    // The first two rows stand on either side of the limit: 40 buys at a price of 40 and leaves 0,
    // while 39 keeps its 39. The last has money to spare, so only the flag can refuse it.
    const Case cases[] = {
        {"exactly the price", true, 40, true},
        {"one short", true, 39, false},
        {"not for sale", false, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The statics and the store outlive a pass. Without both resets the next wallet could load
        // what the last one saved instead of starting at c.balance.
        ResetStatics();
        engine::PlayerPrefs::DeleteAll();
        game::MoneyWallet* wallet = MakeWallet("money", c.balance);
        game::StoreItem* shelf = MakeShelf(MakeKind<game::ItemConfig>(c.forSale, 40));

        shelf->interactive->ExecuteInteraction({}); // the shelf's own interaction buys
        EXPECT_EQ(wallet->GetBalance(), c.sells ? c.balance - 40 : c.balance);
        EXPECT_EQ(Items().size(), c.sells ? 1u : 0u);
        EXPECT_EQ(Playing(audio, "buy_item"), c.sells);
        if (c.sells) {
            // Exact comparison holds because no frame has moved the item since it was spawned.
            EXPECT_EQ(Items()[0]->transform()->position(), glm::vec3(0.0f, 1.0f, 0.0f));
        }

        // Items() and Playing() look at whatever is present, so each pass clears its objects and
        // stops its sounds. The closing Frame completes the destruction.
        for (auto* item : Items())
            engine::Object::Destroy(item->gameObject());
        engine::Object::Destroy(shelf->gameObject());
        engine::Object::Destroy(wallet->gameObject());
        for (auto& s : audio->sounds)
            s.Stop();
        Frame();
    }
}

TEST_F(StoreTest, TheBoughtItemIsTossedAtTheSameGentleSpeedWhateverItWeighs) {
    // From a bandage to a box of turret rounds: the throw is a change of velocity, not a push.
    for (float mass : {0.2f, kItemMass, 40.0f}) {
        SCOPED_TRACE(mass);
        ResetStatics();
        engine::PlayerPrefs::DeleteAll();
        game::MoneyWallet* wallet = MakeWallet("money", 100);
        game::StoreItem* shelf = MakeShelf(kind);
        shelf->Buy();
        ASSERT_EQ(Items().size(), 1u);
        engine::Rigidbody* body = Items()[0]->GetPhysicsBody();
        ASSERT_NE(body, nullptr);
        // Set after Buy but before the physics step, so a throw that depended on mass would come
        // out differently in each pass.
        body->SetMass(mass);
        // A frame of exactly one fixed step lets gravity act once; with a step of 0.02 seconds,
        // for example, it takes 0.196 off the upward speed.
        const float dt = engine::Time::fixedDeltaTime();
        Frame(dt);
        const glm::vec3 v = body->velocity();
        // forward of the spawn point is +X; its up is +Y, less one step of gravity.
        EXPECT_NEAR(v.x, game::StoreItem::kThrowForward, 0.05f);
        EXPECT_NEAR(v.y, game::StoreItem::kThrowUp - 9.81f * dt, 0.05f);
        EXPECT_NEAR(v.z, 0.0f, 0.05f);
        EXPECT_LE(glm::length(v), 5.0f) << "a toss a player can follow";

        for (auto* item : Items())
            engine::Object::Destroy(item->gameObject());
        engine::Object::Destroy(shelf->gameObject());
        engine::Object::Destroy(wallet->gameObject());
        Frame();
    }
}

TEST_F(StoreTest, AShelfSellsOnceAFrameSoOnePressBuysOnceByEveryRoad) {
    game::MoneyWallet* wallet = MakeWallet("money", 200);
    game::StoreItem* shelf = MakeShelf(kind);
    shelf->interactive->ExecuteInteraction({}); // the shelf's own interaction on E
    shelf->Buy();                               // and the buy prompt on the same E
    EXPECT_EQ(wallet->GetBalance(), 160);
    EXPECT_EQ(Items().size(), 1u);
    // The limit lasts for one frame only: the two calls above cost 40 together, and the one after
    // this frame costs another 40.
    Frame();
    shelf->Buy(); // the next press, in a later frame
    EXPECT_EQ(wallet->GetBalance(), 120);
    EXPECT_EQ(Items().size(), 2u);
}

TEST_F(StoreTest, ADisposableShelfSellsOnceEvenWithTwoBuysInOneStep) {
    game::MoneyWallet* wallet = MakeWallet("money", 100);
    game::StoreItem* shelf = MakeShelf(kind, true);
    // A weak handle, because the raw shelf pointer must not be used once the frame has removed the
    // object.
    engine::Ref<GameObject> shelfObject = shelf->gameObject();
    shelf->Buy();
    // Destruction waits for the frame, so this call still reaches a living shelf and has to be
    // refused by it.
    shelf->Buy();
    EXPECT_EQ(wallet->GetBalance(), 60);
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_TRUE(shelf->HasSold());
    Frame();
    EXPECT_FALSE(shelfObject);
}

TEST_F(StoreTest, AnItemThatCannotBeMadeGivesTheMoneyBack) {
    game::MoneyWallet* wallet = MakeWallet("money", 100);
    // Disposable on purpose: a failed sale must neither mark the shelf as sold nor ask for its
    // removal.
    game::StoreItem* shelf = MakeShelf(MakeKind<BrokenKind>(true, 40), true);
    shelf->Buy();
    EXPECT_EQ(wallet->GetBalance(), 100);
    // Loading a default writes nothing, so a stored 100 shows that the refund was saved and not
    // just put back in memory.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("money"), 100);
    EXPECT_FALSE(Playing(audio, "buy_item"));
    EXPECT_FALSE(shelf->HasSold());
    EXPECT_FALSE(shelf->gameObject()->IsDestroyRequested());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "given back"));
}

} // namespace
} // namespace economy_tests
