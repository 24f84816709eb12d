// Physical bullets, the turret's weapon and the automatic turret's targeting: a bullet that
// strikes something damageable deals Ranged damage once, one that strikes a wall or nothing is
// gone; a turret aims at the first target listed until it leaves or dies.
#include "game/combat/BulletPool.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/Turret.h"
#include "game/combat/TurretTarget.h"
#include "game/combat/TurretTargetsScanner.h"
#include "game/combat/Weapon.h"
#include "tests/game/combat/WeaponsFixture.h"
#include "tests/support/SceneAudio.h"
#include "engine/core/Find.h"

namespace combat_tests {
namespace {

// Fires a weapon by calling TryFire directly, with no turret or player, and judges the shot by the
// live bullets, the target's own hits and the damage records the base fixture collects.
class Weapons : public WeaponsFixture {
protected:
    // A weapon at the origin whose muzzle looks along +z.
    game::Weapon* MakeWeapon(int projectiles, float fireRate = 1.0f) {
        engine::BuildScope scope;
        engine::GameObject* go = Make("Gun");
        auto* weapon = go->AddComponent<game::Weapon>();
        weapon->muzzle = Make("Muzzle", go->transform())->transform();
        // The template that WeaponsFixture registers; the name has to match it exactly.
        weapon->bulletPrefab = {"Test.Bullet"};
        weapon->bulletSpeed = 60.0f;
        weapon->projectilesInOneShot = projectiles;
        weapon->fireRate = fireRate;
        return weapon;
    }
};

TEST_F(Weapons, ABulletStrikingADamageableDealsRangedDamageOnceAndIsGone) {
    HitRecorder* target = nullptr;
    MakeBox("Target", {0.0f, 0.0f, 6.0f}, true, &target);
    game::Weapon* weapon = MakeWeapon(1);
    Frame();
    ASSERT_TRUE(weapon->TryFire()) << "ready at its first frame";
    ASSERT_EQ(Bullets().size(), 1u);
    // The box's near face is at 6 - 0.5 = 5.5, which a bullet at 60 units a second reaches in
    // about 0.09 s, so half a second is ample.
    Step(0.5f);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target->hits[0], kBulletDamage);
    // One entry in the recorder and one in the pipeline's list: the strike went through
    // DamageHandler and was not counted twice.
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].DamageType, game::DamageType::Ranged);
    EXPECT_FALSE(applied[0].IsTowardsPlayer);
    EXPECT_TRUE(Bullets().empty()) << "destroyed at the strike";
}

TEST_F(Weapons, ABulletStrikingAWallIsGoneWithNoDamageAndAStrayAfterItsLife) {
    MakeBox("Wall", {0.0f, 0.0f, 6.0f}, false);
    game::Weapon* weapon = MakeWeapon(1);
    Frame();
    weapon->TryFire();
    Step(0.5f);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(applied.empty());

    // Turned away from the wall, the next bullet meets nothing.
    weapon->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    // Waits out the fire rate of one second, so that the next TryFire is accepted.
    Step(1.0f);
    ASSERT_TRUE(weapon->TryFire());
    // 2.9 s and then 0.2 s more bracket the 3 s life: still there at 2.9, gone by 3.1. With
    // gravity off and nothing behind the weapon, only its age can end this bullet.
    Step(2.9f);
    EXPECT_EQ(Bullets().size(), 1u) << "still flying short of its 3 s";
    Step(0.2f);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(applied.empty());
}

// All ten pellets leave one muzzle in the same shot. They reach the target together only because
// the fixture makes the Bullet layer ignore itself.
TEST_F(Weapons, AShotOfTenPelletsFliesTogetherAndTheWeaponWaitsItsRateForTheNext) {
    HitRecorder* target = nullptr;
    MakeBox("Target", {0.0f, 0.0f, 6.0f}, true, &target);
    game::Weapon* weapon = MakeWeapon(10, 1.0f);
    // A source without clips: the shot is silent, never a pick from an empty list.
    weapon->audioSource = weapon->gameObject()->AddComponent<engine::AudioSource>();
    Frame();
    ASSERT_TRUE(weapon->TryFire());
    EXPECT_EQ(Bullets().size(), 10u);
    int shots = 1;
    // 150 frames make 2.5 s, at 60 frames a second. TryFire is asked after every frame and refuses
    // while the weapon waits, so shots go out at about 0, 1 and 2 s; a fourth would need 3 s.
    for (int frame = 0; frame < 150; ++frame) {
        Frame();
        if (weapon->TryFire()) ++shots;
    }
    EXPECT_EQ(shots, 3) << "at once, then after each second of the 2.5 s";
    Step(0.5f);
    // Three shots of ten pellets each.
    EXPECT_EQ(target->hits.size(), 30u) << "every pellet strikes";
}

