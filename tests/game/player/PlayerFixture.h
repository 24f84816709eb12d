#pragma once

#include "game/toolkit/GameInputManager.h"
#include "game/player/PlayerController.h"
#include "tests/support/PlayerBody.h"
#include "tests/support/ScenarioInput.h"
#include "tests/support/SceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <glm/vec3.hpp>

namespace player_tests {

// The shared player body with a ground check just above the foot, a yaw and a pitch pivot at eye
// height, and the controller tuned here rather than by the game's template.
struct Body : testing_support::PlayerBody {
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
    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

    // Keyboard and mouse, switched on the way a player does it: by the mode key.
    void UseDesktopInput() { ASSERT_TRUE(testing_support::SwitchToDesktopInput()); }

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
        return testing_support::MakePlayerBody<Body>(foot, [&](Body& b) {
            auto* yaw = Make("Head Yaw", b.root->transform());
            yaw->transform()->SetLocalPosition({0.0f, 1.6f, 0.0f});
            auto* pitch = Make("Head Pitch", yaw->transform());
            auto* groundCheck = Make("Ground Check", b.root->transform());
            groundCheck->transform()->SetLocalPosition({0.0f, 0.15f, 0.0f});
            b.headYaw = yaw->transform();
            b.headPitch = pitch->transform();

            auto* c = b.controller;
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
        });
    }

    // Lets a body settle onto the ground before a test acts.
    void Settle() { Step(0.5f); }
};

} // namespace player_tests
