/*
 * Keeps the on-voters and derives the state from their count, so the switch is on from the first
 * vote until the last is withdrawn. Repeated votes return early; others change list and count
 * together before UpdateState reads the count.
 */
#include "game/toolkit/AToggleableDisabled.h"

namespace game {

void AToggleableDisabled::Start() {
    ForceUpdateState();
    // Cast after the forced announcement: a switch still off announces off, then on, within the
    // same Start.
    if (enableOnStart) Enable(this);
}

void AToggleableDisabled::DiscardClientRequests(const engine::Object* client) {
    Disable(client);
}

void AToggleableDisabled::Toggle(const engine::Object* client) {
    if (ContainsClient(_enableClients, client))
        Disable(client);
    else
        Enable(client);
}

void AToggleableDisabled::Enable(const engine::Object* client) {
    if (ContainsClient(_enableClients, client)) return;
    _enableClients.push_back(ToggleClient::Of(client));
    ++_enableClientsCount;
    UpdateState();
}

void AToggleableDisabled::Disable(const engine::Object* client) {
    if (!ContainsClient(_enableClients, client)) return;
    --_enableClientsCount;
    RemoveClient(_enableClients, client);
    UpdateState();
}

bool AToggleableDisabled::DetermineEnabledState() const {
    return _enableClientsCount > 0;
}

} // namespace game
