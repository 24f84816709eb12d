#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

class ZombieAI;

// The scene's list of zombie group leaders, in the order they took the lead. Patrolling zombies
// that move in groups join the first leader in reach, or lead themselves.
class AiGroupsOrganizer : public engine::Behaviour {
public:
    AiGroupsOrganizer() { SetFramePhases(0); }

    // The last created organizer; never cleared (reads none once destroyed).
    static AiGroupsOrganizer* Instance() { return instance_.Get(); }

    // Appends the leader unless it is already listed.
    void AddLeader(ZombieAI* leader);
    void RemoveLeader(ZombieAI* leader);
    // Leaders destroyed without being removed read as none.
    const std::vector<engine::Ref<ZombieAI>>& GetActiveLeaders() const { return _groupLeaders; }

    void Awake() override;

private:
    static inline engine::Ref<AiGroupsOrganizer> instance_;
    std::vector<engine::Ref<ZombieAI>> _groupLeaders;
};

} // namespace game
