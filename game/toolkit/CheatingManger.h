#pragma once

#include "engine/core/Component.h"

namespace game {

// The developer flag. Always on in the editor; in a build it starts off in every run, is
// flipped only by a wired control, and is never stored. The clock's day and night keys and
// developer-only key bindings act only while it is set.
class CheatingManger : public engine::Behaviour {
public:
    static bool CheatingEnabled();
    static void SetCheatingEnabled(bool enabled) { _cheatingEnabled = enabled; }

    void ToggleCheating() { _cheatingEnabled = !_cheatingEnabled; }

private:
    static inline bool _cheatingEnabled = false;
};

} // namespace game
