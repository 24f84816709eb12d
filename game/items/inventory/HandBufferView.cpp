/*
 * Shows a carried stack's icon and count and moves the holder to the pointer each frame while
 * _isActive is set. UpdateUI sets that flag and Clear resets it.
 */
#include "game/items/inventory/HandBufferView.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void HandBufferView::UpdateUI(std::string_view itemIcon, int count) {
    if (engine::GameObject* holder = _viewHolder.Get()) holder->SetActive(true);
    if (engine::Image* image = _itemImage.Get()) image->SetSprite(itemIcon);
    if (engine::Text* text = _countText.Get()) text->SetText(std::to_string(count));
    _isActive = true;
}

// The icon and count keep their old values while hidden; UpdateUI overwrites them at the next
// showing.
void HandBufferView::Clear() {
    if (engine::GameObject* holder = _viewHolder.Get()) holder->SetActive(false);
    _isActive = false;
}

void HandBufferView::Update() {
    // A screen-space canvas is laid out in pixels, as the pointer's position is given.
    engine::GameObject* holder = _viewHolder.Get();
    if (!_isActive || !holder) return;
    const glm::vec2 pointer = engine::Input::mousePosition();
    holder->transform()->SetPosition({pointer.x, pointer.y, 0.0f});
}

} // namespace game
