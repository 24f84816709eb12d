#pragma once

#include <string_view>

namespace game {

// Looks up navigation agent types by name.
class AgentTypeID {
public:
    AgentTypeID() = delete;

    // The id of the first agent type, in settings order, named agentTypeName; -1 when none is.
    static int GetAgenTypeIDByName(std::string_view agentTypeName);
};

} // namespace game
