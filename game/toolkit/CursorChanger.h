#pragma once

#include "engine/core/Component.h"

namespace game {

// Votes on both cursor switches as a client while it exists, and withdraws its votes when
// destroyed. By policy, SetIsLocked(false) unlocks and SetIsLocked(true) only withdraws that
// vote; SetCursorVisible(true) shows and SetCursorVisible(false) only withdraws.
class CursorChanger : public engine::Behaviour {
public:
    bool disableSetOnStart = false;
    bool visibleState = false;
    bool isLockedState = true;

    void SetCursorVisible(bool isVisible);
    void SetIsLocked(bool isLocked);

    void Start() override;
    void OnDestroy() override;

private:
    void SetCursor(bool isVisible, bool isLocked);
};

} // namespace game
