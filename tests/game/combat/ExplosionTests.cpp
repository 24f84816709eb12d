// Dynamite: lighting, the fuse and one explosion; the resolver's sphere query, masks, per-layer
// amounts, one hit per damageable thing and its fixed buffer.
#include "game/combat/DynamiteObject.h"
#include "game/combat/ExplosionsCreator.h"
#include "game/combat/IgnitingTrigger.h"
#include "game/interaction/Interactive.h"
#include "tests/game/combat/CombatFixture.h"
#include "engine/core/Find.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"

#include <string>

namespace combat_tests {
namespace {

using engine::LayerMask;

// A thing explosions reach, standing for `identity` (itself when none).
class ExplosionTarget : public engine::Behaviour, public game::IDamageableByExplosion {
public:
    // One entry is added per TakeDamage call, so the size counts the hits and the values give the
    // amounts; {200} means a single hit of 200.
    std::vector<float> taken;
    int explosions = 0;
    // Several targets given the same object here report one damageable thing, which is how three
    // hitboxes can pass for one body.
    engine::GameObject* identity = nullptr;
    void TakeDamage(float damage) override { taken.push_back(damage); }
    engine::GameObject* GetDamageableObject() override { return identity ? identity : gameObject(); }
    void OnExplosion() override { ++explosions; }
};

// Targets and sticks are laid out round the origin on three layers, an explosion is set off there,
// and each target's own record is then read. The layer numbers are looked up by name for every
// test, so the masks built from the same names match them. The creator is made by the tests
// themselves and not in SetUp, because one of them needs a scene without it.
class Explosions : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        layerA = LayerMask::NameToLayer("Enemy");
        layerB = LayerMask::NameToLayer("Items");
        layerC = LayerMask::NameToLayer("Default");
    }

    // The fields are filled in while the build scope is still open, and the scope closes on
    // return. The default mask of ~0 has every bit set, so it leaves no layer out unless a test
    // narrows it.
    game::ExplosionsCreator* MakeCreator(int buffer = 32, int defaultMask = ~0) {
        engine::BuildScope scope;
        creator = Make("Explosions")->AddComponent<game::ExplosionsCreator>();
        creator->defaultMask = defaultMask;
        creator->maxCollidersPerExplosion = buffer;
        return creator;
    }

    // The box is half a unit wide and centred on the position, so it reaches 0.25 to either side.
    // A target at x = 6 therefore begins at 5.75, well outside the radius of 3 used here.
    ExplosionTarget* Target(const std::string& name, glm::vec3 at, int layer) {
        auto* go = Make(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.5f));
        return go->AddComponent<ExplosionTarget>();
    }

    // Builds a stick on the Items layer with a spark and a pick-up interactive as children. The
    // references are assigned inside the build scope, before the stick is handed to the test.
    game::DynamiteObject* Stick(glm::vec3 at, float fuse = 3.0f) {
        auto* go = Make("Stick");
        go->transform()->SetPosition(at);
        go->SetLayer(layerB);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.05f, 0.05f, 0.25f});
        auto* spark = Make("Spark", go->transform());
        auto* use = Make("Use", go->transform());
        engine::BuildScope scope;
        auto* pickUp = use->AddComponent<game::Interactive>();
        auto* stick = go->AddComponent<game::DynamiteObject>();
        stick->pickUpInteractive = pickUp;
        stick->detonationDelay = fuse;
        stick->explosionSettings.radius = 3.0f;
        stick->explosionSettings.damage = 100.0f;
        // The null second entry is deliberate: lighting the stick and hiding its fuse must both
        // get past an empty slot in the list.
        stick->showWhenIgnited = {spark, nullptr};
        stick->explosionFxPrefab = {"TestBoom"};
        return stick;
    }

    game::ExplosionsCreator* creator = nullptr;
    int layerA = 0, layerB = 0, layerC = 0;
};

