#pragma once

#include "game/presentation/Panel.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// The "advertisement coming" panel, with the countdown to it.
class AdsWarningPanel : public Panel {
public:
    engine::Ref<engine::Text> timerTxt;

    void UpdateTimerText(std::string txt) {
        if (engine::Text* text = timerTxt.Get()) text->SetText(std::move(txt));
    }
};

} // namespace game
