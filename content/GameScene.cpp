#include "Content.h"
#include "PlayerTemplate.h"
// Interaction
#include "InteractionContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace content {

void BuildGameScene() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetLocalScale({200.0f, 1.0f, 600.0f});

    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.0f, 1.8f, -6.0f});
    camera->transform()->SetRotation(engine::Quat::Euler(10.0f, 0.0f, 0.0f));

    // Player: solid ground to stand on, and the player on it, driving the main camera.
    ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    ground->AddComponent<engine::BoxCollider>();
    game::Player* player = PlacePlayer(camera, {0.0f, 0.55f, 0.0f}, 0.0f);

    // Interaction: the interact input, the router and its handlers, and usable objects.
    BuildInteraction(player);
}

} // namespace content
