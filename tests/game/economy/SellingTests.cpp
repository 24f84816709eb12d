// Sell zones, trading tables, money sacks and bonds.
#include "game/presentation/AudioManager.h"
#include "game/economy/BondObject.h"
#include "game/interaction/Interactive.h"
#include "tests/game/economy/EconomyFixture.h"
#include "game/items/ItemConfig.h"
#include "game/items/WorldItemObject.h"
#include "game/economy/MoneySack.h"
#include "game/world/Valuable.h"
#include "game/world/ValuableReference.h"
#include "game/economy/ReportWorldItemSellAnalytics.h"
#include "game/economy/SellTrigger.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/economy/TradingTable.h"
#include "engine/core/Find.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"

#include <climits>
#include <gtest/gtest.h>

namespace economy_tests {
namespace {

using engine::GameObject;

// Shared by the registration and the table's moneySackPrefab; the two must match for a sale to
// produce a sack.
constexpr const char* kSackTemplate = "Test Money Sack";

// A sell zone paying through a table, a money wallet and the two sounds, as a town has them.
class SellingTest : public EconomyFixture {
protected:
    // The order matters: MakeTable reads a clip from audio, and MakeZone writes itself into the
    // table it is given.
    void SetUp() override {
        EconomyFixture::SetUp();
        engine::Templates::Register(kSackTemplate, [](GameObject& root) {
            auto* sack = root.AddComponent<game::MoneySack>();
            auto* label = GameObject::Create("Label", root.transform())->AddComponent<engine::TextMeshPro>();
            sack->moneyText = label;
        });
        wallet = MakeWallet("money");
        audio = MakeAudio();
        table = MakeTable({10.0f, 0.0f, 0.0f});
        zone = MakeZone({0.0f, 0.0f, 0.0f}, table);
    }
    game::TradingTable* MakeTable(glm::vec3 at) {
        // Keeps the creation steps waiting until every field below is set.
        engine::BuildScope scope;
        GameObject* go = Make("Table");
        go->transform()->SetPosition(at);
        auto* t = go->AddComponent<game::TradingTable>();
        GameObject* spawn = Make("Sack Point", go->transform());
        // With the table at (10, 0, 0), this puts new sacks at (10, 1, 0.5), the position the sale
        // test expects.
        spawn->transform()->SetLocalPosition({0.0f, 1.0f, 0.5f});
        t->sackSpawnPoint = spawn->transform();
        t->moneySackPrefab = kSackTemplate;
        auto* source = go->AddComponent<engine::AudioSource>();
        // Silent from the start, so a playing source later means that a sale has started it.
        source->playOnAwake = false;
        // Borrows the "coins" clip but plays it on the table's own source, so Playing("coins"),
        // which looks at the audio manager's sources, is not affected by a sale.
        source->clip = audio->sounds[0].clip;
        t->audioSource = source;
        return t;
    }
    game::SellTrigger* MakeZone(glm::vec3 at, game::TradingTable* payer) {
        engine::BuildScope scope;
        GameObject* go = Make("Sell Zone");
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(glm::vec3(2.0f));
        box->SetIsTrigger(true);
        auto* z = go->AddComponent<game::SellTrigger>();
        z->tradingTable = payer;
        // Links both ways. A second zone on the same table takes over this field, while the
        // earlier zone still pays through the table.
        payer->sellTrigger = z;
        return z;
    }
    // A valuable lying far from the zone, with one box collider on its own object.
    game::Valuable* MakeValuable(int value, glm::vec3 at = {0.0f, 0.0f, 30.0f}) {
        GameObject* go = Make("Valuable");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.3f));
        auto* v = go->AddComponent<game::Valuable>();
        v->sellValue = value;
        return v;
    }
    // Searches the scene on each call, so sacks from earlier sales count until they are picked up
    // or destroyed.
    static std::vector<game::MoneySack*> Sacks() { return engine::FindObjectsOfType<game::MoneySack>(); }
    // Hides the fixture's two-argument version, so the call has to be qualified to reach it.
    bool Playing(const char* name) { return EconomyFixture::Playing(audio, name); }

