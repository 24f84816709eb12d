// Manning a turret: its controllers are voted on, its view setup takes the camera, the touch set
// shows the turret's buttons and the hand is hidden; shots are paid from the boxes in its volume,
// the first listed box first, one bullet a shot; a press with no bullets clicks once; the aim
// holds at its limits; leaving, taking another turret or losing the turret gives it all back.
#include "game/combat/PlayerControlledTurret.h"
#include "game/combat/PlayerTurretRotationController.h"
#include "game/combat/PlayerTurretShootingController.h"
#include "game/combat/PlayerTurretsControlManager.h"
#include "game/combat/TurretBulletsContainer.h"
#include "game/combat/TurretBulletsContainerConfig.h"
#include "game/combat/TurretBulletsContainerInstance.h"
#include "game/combat/TurretBulletsDetector.h"
#include "game/combat/Weapon.h"
#include "game/items/WorldItemObject.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerRotationController.h"
#include "game/presentation/CustomViewSetup.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/UIElement.h"
#include "game/presentation/ViewSetupController.h"
#include "game/toolkit/GameInputManager.h"
#include "tests/game/combat/WeaponsFixture.h"
#include "tests/support/SceneAudio.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/Text.h"

namespace combat_tests {
namespace {

// Sets up a player, the view and touch controls, the manager and two turrets, so that taking a
// turret can be followed through all of them. Control starts at a turret, the manager keeps which
// one is current, and the view setup, buttons and hand follow from that. Ammunition takes another
// path: boxes lying in a turret's volume are listed by its detector, and its shooting controller
// pays for shots from that list.
class MannedTurret : public WeaponsFixture {
protected:
    void SetUp() override {
        WeaponsFixture::SetUp();
        parts = MakePlayer();
        kind = std::make_unique<game::TurretBulletsContainerConfig>();
        kind->ID = "test-box";
        kind->InitialBulletsInContainer = 3;
        voices = testing_support::WatchVoices();

        // One scope spans the whole wiring. MakeTurret opens none of its own and relies on this
        // one, as it fills in references after adding the components; MakeBox is called from the
        // tests and opens its own.
        engine::BuildScope scope;
        views = Make("Views")->AddComponent<game::ViewSetupController>();
        views->playerController = parts.controller;
        auto* rig = parts.player->gameObject()->AddComponent<game::PlayerRotationController>();
        rig->playerController = parts.controller;
        views->cameraController = rig;
        touch = Make("Touch")->AddComponent<game::MobileControl>();
        walking = Make("Walking", touch->transform())->AddComponent<game::UIElement>();
        gunning = Make("Gunning", touch->transform())->AddComponent<game::UIElement>();
        // The turret's buttons begin hidden and the walking ones shown, the state of a player who
        // mans nothing. Leaving a turret has to bring back exactly this.
        gunning->gameObject()->SetActive(false);
        touch->PlayerViewOnlyUi = walking;
        touch->TurretViewOnlyUi = gunning;
        manager = Make("Turrets")->AddComponent<game::PlayerTurretsControlManager>();
        manager->exitKeyCode = engine::KeyCode::C;
        first = MakeTurret("First");
        second = MakeTurret("Second");
    }

