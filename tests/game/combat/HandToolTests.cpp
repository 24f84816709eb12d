// The revolver and the shovel in the player's hand: the revolver fires the held revolver item's
// rounds, clicks when empty, and reloads from the reserve only when its reload has run to the
// end; the shovel's hit box strikes at most once a swing and closes when its view is put away.
#include "game/combat/HeldItemUiToggles.h"
#include "game/combat/Revolver.h"
#include "game/combat/Shovel.h"
#include "game/combat/WeaponSway.h"
#include "game/items/HealingItemConfigExtension.h"
#include "game/items/Item3DView.h"
#include "game/items/RevolverItemConfig.h"
#include "game/items/RevolverItemInstance.h"
#include "game/player/PlayerAttackTrigger.h"
#include "game/presentation/AudioManager.h"
#include "tests/game/combat/WeaponsFixture.h"
#include "tests/support/SceneAudio.h"

namespace combat_tests {
namespace {

// The reload lasts as long as its sound, so this one value sets the clip's length in SetUp and the
// waiting times in the reload tests. Changing it keeps the two in step.
constexpr float kReloadSeconds = 1.0f;

// Puts a player with a full revolver item in hand beside a revolver tool under its view. Tests
// press buttons by writing the controller's flags, let time pass, and then compare the rounds in
// the item with the reserve in the player's stats. The two counts live in different objects, and a
// reload moves rounds from one to the other.
class RevolverInHand : public WeaponsFixture {
protected:
    void SetUp() override {
        WeaponsFixture::SetUp();
        parts = MakePlayer();
        kind = std::make_unique<game::RevolverItemConfig>();
        kind->ID = "test-revolver";
        kind->BulletsOnStart = 6;
        kind->MaxBulletsLoaded = 6;
        item = std::static_pointer_cast<game::RevolverItemInstance>(kind->CreateInstance());
        // The item is in the holder before the tool exists, so the tool can bind to it on its
        // first frame.
        parts.holder->SetNewVolume(std::make_shared<game::ItemsVolume>(item, 1));
        audio = testing_support::MakeAudio({"revolver_no_ammo"});
        voices = testing_support::WatchVoices();

        engine::BuildScope scope;
        engine::GameObject* viewObject = Make("Revolver View");
        auto* view = viewObject->AddComponent<game::Item3DView>();
        engine::GameObject* toolObject = Make("Revolver", viewObject->transform());
        revolver = toolObject->AddComponent<game::Revolver>();
        revolver->item3DView = view;
        revolver->muzzle = Make("Muzzle", toolObject->transform())->transform();
        revolver->bulletPrefab = {"Test.Bullet"};
        engine::SynthSettings rattle;
        // The clip is synthesised to an exact length, which makes the end of the reload
        // predictable to the tests.
        rattle.Length = kReloadSeconds;
        revolver->reloadAudioClip = engine::AudioClip::Synthesize("Test.Reload", rattle);
        revolver->reloadAudioSource = toolObject->AddComponent<engine::AudioSource>();
    }

    // Holding is a plain flag that stays set until it is changed, so a test that calls Hold(true)
    // keeps the trigger down through all the steps that follow.
    void Hold(bool held) { parts.controller->IsShovelButtonHold = held; }
    // The reload button for one frame, as the controller's pressed flags are.
    void PressReload() {
        // Nothing in the fixture clears this flag by itself. Left true, it would look like a new
        // press on each later frame, so it is taken back after exactly one.
        parts.controller->IsReloadButtonPressed = true;
        Frame();
        parts.controller->IsReloadButtonPressed = false;
    }
    int Reserve() const { return parts.stats->revolverAmmo; }

