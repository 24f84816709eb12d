#pragma once

#include "game/presentation/ViewSetup.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// One view setup of the scene (a turret's), applied and given back through the scene's
// ViewSetupController. From its first frame it relays its setup's notifications: its own
// OnApplied, then the designer's onApplied (and the same for leaving).
class CustomViewSetup : public engine::Behaviour {
public:
    CustomViewSetup() { SetFramePhases(0); }

    engine::Event<> OnApplied;
    engine::Event<> OnDeApplied;
    engine::Action onApplied;
    engine::Action onDeApplied;
    ViewSetup setup;

    // Applies `setup` on top of the history.
    void ApplySetup();
    // Back to the controller's default alone; this setup's de-applied notifications stay quiet.
    void ResetSetup();

    void Start() override;
    void OnDestroy() override;

private:
    void RelayApplied();
    void RelayDeApplied();
    bool _relaying = false;
};

} // namespace game