// One set of targets serves five settings. Three of them stand one unit from the centre on
// different layers, so distance cannot explain a difference between them; just the mask and the
// overrides can.
TEST_F(Explosions, TheSphereTheMasksAndThePerLayerAmounts) {
    MakeCreator(32, LayerMask::GetMask("Enemy", "Default"));
    auto* nearA = Target("Near A", {1, 0, 0}, layerA);
    auto* nearB = Target("Near B", {0, 1, 0}, layerB);
    auto* nearC = Target("Near C", {0, 0, 1}, layerC);
    auto* farA = Target("Far A", {6, 0, 0}, layerA);
    Frame();
    // Enemy appears in both entries with different amounts, so the order decides: Enemy takes 200
    // from the first, Items takes 50 from the second, and Default matches neither and keeps the
    // base 30.
    const std::vector<game::MaskWithAnotherDamage> overrides = {{LayerMask::GetMask("Enemy"), 200.0f},
                                                                {LayerMask::GetMask("Enemy", "Items"), 50.0f}};
    // The three lists are the expected records of the near targets, in layer order. An empty list
    // means that target must not be hit at all, which differs from a hit of zero.
    struct Case {
        const char* what;
        game::ExplosionSettings settings;
        std::vector<float> a, b, c;
    };
    // The override list is always filled in, even when its flag is off, so the rows without
    // overrides also show that the flag and not the list's content switches them on.
    auto settings = [&](bool custom, int mask, bool useOverrides) {
        game::ExplosionSettings s;
        s.radius = 3.0f;
        s.damage = 30.0f;
        s.useCustomMask = custom;
        s.customMask = mask;
        s.useMasksWithAnotherDamage = useOverrides;
        s.masksWithAnotherDamage = overrides;
        return s;
    };
    const int all = LayerMask::GetMask("Enemy", "Items", "Default");
    // The first row passes a full custom mask with its flag off and still expects nothing on
    // Items, which shows that the mask is ignored without the flag.
    const Case cases[] = {
        {"the default mask", settings(false, all, false), {30}, {}, {30}},
        {"a custom mask", settings(true, all, false), {30}, {30}, {30}},
        {"a custom but empty mask falls back to the default", settings(true, 0, false), {30}, {}, {30}},
        {"the first matching override wins", settings(true, all, true), {200}, {50}, {30}},
        {"overrides only for the layers queried", settings(false, 0, true), {200}, {}, {30}},
    };
    for (const auto& c : cases) {
        // The targets are shared by all rows, so their amounts must be emptied first or a row
        // would also see the hits of the rows before it. The explosion counters are left alone and
        // add up.
        for (auto* t : {nearA, nearB, nearC, farA}) t->taken.clear();
        game::ExplosionsCreator::TryCreateExplosion({0, 0, 0}, c.settings);
        EXPECT_EQ(nearA->taken, c.a) << c.what;
        EXPECT_EQ(nearB->taken, c.b) << c.what;
        EXPECT_EQ(nearC->taken, c.c) << c.what;
        EXPECT_TRUE(farA->taken.empty()) << c.what << ": outside the radius";
    }
    // The near Enemy target is reached in all five rows and its counter was not cleared between
    // them, hence 5. Adding a row that hits it changes this number.
    EXPECT_EQ(nearA->explosions, 5) << "told after each explosion that hit it";
}

// The expectations build on each other: the hitboxes' records are not cleared between the three
// explosions, so the last check depends on all of them.
TEST_F(Explosions, AThingWithSeveralCollidersIsHitOnceAndTheBufferLimitsWhatIsSeen) {
    MakeCreator(32);
    // Three hitboxes standing for one body: one hit, through the first of them found.
    auto* body = Make("Body");
    std::vector<ExplosionTarget*> hitboxes;
    for (int i = 0; i < 3; ++i) {
        // The boxes sit at heights 0, 0.5 and 1.0, all inside the radius of 3, so a single hit
        // must come from their shared identity and not from two of them being out of reach.
        auto* t = Target("Hitbox", {0, 0.5f * i, 0}, layerA);
        t->identity = body;
        hitboxes.push_back(t);
    }
    game::ExplosionsCreator::TryCreateExplosion({0, 0, 0}, 3.0f, 40.0f, 0, false, nullptr);
    int hits = 0;
    // The sum does not care which hitbox took the damage; the check after the next one pins down
    // that it was the first.
    for (auto* h : hitboxes) hits += static_cast<int>(h->taken.size());
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(hitboxes[0]->taken, std::vector<float>{40.0f}) << "the first in the query's order";

    // A buffer of two sees only the first two colliders; one of zero sees nothing.
    auto* other = Target("Other", {1, 0, 0}, layerA);
    // The size is changed on a living creator, so the next explosion has to use the new value. The
    // two slots go to hitboxes of the body, which leaves none for the target made after them.
    creator->maxCollidersPerExplosion = 2;
    game::ExplosionsCreator::TryCreateExplosion({0, 0, 0}, 3.0f, 40.0f, 0, false, nullptr);
    EXPECT_TRUE(other->taken.empty()) << "beyond the buffer";
    creator->maxCollidersPerExplosion = 0;
    game::ExplosionsCreator::TryCreateExplosion({0, 0, 0}, 3.0f, 40.0f, 0, false, nullptr);
    // Two hits in all: one from the first explosion and one with the buffer of two. The buffer of
    // zero added none.
    EXPECT_EQ(hitboxes[0]->taken.size(), 2u);
}

