#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Base of every switchable component. Its state is never set directly: it is the outcome of
// votes cast by clients (any object, compared by instance id, so a destroyed client's vote
// stays counted and can never be mistaken for a newer object's). The switch's own votes
// (Enable(), Disable(), SetEnabled(bool), the start votes) share one client: the switch.
//
// A change is announced in this order: OnToggledEvent(newState), OnIsActiveUpdatedEvent(),
// then the subclass hook OnStateChanged(state as stored at that moment). Listeners may vote
// again from inside their callback; the nested change runs to completion first.
//
// At its first frame every switch announces its state once, unconditionally (off included).
// Before that, votes are recorded and only a change of the stored value is announced; the
// stored value starts false for both policies.
//
// Note: SetEnabled(bool) here casts a vote. To enable or disable the component itself, call
// engine::Component::SetEnabled explicitly.
class AToggleable : public engine::Behaviour {
public:
    engine::Event<bool> OnToggledEvent;
    engine::Event<> OnIsActiveUpdatedEvent;

    bool IsEnabled() const { return _enabled; }
    bool IsDisabled() const { return !_enabled; }

    // First-frame step: computes and announces the state. Subclasses that extend it call
    // their policy's Start first.
    void Start() override;

    virtual void DiscardClientRequests(const engine::Object* client) = 0;
    virtual void Toggle(const engine::Object* client) = 0;
    virtual void Enable(const engine::Object* client) = 0;
    virtual void Disable(const engine::Object* client) = 0;

    void SetEnabled(bool isEnabled, const engine::Object* client);
    void SetEnabled(bool isEnabled);
    void Enable();
    void Disable();
    // Decided by the current state, not by votes: Disable(self) while on, Enable(self) while off.
    void Toggle();

protected:
    virtual void OnStateChanged(bool isEnabledNewState) { (void)isEnabledNewState; }
    virtual bool DetermineEnabledState() const = 0;

    // After a vote that changed a list: announces only when the state changed.
    void UpdateState();
    // Announces the computed state even when it did not change.
    void ForceUpdateState();

    // How a switch names itself in log lines: "Object (Type)".
    std::string DescribeSelf() const;

    bool _enabled = false;

private:
    void Announce();
};

// One vote per client: the instance id (never reused) plus a handle for log lines.
struct ToggleClient {
    std::uint64_t id = 0;
    engine::Ref<engine::Object> object;

    static ToggleClient Of(const engine::Object* client);
};

// Linear search: client lists are short.
bool ContainsClient(const std::vector<ToggleClient>& clients, const engine::Object* client);
void RemoveClient(std::vector<ToggleClient>& clients, const engine::Object* client);

} // namespace game
