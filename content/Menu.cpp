#include "content/Menu.h"

#include "content/Content.h"
#include "content/ScreensContent.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace content {

void MenuScreen::Awake() {
    onStartPressed.AddListener(this, [this] { engine::SceneManager::LoadSceneAsync(gameSceneName); });
}

void MenuScreen::PressStart() { onStartPressed.Invoke(); }

void BuildMenuScene() {
    auto* go = engine::GameObject::Create("Menu");
    go->AddComponent<MenuScreen>();
    BuildMenuScreens();
}

bool PressMenuStart() {
    auto* menu = engine::FindObjectOfType<MenuScreen>();
    if (!menu) return false;
    menu->PressStart();
    return true;
}

} // namespace content