    // The pitch object hangs under the yaw object, and the muzzle is the pitch object itself, so
    // both turns of the aim carry over to the direction of fire.
    game::PlayerControlledTurret* MakeTurret(const char* name) {
        engine::GameObject* root = Make(name);
        engine::GameObject* yaw = Make("Yaw", root->transform());
        engine::GameObject* pitch = Make("Pitch", yaw->transform());
        auto* weapon = root->AddComponent<game::Weapon>();
        weapon->muzzle = pitch->transform();
        weapon->bulletPrefab = {"Test.Bullet"};
        // Ten projectiles leave for one bullet paid, which keeps the two counts apart: a test that
        // sees 10 bullets in the scene has seen one shot.
        weapon->projectilesInOneShot = 10;
        weapon->fireRate = 0.5f;
        engine::GameObject* volume = Make("Boxes", root->transform());
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        // Centred on the turret, the volume reaches 1.5 units to each side, so boxes placed at x =
        // 0.5 and x = -0.5 both lie well inside.
        box->SetSize({3.0f, 2.0f, 3.0f});
        auto* aim = root->AddComponent<game::PlayerTurretRotationController>();
        aim->horizontalRotationObject = yaw->transform();
        aim->verticalRotationObject = pitch->transform();
        aim->maxHorizontalRotation = 60.0f;
        aim->maxVerticalRotation = 20.0f;
        aim->sensitivity = 1.0f;
        auto* fire = root->AddComponent<game::PlayerTurretShootingController>();
        fire->bulletsDetector = volume->AddComponent<game::TurretBulletsDetector>();
        fire->turretWeapon = weapon;
        fire->noAmmoAudio = root->AddComponent<engine::AudioSource>();
        fire->noAmmoAudio->clip = engine::AudioClip::Synthesize("Test.NoAmmo", {});
        // The sound must not start by itself, or the tests that count its plays would find one too
        // many.
        fire->noAmmoAudio->playOnAwake = false;
        auto* view = root->AddComponent<game::CustomViewSetup>();
        view->setup.allowPlayerMovement = false;
        view->setup.cameraLocked = true;
        auto* turret = root->AddComponent<game::PlayerControlledTurret>();
        turret->rotationController = aim;
        turret->shootingController = fire;
        turret->turretViewSetup = view;
        return turret;
    }

    // A box's world object inside the first turret's volume, holding a box item of 3 bullets.
    game::TurretBulletsContainer* MakeBox(const char* name, glm::vec3 at) {
        engine::BuildScope scope;
        engine::GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        // A kinematic body keeps the box where it is put instead of letting it fall out of the
        // volume.
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.3f));
        auto* item = go->AddComponent<game::WorldItemObject>();
        item->initializeOnAwake = true;
        item->configOnAwake = kind.get();
        auto* box = go->AddComponent<game::TurretBulletsContainer>();
        box->worldItemObject = item;
        box->bulletsLeftText = Make("Count", go->transform())->AddComponent<engine::TextMeshPro>();
        return box;
    }

    // Neither flag resets itself. A real press is therefore Hold(true, true), one frame, then
    // Hold(true); without the last call every later frame would count as a new press.
    void Hold(bool held, bool pressed = false) {
        parts.controller->IsShovelButtonHold = held;
        parts.controller->IsShovelButtonPressed = pressed;
    }
    game::PlayerTurretRotationController* Aim(game::PlayerControlledTurret* t) { return t->rotationController.Get(); }
    game::PlayerTurretShootingController* Fire(game::PlayerControlledTurret* t) { return t->shootingController.Get(); }

    PlayerParts parts;
    std::unique_ptr<game::TurretBulletsContainerConfig> kind;
    testing_support::VoiceWatch* voices = nullptr;
    game::ViewSetupController* views = nullptr;
    game::MobileControl* touch = nullptr;
    game::UIElement* walking = nullptr;
    game::UIElement* gunning = nullptr;
    game::PlayerTurretsControlManager* manager = nullptr;
    game::PlayerControlledTurret* first = nullptr;
    game::PlayerControlledTurret* second = nullptr;
};

