#include "game/items/inventory/SelectedVolumeController.h"

namespace game {

void SelectedVolumeController::SetNewVolume(ItemsVolumePtr newVolume) {
    Unfollow();
    _currentVolume = std::move(newVolume);
    if (_currentVolume)
        _dirtyToken = _currentVolume->OnBecameDirtyEvent.AddListener(
            this, [this] { OnActiveVolumeUpdatedEvent.Invoke(); });
    OnActiveVolumeUpdatedEvent.Invoke();
}

void SelectedVolumeController::OnDestroy() {
    Unfollow();
}

void SelectedVolumeController::Unfollow() {
    if (_currentVolume && _dirtyToken) _currentVolume->OnBecameDirtyEvent.RemoveListener(_dirtyToken);
    _dirtyToken = 0;
}

} // namespace game
