/*
 * Assembles the player body by hand inside one build scope, so the creation steps of its
 * components wait until the mass, the capsule and the caller's additions are set.
 */
#include "tests/support/PlayerBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerController.h"

namespace testing_support {

void BuildPlayerBody(PlayerBody& b, glm::vec3 foot, const std::function<void()>& finish) {
    engine::BuildScope scope;
    b.root = engine::GameObject::Create("Player");
    b.root->SetLayer(engine::LayerMask::NameToLayer("Player"));
    b.root->transform()->SetPosition(foot);
    b.rb = b.root->AddComponent<engine::Rigidbody>();
    b.rb->SetMass(70.0f);
    b.rb->SetFreezeRotation(true);
    b.capsule = b.root->AddComponent<engine::CapsuleCollider>();
    // The centre lies at half the height: 0.9 - 1.8 / 2 = 0, so the capsule's lowest point sits at
    // the root's origin.
    b.capsule->SetCenter({0.0f, 0.9f, 0.0f});
    b.capsule->SetRadius(0.35f);
    b.capsule->SetHeight(1.8f);
    b.controller = b.root->AddComponent<game::PlayerController>();
    if (finish) finish();
}

} // namespace testing_support
