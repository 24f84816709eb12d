#pragma once

#include "content/Content.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/ObjectGrabber.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "tests/support/ScenarioInput.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace testing_support {

// Headless play of the game's "Game" scene with keyboard and mouse, on top of a suite's own
// fixture: the scene loaded, desktop input switched on by its key, the player found and settled
// on the ground.
//
// Walking is left out: the player is put where a walk would end, and the view is turned by
// writing the look angles the mouse would have produced.
template <class Fixture> class GameScenario : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        content::RegisterAll();
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
        ASSERT_TRUE(SwitchToDesktopInput());
        player = game::Player::Instance();
        ASSERT_NE(player, nullptr);
        controller = player->PlayerController.Get();
        grabber = controller->objectGrabber.Get();
        ASSERT_NE(grabber, nullptr);
        this->Step(0.5f); // settle on the ground
    }

    glm::vec3 Eye() const { return grabber->grabToPoint->position(); }
    float EyeHeight() const { return Eye().y - controller->transform()->position().y; }

    // Puts the player's feet at `foot` and turns the view toward `at`, as walking and moving the
    // mouse would.
    void StandAndLookAt(glm::vec3 foot, glm::vec3 at) {
        controller->SetPosition(foot);
        if (auto* body = controller->rb.Get()) body->SetVelocity(glm::vec3(0.0f));
        LookAt(at);
    }
    // Positive pitch looks down.
    void LookAt(glm::vec3 at) {
        glm::vec3 d = at - Eye();
        controller->xRotation =
            std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg - player->transform()->eulerAngles().y;
        controller->yRotation = -std::asin(d.y / glm::length(d)) * engine::Mathf::Rad2Deg;
        this->Frames(4);
    }
    // Where to stand on ground at `groundY` so that the point `reach` ahead of the eye is `at`,
    // coming from the direction `from` (horizontal).
    glm::vec3 StandFor(glm::vec3 at, glm::vec3 from, float reach, float groundY) const {
        const float drop = groundY + EyeHeight() - at.y;
        const float across = std::sqrt(std::max(reach * reach - drop * drop, 0.0f));
        glm::vec3 d = glm::normalize(glm::vec3(from.x, 0.0f, from.z));
        return {at.x + d.x * across, groundY, at.z + d.z * across};
    }

    game::Player* player = nullptr;
    game::PlayerController* controller = nullptr;
    game::ObjectGrabber* grabber = nullptr;
};

} // namespace testing_support
