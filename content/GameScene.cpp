#include "Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace content {

void BuildGameScene() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetLocalScale({200.0f, 1.0f, 600.0f});

    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.0f, 1.8f, -6.0f});
    camera->transform()->SetRotation(engine::Quat::Euler(10.0f, 0.0f, 0.0f));
}

} // namespace content