TEST_F(Weapons, APoolHandsOutItsBulletsThenNewOnesItDoesNotKeep) {
    auto* pool = AddConfigured<game::BulletPool>(Make("Pool"), [](game::BulletPool& p) {
        p.bulletPrefab = {"Test.Bullet"};
        p.poolSize = 2;
    });
    Frame();
    EXPECT_EQ(pool->QueuedCount(), 2);
    game::Bullet* a = pool->GetBullet();
    game::Bullet* b = pool->GetBullet();
    // The pool was filled with two, so the third request finds the queue empty and still has to
    // give a usable bullet, distinct from the first two.
    game::Bullet* extra = pool->GetBullet();
    ASSERT_TRUE(a && b && extra);
    EXPECT_EQ(pool->QueuedCount(), 0);
    EXPECT_NE(extra, a);
    EXPECT_NE(extra, b);
    pool->ReturnBullet(extra);
    // Both pooled bullets are still out, so the returned one is alone in the queue. It comes back
    // switched off and at the origin, ready to be handed out again.
    EXPECT_EQ(pool->QueuedCount(), 1);
    EXPECT_FALSE(extra->gameObject()->activeSelf());
    EXPECT_EQ(extra->transform()->position(), glm::vec3(0.0f));
}

// ---- The automatic turret ----

class TurretTargeting : public WeaponsFixture {
protected:
    // Builds the turret as a chain: the root carries the weapon and the turret, yaw sits one unit
    // up and turns about the vertical, and pitch hangs under yaw. The muzzle is the pitch object
    // itself, so shots follow both rotations. Targets are placed at height 1 too, which keeps the
    // aim level.
    void SetUp() override {
        WeaponsFixture::SetUp();
        engine::BuildScope scope;
        engine::GameObject* root = Make("Turret");
        yaw = Make("Yaw", root->transform());
        yaw->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        pitch = Make("Pitch", yaw->transform());
        weapon = root->AddComponent<game::Weapon>();
        weapon->muzzle = pitch->transform();
        weapon->bulletPrefab = {"Test.Bullet"};
        weapon->projectilesInOneShot = 1;
        engine::GameObject* volume = Make("Scanner", root->transform());
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        // Centred on the root, the volume reaches 20 units each way in x and z, so targets 10 or
        // 12 away are inside and those parked at 100 are outside.
        box->SetSize({40.0f, 10.0f, 40.0f});
        scanner = volume->AddComponent<game::TurretTargetsScanner>();
        turret = root->AddComponent<game::Turret>();
        turret->turretWeapon = weapon;
        turret->targetsScanner = scanner;
        turret->rotationOrigin = pitch->transform();
        turret->horizontalRotationObject = yaw->transform();
        turret->verticalRotationObject = pitch->transform();
        loop = yaw->AddComponent<engine::AudioSource>();
        loop->clip = engine::AudioClip::Synthesize("Test.TurretLoop", {});
        loop->loop = true;
        // Silent until the turret starts it, so isPlaying tells whether the turret is shooting.
        loop->playOnAwake = false;
        turret->shootingSoundSource = loop;
    }

    // A body with a collider and a target on it, `health` hit points when given, outside the
    // scanner until moved in.
    game::TurretTarget* MakeTarget(const char* name, float health = 0.0f) {
        engine::BuildScope scope;
        engine::GameObject* go = Make(name);
        go->transform()->SetPosition({100.0f, 1.0f, 100.0f});
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.5f));
        auto* target = go->AddComponent<game::TurretTarget>();
        // With the default of 0 the target gets no EnemyHealth at all, which is how the tests that
        // need no death build theirs.
        if (health > 0.0f) {
            auto* hp = go->AddComponent<game::EnemyHealth>();
            hp->maxHelth = health;
            target->enemyHealth = hp;
        }
        return target;
    }
    // Moves the target through its body and not its transform. Tests run 0.1 s after each call, so
    // the scanner has met the move before the list is read.
    static void MoveTo(game::TurretTarget* target, glm::vec3 at) {
        target->GetComponent<engine::Rigidbody>()->MovePosition(at);
    }
    // Heading in degrees: 0 along +z, 90 along +x and 270 along -x.
    float Yaw() const { return yaw->transform()->eulerAngles().y; }

    engine::GameObject* yaw = nullptr;
    engine::GameObject* pitch = nullptr;
    game::Weapon* weapon = nullptr;
    game::TurretTargetsScanner* scanner = nullptr;
    game::Turret* turret = nullptr;
    engine::AudioSource* loop = nullptr;
};