// Follows one player from the first turret to the second and out again. The same things are looked
// at after taking and after leaving, so a part that is switched but not given back shows up.
TEST_F(MannedTurret, TakingAndLeavingSwapsTheControlsTheButtonsAndTheHand) {
    Frame();
    EXPECT_TRUE(Aim(first)->IsDisabled()) << "off until manned";
    first->TryTakeControl();
    EXPECT_TRUE(Aim(first)->IsEnabled());
    EXPECT_TRUE(Fire(first)->IsEnabled());
    // Addresses are compared, so it has to be this turret's own setup and not another one with
    // equal values.
    EXPECT_EQ(views->CurrentSetup(), &first->turretViewSetup->setup);
    EXPECT_TRUE(parts.controller->IsLookLocked());
    // Without a movement toggle there is nothing to switch off, so a null one is accepted here as
    // well as a disabled one.
    EXPECT_TRUE(parts.controller->MovementToggle() == nullptr || parts.controller->MovementToggle()->IsDisabled());
    EXPECT_TRUE(gunning->gameObject()->activeSelf());
    EXPECT_FALSE(walking->gameObject()->activeSelf());
    EXPECT_FALSE(game::PlayerData::HandObject()->activeSelf());

    // A second turret releases the first.
    second->TryTakeControl();
    EXPECT_TRUE(Aim(first)->IsDisabled());
    EXPECT_TRUE(Aim(second)->IsEnabled());
    EXPECT_EQ(manager->CurrentTurret(), second);

    // The exit key on the desktop; the default setup alone again.
    game::GameInputManager::StartInDesktopMode();
    Make("Input Mode")->AddComponent<game::GameInputManager>();
    // The key is down for one frame and released before the checks, so that it cannot act again
    // later.
    engine::Input::SetKeyHeld(engine::KeyCode::C, true);
    Frame();
    engine::Input::SetKeyHeld(engine::KeyCode::C, false);
    EXPECT_EQ(manager->CurrentTurret(), nullptr);
    EXPECT_TRUE(Aim(second)->IsDisabled());
    EXPECT_TRUE(Fire(second)->IsDisabled());
    EXPECT_EQ(views->CurrentSetup(), &views->defaultSetup);
    // Two turrets were taken in a row, and each brought a setup of its own. A count of 1 shows
    // that both were removed and that the first did not stay behind under the second.
    EXPECT_EQ(views->HistoryCount(), 1);
    EXPECT_FALSE(parts.controller->IsLookLocked());
    EXPECT_FALSE(gunning->gameObject()->activeSelf());
    EXPECT_TRUE(walking->gameObject()->activeSelf());
    EXPECT_TRUE(game::PlayerData::HandObject()->activeSelf());
}

// The turret is left in two ways, one after the other. Taking it again in between also shows that
// a turret that has been left can be manned once more.
TEST_F(MannedTurret, TouchLeaveGivesItBackAndADestroyedTurretDoesToo) {
    Frame();
    first->TryTakeControl();
    engine::TouchControls::SetButton("Leave", true);
    Frame();
    engine::TouchControls::SetButton("Leave", false);
    EXPECT_EQ(manager->CurrentTurret(), nullptr);

    first->TryTakeControl();
    // The frame that follows lets the destruction take effect. The manager must then report no
    // turret, and the view, buttons and hand must return although nobody pressed leave.
    engine::Object::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(manager->CurrentTurret(), nullptr);
    EXPECT_EQ(views->CurrentSetup(), &views->defaultSetup);
    EXPECT_TRUE(walking->gameObject()->activeSelf());
    EXPECT_TRUE(game::PlayerData::HandObject()->activeSelf());
}

TEST_F(MannedTurret, AGunnerWhoDiesLetsGoOfTheTurret) {
    auto* health = parts.player->gameObject()->AddComponent<game::PlayerHealth>();
    parts.player->PlayerHealth = health;
    Frame();
    first->TryTakeControl();
    ASSERT_EQ(manager->CurrentTurret(), first);
    // The checks come straight after this call, with no frame between, so the turret has to be
    // released as part of dying.
    health->UnAlive();
    EXPECT_EQ(manager->CurrentTurret(), nullptr);
    EXPECT_TRUE(Aim(first)->IsDisabled());
    EXPECT_EQ(views->CurrentSetup(), &views->defaultSetup);
    EXPECT_TRUE(walking->gameObject()->activeSelf());
    EXPECT_TRUE(game::PlayerData::HandObject()->activeSelf());
}

TEST_F(MannedTurret, TheFirstBoxIsEmptiedBeforeTheSecondOneBulletAShotOfTenPellets) {
    game::TurretBulletsContainer* a = MakeBox("Box A", {0.5f, 0.0f, 0.0f});
    Step(0.1f);
    game::TurretBulletsContainer* b = MakeBox("Box B", {-0.5f, 0.0f, 0.0f});
    Step(0.1f);
    EXPECT_EQ(a->bulletsLeftText->text, "3");
    first->TryTakeControl();
    Hold(true, true);
    Frame();
    Hold(true);
    EXPECT_EQ(a->BulletsLeft(), 2);
    EXPECT_EQ(b->BulletsLeft(), 3);
    EXPECT_EQ(Bullets().size(), 10u) << "ten pellets for the one bullet";
    EXPECT_EQ(a->bulletsLeftText->text, "2");
    Step(1.1f);
    // At 1.1 s three shots have been fired and A held three bullets, so A is exactly used up and B
    // must still be full.
    EXPECT_EQ(a->BulletsLeft(), 0);
    EXPECT_EQ(b->BulletsLeft(), 3) << "the first listed box first";
    Step(0.5f);
    EXPECT_EQ(b->BulletsLeft(), 2);
}

