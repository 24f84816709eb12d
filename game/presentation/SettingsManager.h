#pragma once

#include "engine/core/Event.h"

#include <string>

namespace game {

// The player's settings: look sensitivity, master volume and the graphics profile. The first two
// are read from the preference store on the first read of any setting and written back at every
// set; the profile lives for the running application only. Static for the whole run.
class SettingsManager {
public:
    // Raised by every setter, changed or not: after the new value is held, before it is written
    // to the preference store.
    static inline engine::Event<> OnSettingsChangedEvent;
    // Raised after every load and reset.
    static inline engine::Event<> OnSettingsLoadedEvent;

    static constexpr const char* SensitivitySaveKey = "Sensitivity";
    static constexpr const char* VolumeSaveKey = "MasterVolume";
    // What the settings accept, when set and when loaded; anything else (a value that is not a
    // number among it) is logged and the setting keeps its value (1 when loaded).
    static constexpr float kMinSensitivity = 0.0f;
    static constexpr float kMaxSensitivity = 100.0f;
    static constexpr float kMaxVolume = 10.0f;

    // A multiplier on the look sensitivities of the player and the manned turret (1 when unset).
    static float Sensitivity();
    static void SetSensitivity(float value);
    // The master volume as a linear factor, 1 being full volume.
    static float Volume();
    static void SetVolume(float value);
    // The selected profile's ID; empty until a graphics applier chooses one.
    static const std::string& GraphicsProfileID();
    static void SetGraphicsProfileID(std::string value);

    static void LoadSettings();
    // Deletes both stored keys and loads again (both read 1). The profile stays, and the change
    // event is not raised.
    static void ResetSettings();
    static void SaveSensitivity();
    static void SaveVolume();

    // Tests: back to launch state (nothing loaded, no profile, no listeners).
    static void ResetForTests();

private:
    static void EnsureLoaded();

    static inline bool _initialized = false;
    static inline float _sensitivity = 1.0f;
    static inline float _volume = 1.0f;
    static inline std::string _graphicsProfileID;
};

} // namespace game
