#include "Boot.h"

#include "Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace content {

void BootHandOver::Start() { StartRoutine(HandOver()); }

engine::Routine BootHandOver::HandOver() {
    co_await engine::WaitForSeconds(startDelay);
    while (!engine::SceneManager::LoadSceneAsync(nextSceneIndex)) co_await engine::WaitForSeconds(retryInterval);
}

void BuildBootScene() {
    auto* go = engine::GameObject::Create("Boot");
    go->AddComponent<BootHandOver>();
}

} // namespace content
