#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// The stack carried under the mouse pointer by the hand buffer: its icon and count, following
// the pointer while shown.
class HandBufferView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _viewHolder;
    engine::Ref<engine::Image> _itemImage;
    engine::Ref<engine::Text> _countText;

    bool IsActive() const { return _isActive; }
    void UpdateUI(std::string_view itemIcon, int count);
    void Clear();

    void Update() override;

private:
    bool _isActive = false;
};

} // namespace game
