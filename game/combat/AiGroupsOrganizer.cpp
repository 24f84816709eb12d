/*
 * Keeps a duplicate-free list of group leaders in joining order.
 */
#include "game/combat/AiGroupsOrganizer.h"

#include "game/combat/ZombieAI.h"

#include <algorithm>

namespace game {

void AiGroupsOrganizer::Awake() {
    instance_.Reset(this);
}

void AiGroupsOrganizer::AddLeader(ZombieAI* leader) {
    if (!leader) return;
    for (auto& l : _groupLeaders)
        if (l.Get() == leader) return;
    _groupLeaders.emplace_back(leader);
}

// Also sweeps out entries whose leader was destroyed, so a null argument does just that sweep.
void AiGroupsOrganizer::RemoveLeader(ZombieAI* leader) {
    std::erase_if(_groupLeaders, [leader](const engine::Ref<ZombieAI>& l) { return !l || l.Get() == leader; });
}

} // namespace game
