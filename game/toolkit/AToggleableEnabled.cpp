/*
 * Keeps the off-voters and derives the state from their count, so a single vote turns the switch
 * off and it returns only when the last is withdrawn. List and count must change together, before
 * UpdateState, because the state is read from the count alone.
 */
#include "game/toolkit/AToggleableEnabled.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {

void AToggleableEnabled::Start() {
    ForceUpdateState();
    if (disableOnStart) Disable(this);
}

void AToggleableEnabled::DiscardClientRequests(const engine::Object* client) {
    Enable(client);
}

void AToggleableEnabled::Toggle(const engine::Object* client) {
    if (ContainsClient(_disableClients, client))
        Enable(client);
    else
        Disable(client);
}

void AToggleableEnabled::Enable(const engine::Object* client) {
    // Enabling only withdraws the client's own off-vote: with A and B voting off, Enable(A) takes
    // the count from 2 to 1 and the switch stays off.
    if (!ContainsClient(_disableClients, client)) return;
    --_disableClientsCount;
    RemoveClient(_disableClients, client);
    UpdateState();
}

void AToggleableEnabled::Disable(const engine::Object* client) {
    if (ContainsClient(_disableClients, client)) return;
    _disableClients.push_back(ToggleClient::Of(client));
    ++_disableClientsCount;
    UpdateState();
}

bool AToggleableEnabled::DetermineEnabledState() const {
    return _disableClientsCount <= 0;
}

void AToggleableEnabled::DebugClients() const {
    engine::Log::Info(
        engine::Format("--- {0} has {1} Disable Clients:", DescribeSelf(), _disableClientsCount), this);
    for (auto& c : _disableClients) {
        // A destroyed client has no object left to name but its vote still counts, so it is listed
        // as "null".
        engine::Object* o = c.object.Get();
        engine::Log::Info(o ? o->name : std::string("null"), this);
    }
    engine::Log::Info("---", this);
}

} // namespace game
