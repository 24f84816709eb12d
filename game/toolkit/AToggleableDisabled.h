#pragma once

#include "game/toolkit/AToggleable.h"

#include <vector>

namespace game {

// Off unless at least one client votes it on; each client counts once.
class AToggleableDisabled : public AToggleable {
public:
    // The switch casts its own on-vote at its first frame.
    bool enableOnStart = false;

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

    std::vector<ToggleClient> _enableClients;
    int _enableClientsCount = 0;
};

} // namespace game
