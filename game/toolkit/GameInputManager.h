#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

#include <string_view>

namespace game {

// Holder of the input mode: touch (the default) or desktop, switched only by two keys.
// One per application: the first copy detaches to the root and survives scene loads; a
// later copy removes its own component. The desktop flag is static and not stored, so the
// chosen mode survives scene loads but not a restart.
class GameInputManager : public engine::Behaviour {
public:
    // In the editor: decide the mode as a build does.
    bool TreatEditorAsBuild = false;
    // In the editor, when not treating it as a build: the mode to use.
    bool UseMobileInputInEditor = false;
    engine::KeyCode EnablePcModeKey = engine::KeyCode::None;
    engine::KeyCode EnableMobileModeKey = engine::KeyCode::None;

    // None until the first one is created; never cleared (reads none once destroyed).
    static GameInputManager* Instance() { return instance_.Get(); }

    // Raised after every mode change and once when the instance registers, so listeners that
    // subscribed earlier refresh against its settings. Listeners run synchronously. The UI's
    // touch widgets are switched to the mode first, so they are live in touch mode only.
    static inline engine::Event<> OnInputUpdatedEvent;

    // Without a live instance: touch mode outside the editor, desktop mode inside it.
    static bool IsMobileInput();
    static bool IsPcInput() { return !IsMobileInput(); }
    // Touch mode: the touch-controls layer's axis of that name; desktop: the raw input axis.
    static float GetAxisRaw(std::string_view axisName);

    void ToggleMobileInputInEditor();

    // Launch choice of a desktop build: start as if the desktop key had been pressed (the
    // keys still switch back and forth). Call before the first scene is built.
    static void StartInDesktopMode() { _pcInputDetected = true; }

    void Awake() override;
    void Update() override;

    // Tests: back to launch state (touch mode, no listeners).
    static void ResetForTests();

private:
    // Tells listeners, after letting the on-screen controls follow the mode.
    static void RaiseInputUpdated();

    static inline engine::Ref<GameInputManager> instance_;
    static inline bool _pcInputDetected = false;
};

} // namespace game
