#pragma once

#include "game/presentation/AdsWarningPanel.h"
#include "game/presentation/GameOverPanel.h"
#include "game/presentation/GamePanel.h"
#include "game/presentation/MenuPanel.h"
#include "game/presentation/MobileControl.h"
#include "engine/core/Component.h"

namespace game {

// The scene's way to the main panels; other areas read GamePanel and GameOverPanel directly.
class UIManager : public engine::Behaviour {
public:
    // The newest instance; never cleared (reads none once destroyed).
    static UIManager* Instance() { return instance_.Get(); }

    UIManager() { SetFramePhases(0); }

    engine::Ref<::game::MenuPanel> MenuPanel;
    engine::Ref<::game::GamePanel> GamePanel;
    engine::Ref<::game::GameOverPanel> GameOverPanel;
    engine::Ref<::game::MobileControl> MobileControl;
    engine::Ref<::game::AdsWarningPanel> AdsWarningPanel;

    void Awake() override { instance_.Reset(this); }

private:
    static inline engine::Ref<UIManager> instance_;
};

} // namespace game
