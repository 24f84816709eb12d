#pragma once

#include "game/toolkit/AToggleableEnabled.h"
#include "engine/input/KeyCode.h"

namespace game {

class ViewSetupController;

// Leaves the current setup on the exit key, when that setup allows it. A voted switch, on
// unless voted off; while off it does nothing.
class ViewSetupExitInput : public AToggleableEnabled {
public:
    engine::Ref<ViewSetupController> viewSetupController;
    engine::KeyCode exitKey = engine::KeyCode::None;

    // Also a button's target.
    void TryExitCurrentSetup();

    void Update() override;
};

} // namespace game
