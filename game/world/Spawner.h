#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace game {

// What every filler of a track section shares: Spawn fills its area once; the precise spawners
// raise OnSpawnedAnyItemEvent once per target they actually placed.
//
// Authored content is checked when the spawner is created (ContentError): a spawner whose
// lists, table or sizes would make Spawn read past an end or divide by zero logs the problem
// once and then does nothing.
class Spawner : public engine::Behaviour {
public:
    Spawner() { SetFramePhases(0); } // spawners never tick; their routines run on their own

    engine::Event<> OnSpawnedAnyItemEvent;

    virtual void Spawn() = 0;

    // The first authoring problem found, or "" when the spawner can run.
    virtual std::string ContentError() const { return {}; }

    void Awake() override;

protected:
    void OnSpawnedAnyItem() {
        if (!OnSpawnedAnyItemEvent.Empty()) OnSpawnedAnyItemEvent.Invoke();
    }
    // Spawn's guard: false (with the problem logged once) when the content is unusable.
    bool CanSpawn();

private:
    bool reported_ = false;
};

} // namespace game
