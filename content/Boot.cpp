#include "content/Content.h"
#include "game/journey/OnStartSceneLoader.h"
#include "game/journey/SceneLoader.h"
#include "game/services/AdsManager.h"
#include "game/toolkit/CursorLocked.h"
#include "game/toolkit/CursorVisible.h"
#include "game/toolkit/InputModesGlobalBehaviour.h"
#include "game/toolkit/CheatingManger.h"
#include "game/toolkit/GameInputManager.h"
#include "engine/core/GameObject.h"

namespace content {
namespace {

// The app-lifetime input mode and cursor switches: one object, kept across every load.
void BuildInputAndCursor() {
    auto* go = engine::GameObject::Create("Input Mode And Cursor");

    auto* input = go->AddComponent<game::GameInputManager>();
    // Touch play is the default; keyboard and mouse only by key.
    input->EnablePcModeKey = engine::KeyCode::F1;
    input->EnableMobileModeKey = engine::KeyCode::F2;

    auto* locked = go->AddComponent<game::CursorLocked>();
    locked->modeWhenUnLocked = engine::CursorLockMode::None;
    auto* visible = go->AddComponent<game::CursorVisible>();

    auto* modes = go->AddComponent<game::InputModesGlobalBehaviour>();
    modes->cursorLocked = locked;
    modes->cursorVisible = visible;
    // Desktop play looks with the mouse; touch play (also on a desktop) needs the pointer.
    modes->pcCursorLocked = true;
    modes->pcCursorVisible = false;
    modes->mobileCursorLocked = false;
    modes->mobileCursorVisible = true;

    // The developer flag starts off in every run outside the editor; nothing here turns it on.
    go->AddComponent<game::CheatingManger>();
}

} // namespace

void BuildBootScene() {
    BuildInputAndCursor();
    // The app-lifetime loader and advertising wrapper: both move to the kept scene.
    engine::GameObject::Create("Scene Loader")->AddComponent<game::SceneLoader>();
    engine::GameObject::Create("Ads")->AddComponent<game::AdsManager>();
    // Half a second on the boot screen, then the menu.
    auto* handOver = engine::GameObject::Create("Boot")->AddComponent<game::OnStartSceneLoader>();
    handOver->sceneIndex = 1;
    handOver->initialDelay = 0.5f;
    handOver->retryFrequency = 0.5f;
}

} // namespace content
