#pragma once

#include "game/interaction/InteractionData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Interactive;
class ItemConfig;

// A designer-facing listener of one Interactive: runs its own designer list on each executed
// interaction, optionally only once, only with a given item kind in hand, and optionally
// removing itself afterwards. Listens while enabled.
class OnInteractionEvent : public engine::Behaviour {
public:
    engine::Ref<Interactive> interactive;
    engine::Action onInteraction;
    bool singleUse = false;
    // Destroys this component (not its object) after it fired.
    bool destroyComponentOnInteraction = false;
    bool requiresSpecificTool = false;
    // Compared by identity with the held item's kind.
    ItemConfig* specificTool = nullptr;

    bool HasInteracted() const { return _interacted; }

    void OnEnable() override;
    void OnDisable() override;

    void CountInteraction(InteractionData data);

private:
    bool _interacted = false;
};

} // namespace game
