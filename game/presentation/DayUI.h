#pragma once

#include "game/presentation/UIElement.h"

namespace game {

class UIText;

// The "Day N" banner, up for three seconds.
class DayUI : public UIElement {
public:
    engine::Ref<UIText> dayText;

    void ShowDay(int dayNum);
};

} // namespace game
