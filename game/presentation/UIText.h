#pragma once

#include "game/presentation/UIElement.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// A text element that shows and hides with its object.
class UIText : public UIElement {
public:
    // Taken from the element's own object at creation.
    engine::Ref<engine::Text> text;

    void UpdateText(std::string txt);

    void Awake() override;
};

} // namespace game
