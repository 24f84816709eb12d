#pragma once

#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

#include <vector>

namespace game {

// One developer key binding: a key, a combination, any key, or further single keys, and what
// it does. Filled by content code (the action is designer-bound, so it cannot live in JSON).
struct FastBind {
    engine::KeyCode keyCode = engine::KeyCode::None;
    engine::Action bindEvent;
    bool isUsingCombination = false;
    // The last key is the one pressed last; the others must be held.
    std::vector<engine::KeyCode> keyCodes;
    bool anyKey = false;
    std::vector<engine::KeyCode> otherKeyCodes;
    // Active only while the developer flag is set.
    bool isCheating = false;
    bool isEditorOnly = false;

    engine::KeyCode GetKeyCode() const { return keyCode; }
    bool IsUsingCombination() const { return isUsingCombination; }
    const std::vector<engine::KeyCode>& GetCombinationKeyCodes() const { return keyCodes; }
    bool IsAnyKey() const { return anyKey; }
    const std::vector<engine::KeyCode>& GetOtherKeyCodes() const { return otherKeyCodes; }
    bool IsCheating() const { return isCheating; }
    bool IsEditorOnly() const { return isEditorOnly; }
    void ExecuteEvent() const { bindEvent.Invoke(); }
};

} // namespace game