TEST_F(MannedTurret, WithEmptyBoxesAPressClicksOnceAndHoldingOnPlaysNothingMore) {
    game::TurretBulletsContainer* a = MakeBox("Box A", {0.5f, 0.0f, 0.0f});
    Step(0.1f);
    // The box stays in the volume with nothing in it, which is a different case from having no box
    // at all.
    a->SetBulletsLeft(0);
    first->TryTakeControl();
    const engine::AudioClip* click = Fire(first)->noAmmoAudio->clip;
    Hold(true, true);
    Frame();
    Hold(true);
    Step(1.0f);
    EXPECT_EQ(voices->Started(click), 1);
    // A frame with the button up has to pass before the second press; the click belongs to the
    // press, so holding for a full second gave just one.
    Hold(false);
    Frame();
    Hold(true, true);
    Frame();
    Hold(true);
    Frame();
    EXPECT_EQ(voices->Started(click), 2) << "once more for the next press";
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(MannedTurret, ABoxPickedUpOrDestroyedNeverFeedsTheTurret) {
    game::TurretBulletsContainer* a = MakeBox("Box A", {0.5f, 0.0f, 0.0f});
    game::TurretBulletsContainer* b = MakeBox("Box B", {-0.5f, 0.0f, 0.0f});
    Step(0.1f);
    // Switching the object off is how a picked-up box looks to the detector: it still exists and
    // still has its 3 bullets, but it may no longer pay for a shot.
    a->gameObject()->SetActive(false);
    first->TryTakeControl();
    Hold(true, true);
    Frame();
    EXPECT_EQ(a->BulletsLeft(), 3);
    EXPECT_EQ(b->BulletsLeft(), 2);
    engine::Object::Destroy(b->gameObject());
    Frame();
    Hold(true, true);
    Step(1.0f);
    // The ten are the pellets of the single shot that B paid for. A full second of firing, twice
    // the time between shots, has added none.
    EXPECT_EQ(Bullets().size(), 10u) << "no shot from a box that is gone";
}

// The movements of 500 are far beyond both limits, so the results show the limits themselves: 20
// upwards and -60 sideways.
TEST_F(MannedTurret, TheAimHoldsAtItsLimitsAndStaysWhereTheGunnerLeftIt) {
    Frame();
    game::PlayerTurretRotationController* aim = Aim(first);
    engine::TouchControls::AddAxisDelta("Mouse Y", 500.0f);
    engine::TouchControls::AddAxisDelta("Mouse X", -500.0f);
    // This frame uses up the movement while the turret is unmanned. The aim has to stay at zero
    // and not save the movement for later.
    Frame();
    EXPECT_FLOAT_EQ(aim->_verticalRotation, 0.0f) << "not manned: no aim";
    first->TryTakeControl();
    engine::TouchControls::AddAxisDelta("Mouse Y", 500.0f);
    engine::TouchControls::AddAxisDelta("Mouse X", -500.0f);
    Frame();
    EXPECT_FLOAT_EQ(aim->_verticalRotation, 20.0f);
    EXPECT_FLOAT_EQ(aim->_horizontalRotation, -60.0f);
    // Euler angles are read back between 0 and 360, so a yaw of -60 appears as 300.
    EXPECT_NEAR(aim->horizontalRotationObject->localEulerAngles().y, 300.0f, 0.01f);
    manager->StopTurretControl();
    first->TryTakeControl();
    Frame();
    // No new movement was added after taking the turret again, so the 20 is the angle kept from
    // before; a reset on leaving or taking would show 0.
    EXPECT_FLOAT_EQ(aim->_verticalRotation, 20.0f);
}

} // namespace
} // namespace combat_tests
