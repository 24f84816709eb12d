#pragma once

#include "game/toolkit/GameInputManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "tests/support/SceneFixture.h"
#include "game/presentation/SettingsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <glm/vec3.hpp>

namespace player_tests {

// A hand-built player body: capsule 1.8 m tall with its foot at the object's origin, a ground
// check just above the foot, a yaw and a pitch pivot at eye height. Values are set here, not
// taken from the game's template, so the tests do not move with designer tuning.
struct Body {
    engine::GameObject* root = nullptr;
    game::PlayerController* controller = nullptr;
    engine::Rigidbody* rb = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::Transform* headYaw = nullptr;
    engine::Transform* headPitch = nullptr;
};

// Records whether the controller asked for a grab.
class RecordingGrabber : public game::ObjectGrabber {
public:
    int grabRequests = 0;
    void TryGrab() override { ++grabRequests; }
};

class PlayerFixture : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ResetGameStatics();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        ResetGameStatics();
    }

    static void ResetGameStatics() {
        game::GameInputManager::ResetForTests();
        game::SettingsManager::ResetForTests();
        game::PlayerController::ResetMoveSpeedMultiplierConfig();
        game::PlayerHealth::AutoReviveConfig = {};
        engine::Physics::ResetSettings();
    }

    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

    // Keyboard and mouse, switched on the way a player does it: by the mode key.
    void UseDesktopInput() {
        auto* go = Make("Input Mode");
        {
            engine::BuildScope scope;
            auto* input = go->AddComponent<game::GameInputManager>();
            input->EnablePcModeKey = engine::KeyCode::F1;
        }
        engine::ScriptedInput::Tap(engine::KeyCode::F1);
        Frame();
        ASSERT_TRUE(game::GameInputManager::IsPcInput());
    }

    // A static box whose top face is at `topY`.
    engine::GameObject* MakeGround(const glm::vec3& centre = {0.0f, 0.0f, 0.0f},
                                   const glm::vec3& size = {100.0f, 1.0f, 100.0f}, float topY = 0.0f) {
        auto* go = Make("Ground");
        go->SetLayer(Layer("Ground"));
        go->transform()->SetPosition({centre.x, topY - size.y * 0.5f, centre.z});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return go;
    }

    Body MakeBody(const glm::vec3& foot = {0.0f, 0.02f, 0.0f}, game::ObjectGrabber* grabber = nullptr) {
        Body b;
        engine::BuildScope scope;
        b.root = Make("Player");
        b.root->SetLayer(Layer("Player"));
        b.root->transform()->SetPosition(foot);
        b.rb = b.root->AddComponent<engine::Rigidbody>();
        b.rb->SetMass(70.0f);
        b.rb->SetFreezeRotation(true);
        b.capsule = b.root->AddComponent<engine::CapsuleCollider>();
        b.capsule->SetCenter({0.0f, 0.9f, 0.0f});
        b.capsule->SetRadius(0.35f);
        b.capsule->SetHeight(1.8f);

        auto* yaw = Make("Head Yaw", b.root->transform());
        yaw->transform()->SetLocalPosition({0.0f, 1.6f, 0.0f});
        auto* pitch = Make("Head Pitch", yaw->transform());
        auto* groundCheck = Make("Ground Check", b.root->transform());
        groundCheck->transform()->SetLocalPosition({0.0f, 0.15f, 0.0f});
        b.headYaw = yaw->transform();
        b.headPitch = pitch->transform();

        auto* c = b.controller = b.root->AddComponent<game::PlayerController>();
        c->sensitivity = 1.0f;
        c->minCamAngle = -80.0f;
        c->maxCamAngle = 80.0f;
        c->headVertical = b.headPitch;
        c->headHorizontal = b.headYaw;
        c->walkSpeed = 4.0f;
        c->runSpeed = 7.0f;
        c->groundLayerMask = engine::LayerMask::GetMask("Ground", "Default");
        c->groundCheckPoint = groundCheck->transform();
        c->gravityScale = 2.5f;
        c->jumpingPower = 7.0f;
        c->objectGrabber = grabber;
        c->storeKey = engine::KeyCode::Q;
        c->takeOutKey = engine::KeyCode::X;
        c->weldKey = engine::KeyCode::F;
        c->dropKey = engine::KeyCode::G;
        return b;
    }

    // Lets a body settle onto the ground before a test acts.
    void Settle() { Step(0.5f); }
};

} // namespace player_tests
