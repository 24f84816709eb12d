#pragma once

#include "game/presentation/CameraModeConfig.h"
#include "game/toolkit/AToggleableEnabled.h"
#include "game/interaction/PlayerCrosshair.h"
#include "engine/render/Camera.h"

#include <vector>

namespace game {

// Applies one camera mode at a time, starting in the default one. A voted switch, on unless
// voted off: while off (the player is dead) mode requests are refused, but the applied mode
// stays.
class CameraModeManager : public AToggleableEnabled {
public:
    // The newest instance; never cleared (reads none once destroyed).
    static CameraModeManager* Instance() { return instance_.Get(); }

    engine::Ref<CameraModeConfig> defaultConfig;
    // Only listed modes are ever applied, the default included.
    std::vector<engine::Ref<CameraModeConfig>> availableConfigs;
    engine::Ref<engine::Camera> cameraComponent;
    engine::Ref<PlayerCrosshair> playerCrosshair;

    // None before the first frame.
    CameraModeConfig* ActiveConfig() const { return _activeConfig.Get(); }

    // Ignored for a missing, unlisted or already active mode, and while switched off unless
    // `ignoreEnabled`.
    void SetActiveConfig(CameraModeConfig* config, bool ignoreEnabled);
    // The active mode toggles back to the default; any other is applied (both obey the switch).
    void ToggleCameraMode(CameraModeConfig* config);
    static void ToggleCameraModeStatic(CameraModeConfig* config);
    static void SetActiveConfigStatic(CameraModeConfig* config);

    void Awake() override { instance_.Reset(this); }
    // The switch's own first-frame step, then every mode's shown objects hidden and the default
    // applied.
    void Start() override;

private:
    bool IsAvailable(const CameraModeConfig* config) const;
    void Apply(CameraModeConfig& config);

    static inline engine::Ref<CameraModeManager> instance_;
    engine::Ref<CameraModeConfig> _activeConfig;
};

} // namespace game