    game::MoneyWallet* wallet = nullptr;
    game::AudioManager* audio = nullptr;
    game::TradingTable* table = nullptr;
    game::SellTrigger* zone = nullptr;
};

// The price drops its fraction toward zero: 15 x 1.5 = 22.5 pays 22, and -15 x 1.5 pays -22 where
// rounding down would give -23. INT_MAX x 2 does not fit an int and stays at INT_MAX.
TEST_F(SellingTest, ASaleRaisesItsEventsSellsThenPaysValueTimesMultiplierTruncated) {
    struct Case {
        int value;
        float multiplier;
        int price;
    };
    const Case cases[] = {
        {50, 1.0f, 50},           {15, 1.0f, 15},   {15, 1.5f, 22}, {7, 0.0f, 0},
        {-15, 1.5f, -22}, // toward zero
        {INT_MAX, 2.0f, INT_MAX}, {99, 0.999f, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " x " << c.multiplier);
        // The multiplier is static and belongs to no single zone, so each row sets its own.
        game::SellTrigger::SetCostMultiplier(c.multiplier);
        game::Valuable* valuable = MakeValuable(c.value);
        GameObject* object = valuable->gameObject();
        testing_support::CallLog log;
        // Each listener also checks that the object is not yet marked for destruction, so handlers
        // can still use what was sold.
        zone->OnSoldValuableEvent.AddListener([&](game::IValuable* v) {
            log.Add(v == valuable && !object->IsDestroyRequested() ? "valuable" : "wrong valuable");
        });
        zone->OnSoldObjectEvent.AddListener([&](GameObject* o) {
            log.Add(o == object && !object->IsDestroyRequested() ? "object" : "wrong object");
        });

        // Called directly rather than through physics, so the whole sale is over when it returns.
        zone->OnTriggerEnter(object->GetComponent<engine::Collider>());
        EXPECT_EQ(log.Joined(), "valuable object");
        EXPECT_TRUE(object->IsDestroyRequested()); // sold: it goes at the frame's end
        auto sacks = Sacks();
        ASSERT_EQ(sacks.size(), 1u);
        EXPECT_EQ(sacks[0]->MoneyValue(), c.price);
        EXPECT_EQ(sacks[0]->moneyText->text, "$" + std::to_string(c.price));
        EXPECT_EQ(sacks[0]->transform()->position(), glm::vec3(10.0f, 1.0f, 0.5f));
        EXPECT_TRUE(table->audioSource->isPlaying());

        // The zone outlives the row, but these listeners hold references to the row's locals; left
        // in place, they would run on dead variables in the next row.
        zone->OnSoldValuableEvent.RemoveAllListeners();
        zone->OnSoldObjectEvent.RemoveAllListeners();
        // Otherwise the next row's isPlaying check could pass on this row's sound.
        table->audioSource->Stop();
        engine::Object::Destroy(sacks[0]->gameObject());
        // Completes both removals, the sold valuable and the sack, so the next row again finds
        // exactly one sack.
        Frame();
    }
}

TEST_F(SellingTest, OnlyAValuableOnTheCollidersOwnObjectIsBought) {
    game::Valuable* valuable = MakeValuable(20);
    GameObject* child = Make("Handle", valuable->transform());
    auto* childCollider = child->AddComponent<engine::BoxCollider>();
    GameObject* plain = Make("Rock");
    auto* rockCollider = plain->AddComponent<engine::BoxCollider>();

    // The handle's parent is a valuable, yet nothing is bought: the zone does not search up the
    // hierarchy.
    zone->OnTriggerEnter(childCollider);
    zone->OnTriggerEnter(rockCollider);
    EXPECT_TRUE(Sacks().empty());

    // A reference on the child serves it, and selling through it removes the whole thing.
    child->AddComponent<game::ValuableReference>()->valuable = valuable;
    zone->OnTriggerEnter(childCollider);
    ASSERT_EQ(Sacks().size(), 1u);
    EXPECT_EQ(Sacks()[0]->MoneyValue(), 20);
    // The mark lands on the valuable's own object, the parent of the handle that entered.
    EXPECT_TRUE(valuable->gameObject()->IsDestroyRequested());
}

