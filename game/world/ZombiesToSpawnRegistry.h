#pragma once

#include "game/world/ZombiesToSpawnConfig.h"
#include "engine/core/Component.h"

namespace game {

// The scene's table for the section zombie spawners. Without one in the scene the section
// spawners place nothing.
class ZombiesToSpawnRegistry : public engine::Behaviour {
public:
    ZombiesToSpawnRegistry() { SetFramePhases(0); }

    // The last created registry; never cleared (reads none once destroyed).
    static ZombiesToSpawnRegistry* Instance() { return instance_.Get(); }

    ZombiesToSpawnConfig* defaultConfig = nullptr;

    bool TryGetRandomZombiePrefab(engine::TemplateRef& zombie) const;

    void Awake() override { instance_.Reset(this); }

private:
    static inline engine::Ref<ZombiesToSpawnRegistry> instance_;
};

} // namespace game
