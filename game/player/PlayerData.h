#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/player/PlayerCollider.h"
#include "game/player/PlayerVisualsRotator.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace game {

class ContainersManager;
class InventoryPresenter;
class SelectedVolumeController;

// The scene-wide locator of the player's parts. At creation the last created copy stores
// itself and copies its designer-set references into the statics; nothing clears them, so
// they read as none once their objects are gone. The inventory, held-stack, containers,
// safe-area and model-rotator references join here as those parts arrive.
class PlayerData : public engine::Behaviour {
public:
    TransformRef playerTransform;
    engine::Ref<engine::GameObject> handObject;
    engine::Ref<::game::PlayerCollider> playerCollider;
    engine::Ref<engine::Camera> playerCamera;
    // The model rotator, voted off by the driver seat.
    engine::Ref<::game::PlayerVisualsRotator> playerVisualsRotator;
    // The player's inventory: world items picked up, class bonuses and rewards add to it.
    engine::Ref<::game::InventoryPresenter> inventoryPresenter;
    // The holder of the held stack.
    engine::Ref<::game::SelectedVolumeController> selectedVolumeController;
    // Opens world containers on the container panel; containers reach it only through here.
    engine::Ref<::game::ContainersManager> containersManager;

    static PlayerData* Instance() { return instance_.Get(); }
    static engine::Transform* PlayerTransform() { return playerTransform_.Get(); }
    static engine::GameObject* HandObject() { return handObject_.Get(); }
    static ::game::PlayerCollider* PlayerCollider() { return playerCollider_.Get(); }
    static engine::Camera* PlayerCamera() { return playerCamera_.Get(); }
    static ::game::PlayerVisualsRotator* PlayerVisualsRotator() { return playerVisualsRotator_.Get(); }
    static ::game::InventoryPresenter* InventoryPresenter() { return inventoryPresenter_.Get(); }
    static ::game::SelectedVolumeController* SelectedVolumeController() { return selectedVolumeController_.Get(); }
    static ::game::ContainersManager* ContainersManager() { return containersManager_.Get(); }

    // The stored preference "hasGameStarted" (0 when absent).
    static int HasGameStarted();
    static void SetHasGameStarted(int value);

    void Awake() override;

private:
    static inline engine::Ref<PlayerData> instance_;
    static inline TransformRef playerTransform_;
    static inline engine::Ref<engine::GameObject> handObject_;
    static inline engine::Ref<::game::PlayerCollider> playerCollider_;
    static inline engine::Ref<engine::Camera> playerCamera_;
    static inline engine::Ref<::game::PlayerVisualsRotator> playerVisualsRotator_;
    static inline engine::Ref<::game::InventoryPresenter> inventoryPresenter_;
    static inline engine::Ref<::game::SelectedVolumeController> selectedVolumeController_;
    static inline engine::Ref<::game::ContainersManager> containersManager_;
};

} // namespace game