// Every collider pair enters on its own, so one bar with two colliders in two overlapping zones
// is four entries in one step; it is still one sale.
TEST_F(SellingTest, AValuableIsPaidOnceHoweverManyCollidersReferencesOrZonesMeetIt) {
    // Half a metre from the first zone, so the two overlap and one position can enter both.
    game::SellTrigger* second = MakeZone({0.5f, 0.0f, 0.0f}, table);
    int soldEvents = 0;
    for (auto* z : {zone, second})
        z->OnSoldValuableEvent.AddListener([&](game::IValuable*) { ++soldEvents; });

    game::Valuable* bar = MakeValuable(50);
    auto* body = bar->gameObject()->AddComponent<engine::Rigidbody>();
    // Keeps the bar at the height of the zones while the frames run.
    body->SetUseGravity(false);
    // Adds to the box collider from MakeValuable, giving the bar two colliders that can enter.
    bar->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    // Runs while the bar is still 30 m away, so the entries counted below come from the move.
    Frames(2, 0.02f);
    body->SetPosition({0.25f, 0.0f, 0.0f}); // into both zones at once
    // Unlike the raw pointer, the Ref can be tested after the object is gone.
    engine::Ref<game::Valuable> barRef = bar;
    Frames(3, 0.02f);
    EXPECT_EQ(soldEvents, 1);
    ASSERT_EQ(Sacks().size(), 1u);
    EXPECT_EQ(Sacks()[0]->MoneyValue(), 50);
    EXPECT_FALSE(barRef); // gone

    // Two handles forwarding to one valuable that does not own them: the sale removes only the
    // valuable's object, so the second handle's entry in the same step must not pay again.
    game::Valuable* safe = MakeValuable(30);
    GameObject* left = Make("Left Handle");
    GameObject* right = Make("Right Handle");
    // The handles stand alone instead of being children of the valuable, so destroying it leaves
    // them behind.
    for (GameObject* side : {left, right})
        side->AddComponent<game::ValuableReference>()->valuable = safe;
    zone->OnTriggerEnter(left->AddComponent<engine::BoxCollider>());
    second->OnTriggerEnter(right->AddComponent<engine::BoxCollider>());
    // One more than before: the left handle sold it, and the right handle's entry added nothing.
    EXPECT_EQ(soldEvents, 2);
    // The bar's sack was never picked up, so it is counted along with the new one.
    EXPECT_EQ(Sacks().size(), 2u);

    // Something already on its way out (burnt this frame, say) is not bought.
    game::Valuable* burnt = MakeValuable(5);
    // Destroy only marks the object until the frame ends. Its collider can still enter the zone,
    // which has to look at the mark.
    engine::Object::Destroy(burnt->gameObject());
    zone->OnTriggerEnter(burnt->GetComponent<engine::Collider>());
    EXPECT_EQ(soldEvents, 2);
}

TEST_F(SellingTest, PickingUpASackDepositsPlaysCoinsAndRemovesItOnce) {
    int notified = 0;
    // The event is static, so it is reached through the class rather than the wallet instance.
    game::MoneyWallet::OnBalanceUpdatedEvent.AddListener([&] { ++notified; });
    // Goes straight to the table, past the zone and its multiplier, so the sack holds exactly 120.
    table->Sell(120);
    game::MoneySack* sack = Sacks().at(0);
    engine::Ref<GameObject> sackObject = sack->gameObject();

    sack->ExecuteInteraction({});
    sack->ExecuteInteraction({}); // again before it has gone: nothing more
    EXPECT_EQ(wallet->GetBalance(), 120);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("money"), 120);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(Playing("coins"));
    // The sack stays in the scene until this frame ends, which is why the second use above could
    // reach it.
    Frame();
    EXPECT_FALSE(sackObject);

    // A sale at multiplier 0 gives an empty sack; picking it up still notifies.
    game::SellTrigger::SetCostMultiplier(0.0f);
    zone->OnTriggerEnter(MakeValuable(40)->GetComponent<engine::Collider>());
    sack = Sacks().at(0);
    EXPECT_EQ(sack->moneyText->text, "$0");
    sack->ExecuteInteraction({});
    EXPECT_EQ(wallet->GetBalance(), 120);
    // The balance is still 120 but the count went up: a deposit of 0 is announced like any other.
    EXPECT_EQ(notified, 2);
}

