/*
 * Publishes one component's references class-wide: Awake copies them into statics, and the static
 * getters can be read only usefully after that. The start flag takes a separate path through the
 * player preferences and needs no instance.
 */
#include "game/player/PlayerData.h"

#include "game/items/inventory/ContainersManager.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/SelectedVolumeController.h"

#include "engine/storage/PlayerPrefs.h"

namespace game {

namespace {
constexpr const char* kHasGameStartedKey = "hasGameStarted";
}

int PlayerData::HasGameStarted() {
    // The default of 0 makes a flag that was never written read the same as one stored as 0.
    return engine::PlayerPrefs::GetInt(kHasGameStartedKey, 0);
}

void PlayerData::SetHasGameStarted(int value) {
    engine::PlayerPrefs::SetInt(kHasGameStartedKey, value);
}

void PlayerData::Awake() {
    instance_.Reset(this);
    playerTransform_ = playerTransform;
    handObject_ = handObject;
    playerCollider_ = playerCollider;
    playerCamera_ = playerCamera;
    playerVisualsRotator_ = playerVisualsRotator;
    inventoryPresenter_ = inventoryPresenter;
    selectedVolumeController_ = selectedVolumeController;
    containersManager_ = containersManager;
}

} // namespace game
