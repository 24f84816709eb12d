#include "game/presentation/SettingsManager.h"

#include "engine/storage/PlayerPrefs.h"

namespace game {

void SettingsManager::EnsureLoaded() {
    if (!_initialized) LoadSettings();
}

float SettingsManager::Sensitivity() {
    EnsureLoaded();
    return _sensitivity;
}

void SettingsManager::SetSensitivity(float value) {
    EnsureLoaded();
    _sensitivity = value;
    OnSettingsChangedEvent.Invoke();
    SaveSensitivity();
}

float SettingsManager::Volume() {
    EnsureLoaded();
    return _volume;
}

void SettingsManager::SetVolume(float value) {
    EnsureLoaded();
    _volume = value;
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
    _sensitivity = engine::PlayerPrefs::GetFloat(SensitivitySaveKey, 1.0f);
    _volume = engine::PlayerPrefs::GetFloat(VolumeSaveKey, 1.0f);
    _initialized = true;
    OnSettingsLoadedEvent.Invoke();
}

void SettingsManager::ResetSettings() {
    engine::PlayerPrefs::DeleteKey(SensitivitySaveKey);
    engine::PlayerPrefs::DeleteKey(VolumeSaveKey);
    LoadSettings();
}

void SettingsManager::SaveSensitivity() {
    engine::PlayerPrefs::SetFloat(SensitivitySaveKey, _sensitivity);
}

void SettingsManager::SaveVolume() {
    engine::PlayerPrefs::SetFloat(VolumeSaveKey, _volume);
}

void SettingsManager::ResetForTests() {
    _initialized = false;
    _sensitivity = 1.0f;
    _volume = 1.0f;
    _graphicsProfileID.clear();
    OnSettingsChangedEvent.RemoveAllListeners();
    OnSettingsLoadedEvent.RemoveAllListeners();
}

} // namespace game
