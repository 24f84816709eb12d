#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class InteractionPossibilityProvider;

// Shows a scene object (the crosshair's "usable" mark) while interaction is possible. Asks
// the provider every frame, so it also keeps the hovered flags fresh.
class InteractionPossibilityVisualizer : public engine::Behaviour {
public:
    engine::Ref<InteractionPossibilityProvider> interactionPossibilityProvider;
    engine::Ref<engine::GameObject> interactionIndicator;

    void Start() override;
    void Update() override;

private:
    bool _indicatorIsActive = false;
};

} // namespace game
