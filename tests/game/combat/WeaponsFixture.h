/*
 * Shared ground for the tests that fire bullets or need a player with buttons. SetUp registers the
 * bullet under a name that weapons and pools refer to, and listens to the damage pipeline, so a
 * test can compare what a target felt with what was applied. Boxes and the player are built on
 * request, each inside its own build scope. The pointers handed back belong to the scene and are
 * not to be deleted by the test.
 */
#pragma once

#include "game/combat/Bullet.h"
#include "game/combat/DamageHandler.h"
#include "game/combat/IDamageable.h"
#include "game/economy/PlayerStatsManager.h"
#include "game/items/inventory/ItemsVolume.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "tests/game/combat/CombatFixture.h"
#include "engine/core/Find.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <memory>
#include <string>
#include <vector>

namespace combat_tests {

// Something that takes hits and writes down each amount.
class HitRecorder : public engine::Behaviour, public game::IDamageable {
public:
    // In order of arrival, so its size is the number of strikes on this one object, while the
    // fixture's applied list gathers records for all targets.
    std::vector<float> hits;
    void TakeDamage(float damage) override { hits.push_back(damage); }
};

// The guns' world: a bullet template ("Test.Bullet", 12 damage, no gravity, continuous
// collision) on the "Bullet" layer that ignores itself, every damage record the pipeline applies,
// and a player whose button flags the test sets by hand (its controller is switched off, so
// nothing refills them).
class WeaponsFixture : public CombatFixture {
protected:
    static constexpr float kBulletDamage = 12.0f;

    // A derived fixture has to call this before it builds anything that names "Test.Bullet".
    void SetUp() override {
        CombatFixture::SetUp();
        engine::Templates::Register("Test.Bullet", [](engine::GameObject& root) {
            root.SetLayer(engine::LayerMask::NameToLayer("Bullet"));
            auto* body = root.AddComponent<engine::Rigidbody>();
            body->SetMass(0.02f);
            body->SetUseGravity(false);
            // At 60 units a second a bullet covers a whole unit in a sixtieth of a second, as much
            // as a test box is thick. Checked only at its end points, a ball of radius 0.02 could
            // pass straight through.
            body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
            root.AddComponent<engine::SphereCollider>()->SetRadius(0.02f);
            root.AddComponent<game::Bullet>()->damage = kBulletDamage;
        });
        const int bullet = engine::LayerMask::NameToLayer("Bullet");
        // Without this, pellets leaving the same muzzle would strike one another at birth.
        engine::Physics::IgnoreLayerCollision(bullet, bullet, true);
        game::DamageHandler::OnDamageAppliedEvent.AddListener(
            [this](game::IDamageable*, game::DamageInfo info) { applied.push_back(info); });
    }

    // A static box at `at`, damageable (with a recorder) or a plain wall.
    engine::GameObject* MakeBox(const char* name, glm::vec3 at, bool damageable, HitRecorder** recorder = nullptr) {
        engine::BuildScope scope;
        engine::GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        if (damageable) {
            auto* r = go->AddComponent<HitRecorder>();
            // Written only for a damageable box; for a wall the caller's pointer keeps the value
            // it had.
            if (recorder) *recorder = r;
        }
        return go;
    }

    struct PlayerParts {
        game::Player* player = nullptr;
        game::PlayerController* controller = nullptr;
        game::SelectedVolumeController* holder = nullptr;
        game::PlayerStatsManager* stats = nullptr;
    };
    PlayerParts MakePlayer() {
        PlayerParts p;
        engine::BuildScope scope;
        engine::GameObject* go = Make("Player");
        p.controller = go->AddComponent<game::PlayerController>();
        // Switched off while the scope is still open; its flags can be written all the same, and
        // they stay as the test leaves them.
        p.controller->SetEnabled(false);
        p.player = go->AddComponent<game::Player>();
        p.player->PlayerController = p.controller;
        p.holder = go->AddComponent<game::SelectedVolumeController>();
        auto* data = go->AddComponent<game::PlayerData>();
        // The same holder that is returned in the parts, so a test that changes it changes what
        // PlayerData sees.
        data->selectedVolumeController = p.holder;
        data->playerTransform = go->transform();
        data->handObject = Make("Hand", go->transform());
        p.stats = Make("Player Stats")->AddComponent<game::PlayerStatsManager>();
        return p;
    }

    // Searches the scene anew on each call, so a bullet destroyed since the last one is no longer
    // in the result.
    std::vector<engine::GameObject*> Bullets() const {
        std::vector<engine::GameObject*> out;
        for (auto* b : engine::FindObjectsOfType<game::Bullet>()) out.push_back(b->gameObject());
        return out;
    }

    std::vector<game::DamageInfo> applied;
};

} // namespace combat_tests
