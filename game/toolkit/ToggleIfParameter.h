#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

// Activates `toggleOn` and deactivates `toggleOff` while a boolean condition holds (the other
// way round while it does not). Subclasses supply the condition and decide when to refresh.
class ToggleIfParameter : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> toggleOn;
    std::vector<engine::Ref<engine::GameObject>> toggleOff;
    bool reverseToggles = false;
    bool disableInEditor = false;

    // Refreshes both lists from the condition; missing entries are skipped.
    void UpdateState();

protected:
    virtual bool ParameterIsTrue() = 0;
};

} // namespace game
