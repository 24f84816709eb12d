/*
 * Keeps sensitivity, volume and a graphics profile ID in memory, reading the first two from the
 * player preferences on first access. Getters and setters both make sure that load has happened;
 * the two numeric setters then check the value, notify listeners and store it. The profile ID is
 * neither read from nor written to the preferences here.
 */
#include "game/presentation/SettingsManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

#include <cmath>

namespace game {

namespace {

// A stored or given value outside what a slider can make (or not a number at all) would spread
// into the view and from there into positions the game stores: it reads as the default.
float Checked(const char* name, float value, float lowest, float highest, float fallback) {
    // Both bounds are accepted: a volume of exactly 0 passes, while -0.1 gives the fallback.
    if (std::isfinite(value) && value >= lowest && value <= highest) return value;
    engine::Log::Error(engine::Format("Setting '{0}' of {1} is outside {2} to {3}; {4} is used instead", name,
                                      engine::ToString(value), engine::ToString(lowest),
                                      engine::ToString(highest), engine::ToString(fallback)));
    return fallback;
}

} // namespace

void SettingsManager::EnsureLoaded() {
    if (!_initialized) LoadSettings();
}

float SettingsManager::Sensitivity() {
    EnsureLoaded();
    return _sensitivity;
}

void SettingsManager::SetSensitivity(float value) {
    // Loading comes first because the present value is the fallback below, and a later first load
    // would overwrite the new value.
    EnsureLoaded();
    // A refused value keeps the present setting, unlike a refused stored value, which loads as 1.
    _sensitivity = Checked(SensitivitySaveKey, value, kMinSensitivity, kMaxSensitivity, _sensitivity);
    // Listeners run before the preference is written, and also when the value was refused or did
    // not change.
    OnSettingsChangedEvent.Invoke();
    SaveSensitivity();
}

float SettingsManager::Volume() {
    EnsureLoaded();
    return _volume;
}

void SettingsManager::SetVolume(float value) {
    EnsureLoaded();
    _volume = Checked(VolumeSaveKey, value, 0.0f, kMaxVolume, _volume);
    OnSettingsChangedEvent.Invoke();
    SaveVolume();
}

const std::string& SettingsManager::GraphicsProfileID() {
    EnsureLoaded();
    return _graphicsProfileID;
}

void SettingsManager::SetGraphicsProfileID(std::string value) {
    EnsureLoaded();
    _graphicsProfileID = std::move(value);
    OnSettingsChangedEvent.Invoke();
}

void SettingsManager::LoadSettings() {
    _sensitivity = Checked(SensitivitySaveKey, engine::PlayerPrefs::GetFloat(SensitivitySaveKey, 1.0f),
                           kMinSensitivity, kMaxSensitivity, 1.0f);
    _volume = Checked(VolumeSaveKey, engine::PlayerPrefs::GetFloat(VolumeSaveKey, 1.0f), 0.0f, kMaxVolume, 1.0f);
    // Set before the event, so a listener that reads a setting does not start another load.
    _initialized = true;
    OnSettingsLoadedEvent.Invoke();
}

void SettingsManager::ResetSettings() {
    engine::PlayerPrefs::DeleteKey(SensitivitySaveKey);
    engine::PlayerPrefs::DeleteKey(VolumeSaveKey);
    // With the keys gone, both reads return their default of 1. Listeners get the loaded event,
    // not the changed one, and the profile ID is kept.
    LoadSettings();
}

void SettingsManager::SaveSensitivity() {
    engine::PlayerPrefs::SetFloat(SensitivitySaveKey, _sensitivity);
}

void SettingsManager::SaveVolume() {
    engine::PlayerPrefs::SetFloat(VolumeSaveKey, _volume);
}

void SettingsManager::ResetForTests() {
    // The stored preferences are left in place, so the next access loads them again.
    _initialized = false;
    _sensitivity = 1.0f;
    _volume = 1.0f;
    _graphicsProfileID.clear();
    OnSettingsChangedEvent.RemoveAllListeners();
    OnSettingsLoadedEvent.RemoveAllListeners();
}

} // namespace game
