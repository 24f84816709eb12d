/*
 * Turns the camera a little each frame and shows or hides it through its game object's active
 * state.
 */
#include "game/journey/MenuCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void MenuCamera::Show() {
    gameObject()->SetActive(true);
}

void MenuCamera::Hide() {
    gameObject()->SetActive(false);
}

void MenuCamera::Update() {
    transform()->Rotate(rotVector * engine::Time::deltaTime(), engine::Space::Self);
}

} // namespace game
