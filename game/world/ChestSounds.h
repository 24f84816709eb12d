#pragma once

#include "engine/core/Component.h"

namespace game {

class ChestObject;
class SoundPresetBase;

// The chest's sounds at its position: the lid when it opens, and a pop for every item its loot
// spawner announces (only the precise spawners announce theirs, before the lid sounds).
class ChestSounds : public engine::Behaviour {
public:
    ChestSounds() { SetFramePhases(0); }

    engine::Ref<ChestObject> chestObject;
    SoundPresetBase* spawnItemSound = nullptr;
    SoundPresetBase* openChestSound = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    void OnChestOpened();
    void OnSpawnedChestDropItem();
    void PlayAtChest(SoundPresetBase* preset);
};

} // namespace game
