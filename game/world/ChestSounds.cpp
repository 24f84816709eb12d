/*
 * Turns the events of a chest and of its loot spawner into sounds. The spawner is reached through
 * the chest, so if the chest does not resolve in Start, neither sound is wired.
 */
#include "game/world/ChestSounds.h"

#include "game/presentation/SoundsPlayer.h"
#include "game/world/ChestObject.h"
#include "game/world/Spawner.h"
#include "engine/core/GameObject.h"

namespace game {

void ChestSounds::Start() {
    ChestObject* chest = chestObject.Get();
    if (!chest) return;
    chest->OnOpenedEvent.AddListener(this, &ChestSounds::OnChestOpened);
    // A chest without a spawner keeps its opening sound.
    if (Spawner* spawner = chest->LootSpawner())
        spawner->OnSpawnedAnyItemEvent.AddListener(this, &ChestSounds::OnSpawnedChestDropItem);
}

void ChestSounds::OnDestroy() {
    ChestObject* chest = chestObject.Get();
    if (!chest) return;
    chest->OnOpenedEvent.RemoveListener(this, &ChestSounds::OnChestOpened);
    if (Spawner* spawner = chest->LootSpawner())
        spawner->OnSpawnedAnyItemEvent.RemoveListener(this, &ChestSounds::OnSpawnedChestDropItem);
}

void ChestSounds::OnChestOpened() { PlayAtChest(openChestSound); }

void ChestSounds::OnSpawnedChestDropItem() { PlayAtChest(spawnItemSound); }

// The position is read at each play, so the sound comes from where the chest is at that moment.
void ChestSounds::PlayAtChest(SoundPresetBase* preset) {
    ChestObject* chest = chestObject.Get();
    if (!chest) return;
    SoundsPlayer::TryPlaySound(preset, chest->transform()->position(), nullptr, 0.0f);
}

} // namespace game
