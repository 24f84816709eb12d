/*
 * Polls the provider each frame and switches the indicator only when the answer changes.
 */
#include "game/interaction/InteractionPossibilityVisualizer.h"

#include "game/interaction/InteractionPossibilityProvider.h"
#include "engine/core/GameObject.h"

namespace game {

void InteractionPossibilityVisualizer::Start() {
    // Brings the scene object in line with the flag; Update acts only on a change and would leave
    // a mark saved as visible showing.
    if (auto* indicator = interactionIndicator.Get()) indicator->SetActive(_indicatorIsActive);
}

void InteractionPossibilityVisualizer::Update() {
    auto* provider = interactionPossibilityProvider.Get();
    if (!provider) return;
    Interactive* pointed = nullptr;
    bool possible = provider->CanInteract(pointed);
    if (possible == _indicatorIsActive) return;
    _indicatorIsActive = possible;
    if (auto* indicator = interactionIndicator.Get()) indicator->SetActive(possible);
}

} // namespace game
