#pragma once

#include "game/interaction/InteractiveDoor.h"
#include "game/world/DamagedByExplosionObserver.h"
#include "game/world/KeywordLock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

// Opens a vault door on the right code, or when an explosion reaches its sensor; an explosion
// also shows the wreckage and hides what it blew away, even when the door was already open.
class BankDoorBehaviour : public engine::Behaviour {
public:
    BankDoorBehaviour() { SetFramePhases(0); }

    engine::Ref<DamagedByExplosionObserver> explosionObserver;
    engine::Ref<KeywordLock> doorLock;
    engine::Ref<InteractiveDoor> bunkerDoor;
    std::vector<engine::Ref<engine::GameObject>> showAfterExplosion;
    std::vector<engine::Ref<engine::GameObject>> hideAfterExplosion;

    void OnRightKeywordTyped();
    void OnExplosion();

    void Start() override;
    void OnDestroy() override;
};

} // namespace game
