#pragma once

#include "game/presentation/GameOverPanel.h"
#include "game/presentation/GamePanel.h"
#include "game/presentation/MobileControl.h"
#include "engine/core/Component.h"

namespace game {

// The scene's way to the main panels. The menu and advertisement-warning panels join with
// their own components.
class UIManager : public engine::Behaviour {
public:
    // The newest instance; never cleared (reads none once destroyed).
    static UIManager* Instance() { return instance_.Get(); }

    engine::Ref<::game::GamePanel> GamePanel;
    engine::Ref<::game::GameOverPanel> GameOverPanel;
    engine::Ref<::game::MobileControl> MobileControl;

    void Awake() override { instance_.Reset(this); }

private:
    static inline engine::Ref<UIManager> instance_;
};

} // namespace game
