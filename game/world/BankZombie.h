#pragma once

#include "game/combat/ZombieAI.h"
#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace game {

class NoteItemConfig;
class NoteItemInstance;

// The zombie that stands at a bank with its code: when it dies it drops a note whose text is the
// code, once. One that goes with its section without dying drops nothing, so no note falls
// where the land has gone.
class BankZombie : public engine::Behaviour {
public:
    BankZombie() { SetFramePhases(0); }

    engine::Ref<ZombieAI> zombieAI;
    NoteItemConfig* noteItemConfig = nullptr;
    TransformRef codeItemSpawnPoint;

    // Makes the note it will drop, then wires its mind.
    void Initialize(const std::string& bankCode);
    void OnZombieDeath();

    const std::shared_ptr<NoteItemInstance>& DropItemInstance() const { return _dropItemInstance; }

    // Listens from its creation, so a zombie killed before its first frame drops its note too.
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<NoteItemInstance> _dropItemInstance;
    bool _dropped = false;
};

} // namespace game
