/*
 * Follows the chain from provider to hovered object to its ad marker every frame and sets the
 * indicator from the result.
 */
#include "game/presentation/AdOnInteractionIndicator.h"

#include "game/interaction/InteractionPossibilityProvider.h"
#include "game/interaction/Interactive.h"
#include "game/presentation/InteractiveWithAd.h"
#include "engine/core/GameObject.h"

namespace game {

void AdOnInteractionIndicator::Update() {
    engine::GameObject* shown = indicator.Get();
    if (!shown) return;
    InteractionPossibilityProvider* provider = interactionPossibility.Get();
    Interactive* hovered = provider ? provider->HoveredInteractive() : nullptr;
    const InteractiveWithAd* marker = hovered ? hovered->GetComponent<InteractiveWithAd>() : nullptr;
    // A break anywhere in that chain leaves the marker null, which hides the indicator.
    const bool wanted = marker && marker->WillShowAdOnInteraction();
    if (wanted != shown->activeSelf()) shown->SetActive(wanted);
}

} // namespace game
