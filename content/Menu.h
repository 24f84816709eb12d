#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace content {

// The main menu: its start button loads the scene named "Game".
class MenuScreen : public engine::Behaviour {
public:
    engine::Action onStartPressed;
    std::string gameSceneName = "Game";

    void Awake() override;
    void PressStart();
};

} // namespace content
