/*
 * Divides each mouse axis by the matching screen dimension on every update: 96 on a 1920-wide
 * screen gives 0.05.
 */
#include "game/interaction/MouseData.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace game {

void MouseData::Update() {
    _mousePositionDelta = {engine::Input::GetAxis("Mouse X") / static_cast<float>(engine::Screen::width()),
                           engine::Input::GetAxis("Mouse Y") / static_cast<float>(engine::Screen::height()),
                           0.0f};
}

} // namespace game
