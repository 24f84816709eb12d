#pragma once

#include "game/toolkit/AToggleable.h"

#include <vector>

namespace game {

// On unless at least one client votes it off; each client counts once.
class AToggleableEnabled : public AToggleable {
public:
    // The switch casts its own off-vote at its first frame.
    bool disableOnStart = false;

    using AToggleable::Disable;
    using AToggleable::Enable;
    using AToggleable::Toggle;

    void Start() override;

    void DiscardClientRequests(const engine::Object* client) override;
    void Toggle(const engine::Object* client) override;
    void Enable(const engine::Object* client) override;
    void Disable(const engine::Object* client) override;

protected:
    bool DetermineEnabledState() const override;

    // The off-voters in voting order, each at most once; the count always equals the length.
    std::vector<ToggleClient> _disableClients;
    int _disableClientsCount = 0;

private:
    // Diagnostic: lists the off-voters in the log.
    void DebugClients() const;
};

} // namespace game
