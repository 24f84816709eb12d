/*
 * Turns the outcome of votes into announcements and supplies the client-list helpers that both
 * voting policies share. The forms without a client pass the switch itself to the virtual
 * overloads, which edit a list and call UpdateState. That recomputes the state through
 * DetermineEnabledState and announces only a change.
 */
#include "game/toolkit/AToggleable.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace game {

void AToggleable::Start() {
    ForceUpdateState();
}

void AToggleable::SetEnabled(bool isEnabled, const engine::Object* client) {
    if (isEnabled)
        Enable(client);
    else
        Disable(client);
}

void AToggleable::SetEnabled(bool isEnabled) {
    SetEnabled(isEnabled, this);
}
void AToggleable::Enable() {
    Enable(this);
}
void AToggleable::Disable() {
    Disable(this);
}

void AToggleable::Toggle() {
    // Another client's on-vote can outlast this: on an AToggleableDisabled without a vote of its
    // own, Disable(this) finds nothing to withdraw and the switch stays on.
    if (_enabled)
        Disable(this);
    else
        Enable(this);
}

void AToggleable::UpdateState() {
    bool previous = _enabled;
    // Stored before announcing, so a listener that votes from its callback is compared with the
    // new state, not the old one.
    _enabled = DetermineEnabledState();
    if (_enabled == previous) return;
    Announce();
}

void AToggleable::ForceUpdateState() {
    _enabled = DetermineEnabledState();
    Announce();
}

void AToggleable::Announce() {
    // If a listener answers true by voting the switch off, the nested call announces false in
    // full; the outer hook below then also receives false.
    OnToggledEvent.Invoke(_enabled);
    OnIsActiveUpdatedEvent.Invoke();
    // Read again: a listener may have voted, and the hook must apply the latest state.
    OnStateChanged(_enabled);
}

std::string AToggleable::DescribeSelf() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter. On failure the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string type = status == 0 && demangled ? demangled.get() : mangled;
    if (auto pos = type.rfind("::"); pos != std::string::npos) type = type.substr(pos + 2);
    return gameObject()->name + " (" + type + ")";
}

ToggleClient ToggleClient::Of(const engine::Object* client) {
    ToggleClient c;
    // A null client keeps id 0, the same id the two searches below use for null, so all null votes
    // count as one client.
    if (client) {
        c.id = client->GetInstanceID();
        c.object.Reset(const_cast<engine::Object*>(client));
    }
    return c;
}

bool ContainsClient(const std::vector<ToggleClient>& clients, const engine::Object* client) {
    std::uint64_t id = client ? client->GetInstanceID() : 0;
    return std::any_of(clients.begin(), clients.end(), [id](const ToggleClient& c) { return c.id == id; });
}

void RemoveClient(std::vector<ToggleClient>& clients, const engine::Object* client) {
    std::uint64_t id = client ? client->GetInstanceID() : 0;
    auto it =
        std::find_if(clients.begin(), clients.end(), [id](const ToggleClient& c) { return c.id == id; });
    // Erasing one match is enough because the policies never add a client twice; an absent client
    // changes nothing.
    if (it != clients.end()) clients.erase(it);
}

} // namespace game
