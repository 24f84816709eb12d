#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace game {

// The interact input: a key, the touch-controls button of that name, or an on-screen
// InteractionInputButton held down. It reports only the edges, started and stopped, and
// raises each only on a real transition: a key pressed while the on-screen button already
// holds the input does nothing, and releasing that key then stops it.
class InteractionInput : public engine::Behaviour {
public:
    engine::Event<> OnInputStartedEvent;
    engine::Event<> OnInputStoppedEvent;

    engine::KeyCode interactKey = engine::KeyCode::None;
    // Read with the key's edge rules; empty for none.
    std::string interactTouchButton = "Interact";

    bool IsInputActive() const { return _inputActive; }

    void StartInput();
    void StopInput();

    void Update() override;

private:
    bool _inputActive = false;
};

} // namespace game
