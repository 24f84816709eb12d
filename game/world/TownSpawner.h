#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Templates.h"

namespace game {

// Places a whole town at its point, under itself, so the town goes when its section goes.
class TownSpawner : public engine::Behaviour {
public:
    TownSpawner() { SetFramePhases(0); }

    engine::TemplateRef townPrefab;
    TransformRef spawnPoint;

    void Spawn();
};

} // namespace game