    PlayerParts parts;
    // The config is declared before the item made from it. Members are destroyed in reverse order,
    // so the item goes first and its config is still there while it does.
    std::unique_ptr<game::RevolverItemConfig> kind;
    std::shared_ptr<game::RevolverItemInstance> item;
    game::AudioManager* audio = nullptr;
    testing_support::VoiceWatch* voices = nullptr;
    game::Revolver* revolver = nullptr;
};

// With two rounds, one leaves on the first frame and none by 0.9 s; the second is gone by 1.1 s.
// The clicks follow the same rhythm of one a second.
TEST_F(RevolverInHand, HeldUseFiresTheHeldItemsRoundsOncePerRateThenClicksOncePerRate) {
    Frame();
    // The binding is asserted before anything is fired, because the round counts below mean
    // nothing if the tool works with another item or none.
    ASSERT_EQ(revolver->BoundInstance(), item.get());
    item->BulletsLeft = 2;
    Hold(true);
    Frame();
    EXPECT_EQ(item->BulletsLeft, 1) << "the first shot at once";
    EXPECT_EQ(Bullets().size(), 1u);
    Step(0.9f);
    EXPECT_EQ(item->BulletsLeft, 1) << "one a second";
    Step(0.2f);
    EXPECT_EQ(item->BulletsLeft, 0);
    // Empty: the dry click, once per second while held.
    const engine::AudioClip* click = testing_support::NamedClip("revolver_no_ammo");
    Step(2.5f);
    // The wait runs from about 1.1 s to 3.6 s after the first shot. At one a second, counted on
    // from the last shot, the clicks fall near 2 s and 3 s, which makes two.
    EXPECT_EQ(voices->Started(click), 2);
    EXPECT_EQ(item->BulletsLeft, 0);
}

// A row gives the rounds before and after for the cylinder and the reserve. Unless the reload is
// cut short, the amount moved is the smaller of the free chambers and the reserve, so the sum of
// both counts stays the same.
struct ReloadCase {
    const char* name;
    int loaded;
    int reserve;
    bool switchAwayMidway;
    int loadedAfter;
    int reserveAfter;
};

class Reloads : public RevolverInHand, public ::testing::WithParamInterface<ReloadCase> {};

// The checks at half the rattle catch a reload that pays or loads too early. The second wait
// brings the total to one and a half rattles, past the end with room to spare.
TEST_P(Reloads, LoadWhatTheCylinderAndTheReserveAllowAfterTheRattle) {
    const ReloadCase& c = GetParam();
    Frame();
    item->BulletsLeft = c.loaded;
    parts.stats->revolverAmmo = c.reserve;
    PressReload();
    Step(kReloadSeconds * 0.5f);
    EXPECT_EQ(item->BulletsLeft, c.loaded) << "nothing loads before the rattle ends";
    EXPECT_EQ(Reserve(), c.reserve) << "nothing is taken before it ends";
    // Putting the tool away halfway must cancel the reload and not just delay it: the full rattle
    // that follows would otherwise be enough to finish it.
    if (c.switchAwayMidway) revolver->Hide();
    Step(kReloadSeconds);
    EXPECT_EQ(item->BulletsLeft, c.loadedAfter);
    EXPECT_EQ(Reserve(), c.reserveAfter);
    // The flag has to be down in every row, including the ones where nothing was loaded and the
    // one that was interrupted, or the tool would stay stuck in its reload.
    EXPECT_FALSE(revolver->isReloading);
}

// With 6 chambers and 2 loaded there are 4 free: a reserve of 3 gives 5 and 0, a reserve of 10
// gives 6 and 6. The row names become part of the test names, which is why they are single words
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Revolver, Reloads,
    ::testing::Values(ReloadCase{"Full", 6, 10, false, 6, 10}, ReloadCase{"TwoLoadedSmallReserve", 2, 3, false, 5, 0},
                      ReloadCase{"TwoLoadedLargeReserve", 2, 10, false, 6, 6},
                      ReloadCase{"EmptyReserve", 2, 0, false, 2, 0},
                      ReloadCase{"SwitchedAwayMidReload", 2, 10, true, 2, 10}),
    [](const ::testing::TestParamInfo<ReloadCase>& info) { return info.param.name; });

// The amount is worked out when the rattle ends, not at the press. At the press 4 rounds would fit
// and 10 are there; once 9 are spent just 1 is left, so the cylinder goes from 2 to 3. Taking the
// earlier 4 would leave the reserve at -3.
TEST_F(RevolverInHand, AReserveSpentDuringTheRattleIsTheMostTheReloadTakes) {
    Frame();
    item->BulletsLeft = 2;
    parts.stats->revolverAmmo = 10;
    PressReload();
    parts.stats->RemoveAmmo(game::AmmoType::Revolver, 9);
    Step(kReloadSeconds * 1.5f);
    EXPECT_EQ(item->BulletsLeft, 3);
    EXPECT_EQ(Reserve(), 0) << "never below zero";
}

TEST_F(RevolverInHand, PutAwayItSpendsNothingAndHoldingAnotherItemKeepsNoBinding) {
    Frame();
    item->BulletsLeft = 6;
    revolver->Hide();
    Hold(true);
    // The wait is longer than the one second between shots, so a tool that still listened would
    // have fired by now.
    Step(1.5f);
    EXPECT_EQ(item->BulletsLeft, 6);
    EXPECT_EQ(revolver->BoundInstance(), nullptr) << "unbound once put away";

    // Shown again while something else is held: it warns and cannot fire.
    auto other = std::make_shared<game::ItemConfig>();
    other->ID = "test-stone";
    parts.holder->SetNewVolume(std::make_shared<game::ItemsVolume>(other->CreateInstance(), 1));
    // The trigger is still held from above, so the missing bullets come from the missing binding
    // and not from a released button.
    revolver->Show();
    Step(1.5f);
    EXPECT_EQ(revolver->BoundInstance(), nullptr);
    EXPECT_TRUE(Bullets().empty());
    // At least one warning is asked for, not an exact count, so the check does not depend on how
    // often the message repeats.
    EXPECT_GE(LogCount(engine::LogLevel::Warning, "Revolver active while revolver is not in hand!"), 1);
}

// ---- The shovel and the melee trigger ----

class ShovelInHand : public WeaponsFixture {
protected:
    void SetUp() override {
        WeaponsFixture::SetUp();
        parts = MakePlayer();
        engine::BuildScope scope;
        viewObject = Make("Shovel View");
        auto* view = viewObject->AddComponent<game::Item3DView>();
        engine::GameObject* toolObject = Make("Shovel", viewObject->transform());
        engine::GameObject* reach = Make("Hit Box", toolObject->transform());
        // The hit box has a kinematic body of its own, so it follows the tool without being pushed
        // or falling, while its trigger can still report contacts.
        reach->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        box = reach->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({1.0f, 1.0f, 1.0f});
        // One unit wide and centred one unit ahead, the box covers z from 0.5 to 1.5. The targets
        // in the tests are placed at about z = 1 to lie inside it.
        box->SetCenter({0.0f, 0.0f, 1.0f});
        hitBox = reach->AddComponent<game::PlayerAttackTrigger>();
        hitBox->triggerCollider = box;
        shovel = toolObject->AddComponent<game::Shovel>();
        shovel->item3DView = view;
        shovel->attackTrigger = hitBox;
        shovel->attackRate = 1.0f;
    }

