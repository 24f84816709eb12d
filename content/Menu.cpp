/*
 * Builds the menu's scene from primitive shapes, light, fog and a circling camera, then adds the
 * menu screens, and lets a caller press the start button from code. The two halves share no
 * variables: the press finds the panel through the UIManager singleton, so it can succeed only
 * once that instance exists and its MenuPanel is set. A press that cannot be made yet returns
 * false and changes nothing, so the caller may try again.
 */
#include "content/Build.h"
#include "content/Content.h"
#include "content/ScreensContent.h"
#include "game/journey/MenuCamera.h"
#include "game/journey/SceneLoader.h"
#include "game/presentation/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"

namespace content {
namespace {

// What the menu turns over: a stretch of line on the prairie with a locomotive standing on it.
void BuildBackdrop() {
    using engine::PrimitiveType;
    auto* land = engine::GameObject::Create("Menu Backdrop");
    // One unit thick and centred at y -0.5, so its top lies at y 0; the heights of the track and
    // the locomotive count from there.
    Part(*land, "Prairie", PrimitiveType::Cube, {0.0f, -0.5f, 0.0f}, {300.0f, 1.0f, 300.0f},
         {0.42f, 0.5f, 0.26f, 1.0f}, false);
    for (float x : {-0.75f, 0.75f})
        Part(*land, "Rail", PrimitiveType::Cube, {x, 0.08f, 0.0f}, {0.1f, 0.16f, 300.0f}, {0.45f, 0.42f, 0.4f, 1.0f},
             false);
    // 81 sleepers 1.5 apart, from z -60 to 60; the rails run on to 150 each way.
    for (int i = -40; i <= 40; ++i)
        Part(*land, "Sleeper", PrimitiveType::Cube, {0.0f, 0.02f, i * 1.5f}, {2.4f, 0.1f, 0.3f},
             {0.35f, 0.24f, 0.16f, 1.0f}, false);
    // The front points along +Z: the chimney stands at z 3.6, the cab at z -2.8.
    auto* engineBody = Empty(*land, "Locomotive", {0.0f, 0.0f, 0.0f});
    const engine::Color black{0.12f, 0.12f, 0.13f, 1.0f}, brass{0.78f, 0.62f, 0.25f, 1.0f},
        red{0.55f, 0.12f, 0.1f, 1.0f};
    Part(*engineBody, "Frame", PrimitiveType::Cube, {0.0f, 0.7f, 0.0f}, {2.2f, 0.4f, 9.0f}, red, false);
    // The quarter turn about X lays the cylinder along the track; the wheels turn about Z instead,
    // which puts their axles across it.
    Part(*engineBody, "Boiler", PrimitiveType::Cylinder, {0.0f, 1.9f, 1.2f}, {1.8f, 2.8f, 1.8f}, black, false,
         {90.0f, 0.0f, 0.0f});
    Part(*engineBody, "Chimney", PrimitiveType::Cylinder, {0.0f, 3.2f, 3.6f}, {0.6f, 0.6f, 0.6f}, black, false);
    Part(*engineBody, "Dome", PrimitiveType::Sphere, {0.0f, 2.9f, 1.5f}, {0.7f, 0.7f, 0.7f}, brass, false);
    Part(*engineBody, "Cab", PrimitiveType::Cube, {0.0f, 2.2f, -2.8f}, {2.4f, 2.6f, 2.6f}, red, false);
    Part(*engineBody, "Cab Roof", PrimitiveType::Cube, {0.0f, 3.6f, -2.8f}, {2.7f, 0.15f, 3.0f}, black, false);
    for (float z : {-2.8f, -0.6f, 1.6f, 3.4f})
        for (float x : {-1.05f, 1.05f})
            Part(*engineBody, "Wheel", PrimitiveType::Cylinder, {x, 0.6f, z}, {1.1f, 0.1f, 1.1f}, black, false,
                 {0.0f, 0.0f, 90.0f});

    auto* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(35.0f, -40.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity = 1.1f;
    engine::RenderSettings::SetAmbientLight({0.45f, 0.45f, 0.52f, 1.0f});
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor({0.86f, 0.74f, 0.6f, 1.0f});
    engine::RenderSettings::SetFogDensity(0.012f);

    // The camera on an arm from a pivot over the locomotive; the pivot turns, the camera circles.
    auto* pivot = engine::GameObject::Create("Menu Camera");
    pivot->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    pivot->AddComponent<game::MenuCamera>()->rotVector = {0.0f, 6.0f, 0.0f};
    auto* camera = engine::GameObject::Create("Main Camera", pivot->transform());
    camera->SetTag("MainCamera");
    // The pivot is at y 2, so the camera rides at height 4 on a circle of radius 15 while the
    // pivot turns about Y.
    camera->transform()->SetLocalPosition({0.0f, 2.0f, -15.0f});
    camera->transform()->SetLocalRotation(engine::Quat::Euler(-5.0f, 0.0f, 0.0f)); // the engine under the title band
    camera->AddComponent<engine::Camera>();
}

} // namespace

void BuildMenuScene() {
    BuildBackdrop();
    BuildMenuScreens();
}

bool PressMenuStart() {
    // Right after the hand-over the loader is still winding down its load and would refuse the
    // start: wait, as a player could not press that soon either.
    if (game::SceneLoader* loader = game::SceneLoader::Instance(); loader && loader->IsLoading()) return false;
    game::UIManager* ui = game::UIManager::Instance();
    game::MenuPanel* menu = ui ? ui->MenuPanel.Get() : nullptr;
    if (!menu) return false;
    // The button is matched by its object's name, so renaming it makes this return false, just as
    // it does during a load.
    for (engine::Button* button : menu->gameObject()->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->name == "Start Button") {
            button->Press();
            // Leaving here keeps it to one press per call, even if two buttons share the name.
            return true;
        }
    return false;
}

} // namespace content
