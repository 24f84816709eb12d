#pragma once

#include "game/toolkit/AToggleableEnabled.h"

namespace game {

// A yes-or-no answer worked out at most once a frame and cached, and false while the switch is
// voted off. A concrete provider says how the answer is found.
class PossibilityProvider : public AToggleableEnabled {
public:
    // False while off; otherwise this frame's answer, worked out first when needed.
    bool CanDoAction() {
        if (!IsEnabled()) return false;
        UpdateData();
        return _canDoAction;
    }
    void UpdateData() {
        if (_dataUpdated) return;
        _canDoAction = UpdateCanDoActionStatus();
        _dataUpdated = true;
    }

    // A new frame: the cached answer is stale.
    void Update() override { _dataUpdated = false; }

protected:
    virtual bool UpdateCanDoActionStatus() = 0;

    bool _dataUpdated = false;
    bool _canDoAction = false;
};

} // namespace game