    PlayerParts parts;
    engine::GameObject* viewObject = nullptr;
    engine::BoxCollider* box = nullptr;
    game::PlayerAttackTrigger* hitBox = nullptr;
    game::Shovel* shovel = nullptr;
};

// The checks come about 0.2, 0.7 and 1.2 s after the swing. With an attack rate of 1 the second
// swing falls between the last two, which is why the count goes from 1 to 2 there.
TEST_F(ShovelInHand, ASwingHitsAtMostOnceAndTheNextComesASecondLater) {
    HitRecorder* first = nullptr;
    HitRecorder* second = nullptr;
    MakeBox("First", {0.0f, 0.0f, 1.0f}, true, &first);
    MakeBox("Second", {0.2f, 0.0f, 1.1f}, true, &second);
    Frame();
    EXPECT_FALSE(hitBox->IsOpen()) << "closed until a swing";
    parts.controller->IsShovelButtonHold = true;
    Frame();
    Step(0.2f);
    // The sum is compared, and not a given target, because which of the two overlapping boxes is
    // struck first is left open.
    EXPECT_EQ(first->hits.size() + second->hits.size(), 1u) << "two in the box, one struck";
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_FLOAT_EQ(applied[0].Damage, 35.0f);
    EXPECT_EQ(applied[0].DamageType, game::DamageType::Melee);
    EXPECT_FALSE(hitBox->IsOpen());
    Step(0.5f);
    EXPECT_EQ(applied.size(), 1u) << "the box stays shut until the next swing";
    Step(0.5f);
    EXPECT_EQ(applied.size(), 2u) << "the swing a second later";
}

// A box left open would strike whatever it touches when the view comes back, without any swing.
// The target is made after the view returns, so any hit on it could come just from such a leftover
// window.
TEST_F(ShovelInHand, AHitBoxLeftOpenClosesWhenItsViewIsPutAwaySoShownAgainItHitsNothing) {
    Frame();
    parts.controller->IsShovelButtonHold = true;
    Frame();
    // Releasing the button keeps a new swing from opening the box again later in the test, which
    // would hide whether the old window was closed.
    parts.controller->IsShovelButtonHold = false;
    ASSERT_TRUE(hitBox->IsOpen()) << "open until it hits or the swing's end closes it";
    viewObject->SetActive(false);
    viewObject->SetActive(true);
    EXPECT_FALSE(hitBox->IsOpen());
    HitRecorder* target = nullptr;
    MakeBox("Target", {0.0f, 0.0f, 1.0f}, true, &target);
    Step(0.3f);
    EXPECT_TRUE(target->hits.empty());

    // The swing's animation event closes an open box too.
    hitBox->Show();
    engine::AnimationEvent end;
    // The event finds its handler by this text, so it has to match the name the shovel answers to.
    end.functionName = "HideAttackTrigger";
    shovel->OnAnimationEvent(end);
    EXPECT_FALSE(hitBox->IsOpen());
    Step(0.3f);
    EXPECT_TRUE(target->hits.empty());
}

// Each attack lasts 0.3 s. The second begins at 0.2 s, so the box is still open at 0.4 s, when the
// first alone would have ended, and shut at 0.55 s, which is 0.35 s after the second.
TEST_F(ShovelInHand, AnAttackWindowRestartsWithANewAttackAndAWallLeavesItOpen) {
    Frame();
    // The false leaves the box without a damageable. Touching it must not use up the attack, or a
    // wall in reach would shield whatever stands beside it.
    MakeBox("Wall", {0.0f, 0.0f, 1.0f}, false);
    hitBox->Attack(10.0f, 0.3f);
    Step(0.2f);
    EXPECT_TRUE(hitBox->IsOpen()) << "a collider without a damageable leaves it open";
    hitBox->Attack(10.0f, 0.3f);
    Step(0.2f);
    EXPECT_TRUE(hitBox->IsOpen()) << "0.4 s after the first, 0.2 s after the second";
    Step(0.15f);
    EXPECT_FALSE(hitBox->IsOpen());
}

} // namespace
} // namespace combat_tests

