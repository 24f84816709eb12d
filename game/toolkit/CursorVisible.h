#pragma once

#include "game/toolkit/AToggleableDisabled.h"

namespace game {

// The system cursor's visibility: hidden unless some client votes it visible. One per
// application (first copy kept across loads; a later copy removes its own component).
class CursorVisible : public AToggleableDisabled {
public:
    static CursorVisible* Instance() { return instance_.Get(); }

    // A vote with the switch itself as client.
    void SetVisible(bool isVisible) { SetEnabled(isVisible, this); }

    void Awake() override;
    void Start() override;

protected:
    void OnStateChanged(bool isEnabledNewState) override;

private:
    static inline engine::Ref<CursorVisible> instance_;
};

} // namespace game
