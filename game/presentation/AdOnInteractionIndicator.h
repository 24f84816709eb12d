#pragma once

#include "engine/core/Component.h"

namespace game {

class InteractionPossibilityProvider;

// Shows the indicator while the hovered interactive object would show an advertisement when
// used; touches it only when that changes.
class AdOnInteractionIndicator : public engine::Behaviour {
public:
    engine::Ref<InteractionPossibilityProvider> interactionPossibility;
    engine::Ref<engine::GameObject> indicator;

    void Update() override;
};

} // namespace game