// ---- What shows while an item is held, and the sway of a gun in hand ----

namespace combat_tests {
namespace {

class HeldItemDisplays : public WeaponsFixture {};

// Each display is checked right after the holder changes, with no frame in between, so the toggles
// have to answer to the change itself and not to a later update.
TEST_F(HeldItemDisplays, EachToggleShowsItsObjectsOnlyWhileItsKindOfItemIsHeld) {
    PlayerParts parts = MakePlayer();
    auto revolverKind = std::make_unique<game::RevolverItemConfig>();
    revolverKind->ID = "test-revolver";
    auto healing = std::make_unique<game::HealingItemConfigExtension>();
    auto bandageKind = std::make_unique<game::ItemConfig>();
    bandageKind->ID = "test-bandage";
    // The bandage is an ordinary item config; what marks it as healing is this extension, not its
    // type or its ID. The list holds a bare pointer, so the extension's owner has to stay alive
    // for the whole test.
    bandageKind->Extensions = {healing.get()};
    auto stoneKind = std::make_unique<game::ItemConfig>();
    stoneKind->ID = "test-stone";

    engine::GameObject* rounds = Make("Rounds");
    engine::GameObject* heal = Make("Heal");
    engine::GameObject* stone = Make("Stone Hint");
    AddConfigured<game::RevolverUi>(Make("Revolver Ui"), [&](game::RevolverUi& t) {
        t.uiObjects = {rounds};
        t.selectedVolumeController = parts.holder;
    });
    AddConfigured<game::BondageUi>(Make("Bandage Ui"), [&](game::BondageUi& t) {
        // The null entry checks that an empty slot in the list does not stop the remaining objects
        // from being switched.
        t.uiObjects = {heal, nullptr};
        t.selectedVolumeController = parts.holder;
    });
    AddConfigured<game::ItemsSpecificUi>(Make("Stone Ui"), [&](game::ItemsSpecificUi& t) {
        t.uiObjects = {stone};
        t.itemConfigs = {stoneKind.get()};
        t.selectedVolumeController = parts.holder;
    });
    // All three states are folded into one string, so a single comparison shows both that the
    // right object is on and that the other two are off. The trailing blanks belong to the
    // expected values.
    auto shown = [&] {
        return std::string(rounds->activeSelf() ? "rounds " : "") + (heal->activeSelf() ? "heal " : "") +
               (stone->activeSelf() ? "stone" : "");
    };
    EXPECT_EQ(shown(), "") << "nothing held";
    struct Case {
        game::ItemConfig* kind;
        const char* expected;
    };
    for (Case c : {Case{revolverKind.get(), "rounds "}, Case{bandageKind.get(), "heal "}, Case{stoneKind.get(), "stone"}}) {
        parts.holder->SetNewVolume(std::make_shared<game::ItemsVolume>(c.kind->CreateInstance(), 1));
        EXPECT_EQ(shown(), c.expected) << c.kind->ID;
    }
    // An emptied stack shows nothing.
    parts.holder->SetNewVolume(std::make_shared<game::ItemsVolume>(stoneKind->CreateInstance(), 0));
    EXPECT_EQ(shown(), "");
}

// The view already faces 120 degrees when the sway is added. Had the sway begun from no rotation,
// its first frame would read that as a huge turn and throw the gun aside.
TEST_F(HeldItemDisplays, AGunTurnedBeforeItsFirstFrameShowsNoJoltAndLagsBehindATurn) {
    engine::GameObject* view = Make("View");
    view->transform()->SetRotation(engine::Quat::Euler(0.0f, 120.0f, 0.0f));
    engine::GameObject* gun = Make("Gun", view->transform());
    gun->transform()->SetLocalPosition({0.1f, -0.1f, 0.3f});
    // The gun has its resting place before the sway is set up on its parent, and that place is
    // what all later distances are measured from.
    auto* sway = AddConfigured<game::WeaponSway>(view, [&](game::WeaponSway& s) {
        s.weaponTransform = gun->transform();
        // A straight response, as a designer sets it; the default eases in and out.
        s.swayCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    });
    Frame();
    Frame();
    EXPECT_NEAR(glm::length(gun->transform()->localPosition() - glm::vec3(0.1f, -0.1f, 0.3f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(sway->sway), 0.0f, 1e-6f);
    // A quick turn to the right: the gun swings away from rest, then settles back.
    view->transform()->SetRotation(engine::Quat::Euler(0.0f, 130.0f, 0.0f));
    Frame();
    // A turn of 10 degrees within one frame gives a positive sideways sway. Just the sign and a
    // minimum distance are checked, so the strength can be tuned without breaking the test.
    EXPECT_GT(sway->sway.x, 0.0f);
    EXPECT_GT(glm::length(gun->transform()->localPosition() - glm::vec3(0.1f, -0.1f, 0.3f)), 1e-4f);
    Step(1.0f);
    // The tolerance is wider than in the check at rest, since the gun is easing back and need not
    // have arrived exactly after one second.
    EXPECT_NEAR(glm::length(gun->transform()->localPosition() - glm::vec3(0.1f, -0.1f, 0.3f)), 0.0f, 1e-3f);
}

} // namespace
} // namespace combat_tests
