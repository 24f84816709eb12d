#pragma once

#include "game/presentation/AudioManager.h"
#include "game/toolkit/GameInputManager.h"
#include "game/interaction/PlayerCrosshair.h"
#include "game/interaction/GrabbableObject.h"
#include "game/interaction/GrabbableObjectsHub.h"
#include "game/player/ObjectGrabber.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerVisualsRotator.h"
#include "tests/support/PlayerBody.h"
#include "tests/support/SceneAudio.h"
#include "tests/support/SceneFixture.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/journey/FuelTank.h"
#include "game/journey/Locomotive.h"
#include "game/journey/Seat.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/UIElement.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <glm/vec3.hpp>

namespace train_tests {

inline int Layer(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

// A hand-built locomotive with the component defaults: a kinematic body on "Train" with a solid
// deck (top at y 0.8 above the root, 3 x 12 m), a fuel tank, and a driver seat with its points.
struct Train {
    engine::GameObject* root = nullptr;
    game::Locomotive* locomotive = nullptr;
    engine::Rigidbody* rb = nullptr;
    game::FuelTank* tank = nullptr;
    game::Seat* seat = nullptr;
    engine::BoxCollider* deck = nullptr;
};

// A player that can be seated: the shared player body tagged "Player", with the Player component
// and the locator with a model rotator.
struct SeatablePlayer : testing_support::PlayerBody {
    game::Player* player = nullptr;
    game::PlayerVisualsRotator* rotator = nullptr;
};

// The hands: an eye looking along +Z from `eye` with the view ray, the grab point, a controller
// for the weld flag (touch buttons "Grab", "Release" and "Weld") and the grabber.
struct Hands {
    engine::GameObject* eye = nullptr;
    game::PlayerCrosshair* crosshair = nullptr;
    game::PlayerController* controller = nullptr;
    game::ObjectGrabber* grabber = nullptr;
};

class TrainFixture : public testing_support::SceneFixture {
protected:
    // One physics step per frame keeps distances exact.
    static constexpr float kStep = 0.02f;
    void Run(float seconds) { Step(seconds, kStep); }

    Train MakeTrain(glm::vec3 position = {0.0f, 0.0f, 0.0f}) {
        Train t;
        engine::BuildScope scope;
        t.root = Make("Locomotive");
        t.root->SetLayer(Layer("Train"));
        t.root->transform()->SetPosition(position);
        t.rb = t.root->AddComponent<engine::Rigidbody>();
        t.rb->SetIsKinematic(true);
        t.rb->SetUseGravity(false);
        auto* deck = Make("Deck", t.root->transform());
        deck->SetLayer(Layer("Train"));
        deck->transform()->SetLocalPosition({0.0f, 0.65f, 0.0f});
        t.deck = deck->AddComponent<engine::BoxCollider>();
        t.deck->SetSize({3.0f, 0.3f, 12.0f});
        t.locomotive = t.root->AddComponent<game::Locomotive>();
        t.locomotive->rb = t.rb;
        t.locomotive->stopControlKeyCode = engine::KeyCode::C;
        t.tank = t.root->AddComponent<game::FuelTank>();
        t.locomotive->fuelTank = t.tank;

        auto* seatObject = Make("Seat", t.root->transform());
        seatObject->SetLayer(Layer("Ignore Raycast"));
        seatObject->transform()->SetLocalPosition({1.0f, 1.3f, -3.0f});
        auto* volume = seatObject->AddComponent<engine::BoxCollider>();
        volume->SetSize({0.8f, 1.0f, 0.8f});
        volume->SetIsTrigger(true);
        t.seat = seatObject->AddComponent<game::Seat>();
        auto* point = Make("Player Point", t.root->transform());
        point->transform()->SetLocalPosition({1.0f, 0.82f, -3.0f});
        auto* exit = Make("Exit Point", t.root->transform());
        exit->transform()->SetLocalPosition({-1.0f, 0.85f, -4.5f});
        t.seat->playerPoint = point->transform();
        t.seat->PlayerExitPoint = exit->transform();
        t.seat->locomotive = t.locomotive;
        t.locomotive->seat = t.seat;
        return t;
    }

    SeatablePlayer MakeSeatablePlayer(glm::vec3 foot) {
        return testing_support::MakePlayerBody<SeatablePlayer>(foot, [&](SeatablePlayer& p) {
            p.root->SetTag("Player");
            p.controller->groundLayerMask = engine::LayerMask::GetMask("Ground", "Train");
            p.controller->gravityScale = 1.0f;
            p.player = p.root->AddComponent<game::Player>();
            p.player->PlayerController = p.controller;
            auto* model = Make("Model", p.root->transform());
            p.rotator = model->AddComponent<game::PlayerVisualsRotator>();
            p.rotator->visuals = model->transform();
            p.rotator->playerController = p.controller;
            auto* data = p.root->AddComponent<game::PlayerData>();
            data->playerVisualsRotator = p.rotator;
        });
    }

    // The touch-button set the hands and the locomotive switch; every button starts hidden.
    game::MobileControl* MakeTouchButtons() {
        engine::BuildScope scope;
        auto* set = Make("Touch Buttons")->AddComponent<game::MobileControl>();
        auto button = [&](const char* name) {
            auto* go = Make(name, set->transform());
            go->SetActive(false);
            return go->AddComponent<game::UIElement>();
        };
        set->GrabBtn = button("Grab");
        set->ReleaseBtn = button("Release");
        set->WeldBtn = button("Weld");
        set->LeaveTrainBtn = button("Leave");
        set->SprintBtn = button("Sprint");
        set->JumpBtn = button("Jump");
        return set;
    }

    // The scene's named sounds, with the three the hands play.
    static game::AudioManager* MakeAudio() {
        return testing_support::MakeAudio({"weld", "unweld", "grab_item"});
    }

    Hands MakeHands(glm::vec3 eye) {
        Hands h;
        engine::BuildScope scope;
        h.eye = Make("Eye");
        h.eye->transform()->SetPosition(eye);
        h.crosshair = h.eye->AddComponent<game::PlayerCrosshair>();
        h.crosshair->rayCastSettings.originTransform = h.eye->transform();
        h.crosshair->rayCastSettings.distance = 3.0f;
        h.crosshair->rayCastSettings.layerMask =
            engine::LayerMask::GetMask("Default", "Items", "Ignore Player", "Train");
        h.controller = h.eye->AddComponent<game::PlayerController>();
        h.grabber = h.eye->AddComponent<game::ObjectGrabber>();
        h.grabber->playerCrosshair = h.crosshair;
        h.grabber->grabToPoint = h.eye->transform();
        h.grabber->playerController = h.controller;
        h.controller->objectGrabber = h.grabber;
        return h;
    }

    // A 0.4 m grabbable box with gravity off, so it stays where it is put.
    template <class T = game::GrabbableObject>
    T* MakeLoot(const char* name, glm::vec3 position, game::GrabbableObjectsHub* hub = nullptr) {
        engine::BuildScope scope;
        auto* go = Make(name);
        go->transform()->SetPosition(position);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(false);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        auto* loot = go->AddComponent<T>();
        loot->parentHub = hub;
        return loot;
    }

    // Turns the eye to look at a point.
    static void Aim(Hands& h, glm::vec3 at) { h.eye->transform()->LookAt(at); }

    // A press of a touch button, read by the controller in the next frame.
    void TapTouch(const char* name) {
        engine::ScriptedInput::TapTouch(name);
        Frame(kStep);
    }
};

} // namespace train_tests
