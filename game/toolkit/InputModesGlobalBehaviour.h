#pragma once

#include "game/toolkit/CursorLocked.h"
#include "game/toolkit/CursorVisible.h"
#include "engine/core/Component.h"

namespace game {

// Re-votes the cursor switches from per-mode settings whenever the input mode changes (and
// once when it registers). The votes are the switches' own, so any other client's unlock or
// show vote still wins by policy. One per application, kept across loads.
class InputModesGlobalBehaviour : public engine::Behaviour {
public:
    engine::Ref<CursorLocked> cursorLocked;
    engine::Ref<CursorVisible> cursorVisible;
    bool pcCursorLocked = true;
    bool pcCursorVisible = false;
    bool mobileCursorLocked = false;
    bool mobileCursorVisible = true;

    static InputModesGlobalBehaviour* Instance() { return _instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyCurrentMode();
    static inline engine::Ref<InputModesGlobalBehaviour> _instance;
};

} // namespace game
