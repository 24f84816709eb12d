#pragma once

#include "game/toolkit/AToggleableEnabled.h"
#include "engine/input/Input.h"

namespace game {

// The system cursor's lock: locked unless some client votes it free. One per application
// (first copy kept across loads; a later copy removes its own component).
class CursorLocked : public AToggleableEnabled {
public:
    // The lock mode while unlocked.
    engine::CursorLockMode modeWhenUnLocked = engine::CursorLockMode::None;

    static CursorLocked* Instance() { return instance_.Get(); }

    // A vote with the switch itself as client.
    void SetLocked(bool isLocked) { SetEnabled(isLocked, this); }

    void Awake() override;
    void Start() override;

protected:
    void OnStateChanged(bool isEnabledNewState) override;

private:
    static inline engine::Ref<CursorLocked> instance_;
};

} // namespace game
