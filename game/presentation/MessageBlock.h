#pragma once

#include "game/presentation/UIElement.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// A message that shows for a while.
class MessageBlock : public UIElement {
public:
    engine::Ref<engine::Text> messageText;

    void ShowMessage(std::string msgText, float delay);
};

} // namespace game