TEST_F(TurretTargeting, TheFirstTargetInIsKeptUntilDisabledThenTheNextIsAimedAt) {
    game::TurretTarget* east = MakeTarget("East");
    game::TurretTarget* north = MakeTarget("North");
    Frame();
    EXPECT_FALSE(loop->isPlaying());
    MoveTo(east, {10.0f, 1.0f, 0.0f});
    // The step between the two moves settles the order of arrival, which decides who is aimed at.
    Step(0.1f);
    MoveTo(north, {0.0f, 1.0f, 10.0f});
    Step(0.1f);
    ASSERT_EQ(scanner->GetTargetsInView().size(), 2u);
    EXPECT_NEAR(Yaw(), 90.0f, 0.5f) << "the one that came in first";
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_LT(weapon->fireTimer, weapon->fireRate) << "and fires at it";

    // East still stands inside the volume; switching its component off is enough to take it off
    // the list, within one frame.
    east->SetEnabled(false);
    Frame();
    ASSERT_EQ(scanner->GetTargetsInView().size(), 1u);
    EXPECT_NEAR(std::fmod(Yaw() + 360.0f, 360.0f), 0.0f, 0.5f);

    // It leaves the volume: nothing listed, and the loop stops the frame after.
    MoveTo(north, {100.0f, 1.0f, 100.0f});
    Step(0.1f);
    EXPECT_TRUE(scanner->GetTargetsInView().empty());
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(TurretTargeting, AZombieThatDiesLeavesTheListSoTheTurretTurnsToTheLiveOne) {
    // Plenty of health, so the turret's own fire does not decide the test: at 12 a bullet it would
    // take 84 strikes to use up 1000.
    game::TurretTarget* corpse = MakeTarget("First", 1000.0f);
    game::TurretTarget* live = MakeTarget("Second", 1000.0f);
    Frame();
    MoveTo(corpse, {10.0f, 1.0f, 0.0f});
    Step(0.1f);
    MoveTo(live, {-10.0f, 1.0f, 0.0f});
    Step(0.1f);
    ASSERT_EQ(scanner->GetTargetsInView().size(), 2u);
    // Kills at once, well over the 1000 it has, and without moving the body, so no exit from the
    // volume can explain its leaving the list.
    corpse->GetComponent<game::EnemyHealth>()->TakeDamage(5000.0f);
    Frame();
    ASSERT_EQ(scanner->GetTargetsInView().size(), 1u) << "dead but still inside the volume";
    EXPECT_EQ(scanner->GetTargetsInView()[0], live);
    EXPECT_NEAR(Yaw(), 270.0f, 0.5f);

    // Moving about inside the volume does not bring the dead one back.
    MoveTo(corpse, {12.0f, 1.0f, 0.0f});
    Step(0.1f);
    EXPECT_EQ(scanner->GetTargetsInView().size(), 1u);
}

TEST_F(TurretTargeting, ATargetDestroyedWhileListedIsDroppedWithoutAJolt) {
    game::TurretTarget* gone = MakeTarget("Gone");
    Frame();
    MoveTo(gone, {0.0f, 1.0f, 10.0f});
    Step(0.1f);
    ASSERT_EQ(scanner->GetTargetsInView().size(), 1u);
    engine::Object::Destroy(gone->gameObject());
    // Two frames: the destroyed target drops off the list, and the turret then finds nothing
    // listed and stops its loop.
    Frame();
    Frame();
    EXPECT_TRUE(scanner->GetTargetsInView().empty());
    EXPECT_FALSE(loop->isPlaying());
}

} // namespace
} // namespace combat_tests