// The first explosion has to come before MakeCreator, as it covers a scene with no creator. The
// second uses a creator whose buffer of -4 has become 0 with one error logged, so the target stays
// unhurt for a different reason.
TEST_F(Explosions, ANegativeBufferIsRefusedAndNoResolverMeansNoDamage) {
    auto* target = Target("Target", {1, 0, 0}, layerA);
    game::ExplosionsCreator::TryCreateExplosion({0, 0, 0}, 3.0f, 40.0f, ~0, false, nullptr);
    EXPECT_TRUE(target->taken.empty()) << "no resolver in the scene";
    MakeCreator(-4);
    EXPECT_EQ(creator->maxCollidersPerExplosion, 0);
    EXPECT_EQ(LogCount(engine::LogLevel::Error, "maxCollidersPerExplosion"), 1);
    game::ExplosionsCreator::TryCreateExplosion({0, 0, 0}, 3.0f, 40.0f, ~0, false, nullptr);
    EXPECT_TRUE(target->taken.empty());
}

// With a fuse of 3 s the times are: lit at 0, hit again at 1.0, still whole at 3.9 (2.9 s after
// the second hit), and gone off by 4.1. A fuse that kept running from the first hit would have
// ended at 3.0.
TEST_F(Explosions, ALitStickExplodesOnceAfterItsFuseRestartedByEveryHit) {
    int booms = 0;
    // The template must be registered under the name the stick's effect prefab carries. Its
    // builder counts in a local variable, so the number of effects made is the number of
    // explosions shown.
    engine::Templates::Register("TestBoom", [&](engine::GameObject& root) {
        ++booms;
        root.name = "Boom";
    });
    MakeCreator();
    auto* stick = Stick({0, 0, 0});
    // At 0.3 units the second stick is deep inside the blast radius of 3, so if it stays unlit
    // that cannot be put down to distance.
    auto* neighbour = Stick({0.3f, 0, 0});
    auto* enemy = Target("Enemy", {1, 0, 0}, layerA);
    engine::GameObject* spark = stick->showWhenIgnited[0].Get();
    Frame();
    EXPECT_FALSE(spark->activeSelf()) << "a new stick hides its fuse";

    game::DamageHandler::ApplyDamage(stick, {0.0f, game::DamageType::Ranged, false}); // any hit lights it
    EXPECT_TRUE(stick->IsIgnited());
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_TRUE(stick->pickUpInteractive->IsDisabled()) << "a lit stick cannot be picked up";
    Step(1.0f);
    stick->TakeDamage(5.0f); // a second shot a second later
    Step(2.9f);
    EXPECT_FALSE(stick->HasDetonated()) << "the second shot started the fuse again";
    Step(0.2f);
    EXPECT_TRUE(stick->HasDetonated());
    EXPECT_EQ(enemy->taken, std::vector<float>{100.0f});
    EXPECT_EQ(booms, 1);
    EXPECT_FALSE(neighbour->IsIgnited()) << "explosions never light dynamite";
    Step(0.2f);
    // The one object still found is the neighbour, which was neither lit nor destroyed.
    EXPECT_EQ(engine::FindObjectsOfType<game::DynamiteObject>().size(), 1u) << "the stick is gone";
    EXPECT_EQ(enemy->taken.size(), 1u) << "it exploded once";
}

TEST_F(Explosions, AFireLightsWhatEntersItOnItsOwnObjectOrItsBody) {
    MakeCreator();
    auto* fire = Make("Fire");
    auto* volume = fire->AddComponent<engine::BoxCollider>();
    volume->SetSize(glm::vec3(1.0f));
    volume->SetIsTrigger(true);
    fire->AddComponent<game::IgnitingTrigger>();
    // A stick whose collider sits on a child of its body.
    auto* stick = Stick({5, 0, 0});
    // With the stick's own collider off, the tip is the one part that can touch the fire. The tip
    // carries no dynamite component, so the stick has to be found through the rigidbody it belongs
    // to.
    stick->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    stick->gameObject()->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* tip = Make("Tip", stick->transform());
    tip->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
    Frames(2, 0.02f);
    // Two frames at a distance of 5 come first, so that the later lighting is known to come from
    // entering the volume and not from being built.
    EXPECT_FALSE(stick->IsIgnited());
    // The move goes through the rigidbody, and the frames after it give physics time to report the
    // contact. Gravity was turned off so that the stick stays where it is put.
    stick->GetComponent<engine::Rigidbody>()->SetPosition({0, 0, 0});
    Frames(3, 0.02f);
    EXPECT_TRUE(stick->IsIgnited());
}

} // namespace
} // namespace combat_tests
