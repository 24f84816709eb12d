/*
 * Prepares a note holding the code in Initialize and puts it into the world when the AI reports a
 * death. The note waits in _dropItemInstance between the two steps, and _dropped keeps a repeated
 * event from placing it twice.
 */
#include "game/world/BankZombie.h"

#include "game/items/NoteItemConfig.h"
#include "game/items/NoteItemInstance.h"
#include "game/items/WorldItemsFactory.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

namespace game {

void BankZombie::Awake() {
    if (ZombieAI* ai = zombieAI.Get()) ai->OnDieOrDestroyEvent.AddListener(this, &BankZombie::OnZombieDeath);
}

void BankZombie::OnDestroy() {
    if (ZombieAI* ai = zombieAI.Get()) ai->OnDieOrDestroyEvent.RemoveListener(this, &BankZombie::OnZombieDeath);
}

void BankZombie::Initialize(const std::string& bankCode) {
    if (noteItemConfig)
        _dropItemInstance = std::make_shared<NoteItemInstance>(noteItemConfig, bankCode);
    else
        engine::Log::Error("BankZombie: no note kind; it will drop nothing", this);
    // The AI is started even when no note could be made.
    if (ZombieAI* ai = zombieAI.Get()) ai->Init();
}

void BankZombie::OnZombieDeath() {
    // The event also comes when the zombie is destroyed alive (its section removed).
    ZombieAI* ai = zombieAI.Get();
    // A death that comes before Initialize finds no note and drops nothing.
    if (_dropped || !ai || !ai->IsDead() || !_dropItemInstance) return;
    _dropped = true;
    // Without a spawn point the note appears at the zombie's own position.
    engine::Transform* point = codeItemSpawnPoint.Get();
    const glm::vec3 at = point ? point->position() : transform()->position();
    WorldItemsFactory::CreateFor(_dropItemInstance, at, engine::Quat::Identity());
    engine::Log::Info("Bank Zombie Drop Spawned", this);
}

} // namespace game
