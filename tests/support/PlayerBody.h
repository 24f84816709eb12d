#pragma once

#include <functional>
#include <glm/vec3.hpp>

namespace engine {
class CapsuleCollider;
class GameObject;
class Rigidbody;
} // namespace engine

namespace game {
class PlayerController;
} // namespace game

namespace testing_support {

// A hand-built player body: a root on the "Player" layer with its foot at the object's origin, a
// 70 kg rigid body that never tips over, a capsule 1.8 m tall (radius 0.35 m) standing on the
// foot, and the player controller. Values are set here, not taken from the game's template, so
// the tests do not move with designer tuning.
struct PlayerBody {
    engine::GameObject* root = nullptr;
    engine::Rigidbody* rb = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    game::PlayerController* controller = nullptr;
};

// Builds the body into `body` with its foot at `foot`. `finish` runs in the same build scope once
// the controller is added, so whatever it sets or adds is in place for every creation step.
void BuildPlayerBody(PlayerBody& body, glm::vec3 foot, const std::function<void()>& finish);

// The body, as a suite's own record that extends PlayerBody with the parts it adds in `finish`.
template <class Body = PlayerBody>
Body MakePlayerBody(glm::vec3 foot, const std::function<void(Body&)>& finish = {}) {
    Body body;
    BuildPlayerBody(body, foot, [&] {
        if (finish) finish(body);
    });
    return body;
}

} // namespace testing_support
