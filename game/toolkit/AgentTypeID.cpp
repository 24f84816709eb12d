/*
 * Resolves a name by walking the navigation settings by index and comparing the name registered
 * for each entry's id, stopping at the first match.
 */
#include "game/toolkit/AgentTypeID.h"

#include "engine/navigation/NavMesh.h"

namespace game {

int AgentTypeID::GetAgenTypeIDByName(std::string_view agentTypeName) {
    for (int i = 0; i < engine::NavMesh::GetSettingsCount(); ++i) {
        int id = engine::NavMesh::GetSettingsByIndex(i).agentTypeID;
        if (engine::NavMesh::GetSettingsNameFromID(id) == agentTypeName) return id;
    }
    return -1;
}

} // namespace game
