#pragma once

#include "game/toolkit/ToggleIfParameter.h"
#include "engine/core/Event.h"

namespace game {

// Shows its `toggleOn` objects in desktop mode and its `toggleOff` objects in touch mode
// (reversed with reverseToggles). Follows mode changes only while enabled, and catches up at
// once when enabled again.
class ToggleIf_PcInput : public ToggleIfParameter {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool ParameterIsTrue() override;

private:
    engine::ListenerToken subscription_ = 0;
};

} // namespace game