TEST_F(SellingTest, BondsDepositIntoTheBondsWalletAndRemoveTheirParent) {
    // Bonds have their own wallet beside the money wallet from SetUp; the checks below show that
    // neither takes the other's deposit.
    game::BondsWallet* bonds = MakeWallet<game::BondsWallet>("bonds", 3);
    GameObject* pile = Make("Bond Pile");
    game::Interactive* interactive;
    {
        // The bond's links to its interactive and to the pile must be in place before its creation
        // step runs.
        engine::BuildScope scope;
        GameObject* note = Make("Bond", pile->transform());
        interactive = note->AddComponent<game::Interactive>();
        auto* bond = note->AddComponent<game::BondObject>();
        bond->interactive = interactive;
        bond->bondOnPickUp = 25;
        bond->destroyParent = pile;
    }
    engine::Ref<GameObject> pileRef = pile;
    interactive->ExecuteInteraction({});
    // Used again before the frame removes it; a second payment would make the balance 53 instead
    // of 3 + 25 = 28.
    interactive->ExecuteInteraction({});
    EXPECT_EQ(bonds->GetBalance(), 28);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("bonds"), 28);
    EXPECT_EQ(wallet->GetBalance(), 0);
    EXPECT_TRUE(Playing("coins"));
    Frame();
    // The pile was the destroyParent, so the whole pile goes and not just the note.
    EXPECT_FALSE(pileRef);
}

TEST_F(SellingTest, TheSaleReportFiresOnlyForItsOwnWorldItem) {
    auto* kind = engine::AssetDatabase::Create<game::ItemConfig>("Test/Economy/Lamp");
    auto makeItem = [&](const char* name) {
        GameObject* go = Make(name);
        go->AddComponent<engine::BoxCollider>();
        // Both lamps need this to be sellable; otherwise the untracked one would send no report
        // simply because nobody bought it.
        go->AddComponent<game::Valuable>();
        auto* item = go->AddComponent<game::WorldItemObject>();
        // Each lamp gets its own instance of the shared kind, so a report that matched on kind
        // would wrongly fire for the other lamp.
        item->Initialize(kind->CreateInstance());
        return item;
    };
    game::WorldItemObject* tracked = makeItem("Tracked Lamp");
    game::WorldItemObject* other = makeItem("Other Lamp"); // same kind, another instance
    {
        // Lets the report see its event name, item and zone before its creation step.
        engine::BuildScope scope;
        auto* report = Make("Report")->AddComponent<game::ReportWorldItemSellAnalytics>();
        report->eventName = "lamp_sold";
        report->worldItemObject = tracked;
        report->sellTrigger = zone;
    }
    Frame(); // its first frame: it picks up the instance and listens

    // This lamp goes first, while no event has been sent, so an empty list proves it was ignored.
    zone->OnTriggerEnter(other->GetComponent<engine::Collider>());
    EXPECT_TRUE(engine::AnalyticsSdk::SentEvents().empty());
    zone->OnTriggerEnter(tracked->GetComponent<engine::Collider>());
    ASSERT_EQ(engine::AnalyticsSdk::SentEvents().size(), 1u);
    EXPECT_EQ(engine::AnalyticsSdk::SentEvents()[0].name, "lamp_sold");
    EXPECT_TRUE(engine::AnalyticsSdk::SentEvents()[0].parameters.empty());
    EXPECT_TRUE(engine::Log::Contains("Reported WO Sell |lamp_sold|"));
}

} // namespace
} // namespace economy_tests
