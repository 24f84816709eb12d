#pragma once

#include "game/toolkit/AToggleableEnabled.h"
#include "game/interaction/InteractionData.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace game {

class InteractionItemType;

// How the player must use an Interactive. Stored as an integer; values outside the four are
// rejected by the router, not here.
enum class InteractionType : int {
    SingleClick = 0,
    MultipleFastClicks = 1,
    HoldToInteract = 2,
    HoldBeforeInteract = 3,
};

struct HoldToInteractSettings {
    // Applied to the frame's pointer movement before it is handed to the interaction.
    float mouseDeltaMultiplier = 0.0f;
};

struct HoldBeforeInteractSettings {
    // Seconds the input must be held before the interaction runs once. Must be above 0.
    float holdTime = 0.0f;
};

struct MultipleFastClicksSettings {
    // Accumulated click value at which the interaction runs. Must be above 0.
    float valueRequired = 0.0f;
    float valueGainPerClick = 0.0f;
    // Value drained per second between presses.
    float valueIdleDecreaseSpeed = 0.0f;
};

// A list of accepted tags that may be shared with its author: SetRequiredTypes keeps the
// caller's list itself, so later edits of it change the requirement.
using InteractionItemTypeList = std::shared_ptr<std::vector<InteractionItemType*>>;

// Makes a scene object usable with the interact input. A voted switch: usable while nobody
// votes it off (and not before its first frame). When an interaction completes, the handler
// of its style calls ExecuteInteraction, whose notifications the game's features listen to.
class Interactive : public AToggleableEnabled {
public:
    // ---- Notifications of an executed interaction, in the order they run (after the
    // subclass step InteractBehaviour and the designer list onInteraction). Listeners run
    // synchronously and may destroy this object (it stays readable until the frame ends).
    engine::Event<> OnInteractionNoData;
    engine::Event<Interactive*> OnInteractionWith;
    // Each listener gets its own copy of the data.
    engine::Event<InteractionData> OnInteraction;
    // Raised by every hover update, changed or not.
    engine::Event<> OnIsHoveredUpdatedEvent;
    // Designer-bound; runs before the code-level lists.
    engine::Action onInteraction;

    // ---- Designer values ----
    InteractionType interactionType = InteractionType::SingleClick;
    HoldToInteractSettings holdToInteractSettings;
    HoldBeforeInteractSettings holdBeforeInteractSettings;
    MultipleFastClicksSettings multipleFastClicksSettings;
    // A running interaction stops as soon as the player no longer points at this object or
    // may no longer use it.
    bool shouldAlwaysPointedToInteract = false;
    // The component votes itself off after its first executed interaction, for good.
    bool disableAfterInteraction = false;
    // The held item must carry one of requiredItemTypes.
    bool requiresItemToInteract = false;
    InteractionItemTypeList requiredItemTypes = std::make_shared<std::vector<InteractionItemType*>>();

    // ---- Read-only views ----
    InteractionType GetInteractionType() const { return interactionType; }
    const HoldToInteractSettings& GetHoldToInteractSettings() const { return holdToInteractSettings; }
    const HoldBeforeInteractSettings& GetHoldBeforeInteractSettings() const {
        return holdBeforeInteractSettings;
    }
    const MultipleFastClicksSettings& GetMultipleFastClicksSettings() const {
        return multipleFastClicksSettings;
    }
    bool GetShouldAlwaysPointedToInteract() const { return shouldAlwaysPointedToInteract; }
    bool GetRequiresItemToInteract() const { return requiresItemToInteract; }
    // Set by the possibility check: pointed at within reach and usable now.
    bool GetIsHoveredOver() const { return _isHoveredOver; }
    bool InteractionsEnabled() const { return IsEnabled(); }

    // Runs one interaction: InteractBehaviour, onInteraction, OnInteractionNoData,
    // OnInteractionWith, OnInteraction, the held item's OnInteractedWithItem, then the
    // self-disable vote. It does not test the switch; its callers do.
    virtual void ExecuteInteraction(InteractionData data);
    // The subclass's own first step of an interaction; nothing in the base.
    virtual void InteractBehaviour(InteractionData data);
    // Raises OnIsHoveredUpdatedEvent.
    virtual void OnIsHoveredUpdated();

    // ExecuteInteraction when the switch is on.
    void TryToInteract(InteractionData data);
    // Stores the flag and announces it, changed or not.
    void SetIsHovered(bool isHovered);
    // Whether the tag is accepted (identity).
    bool RequiresThisType(const InteractionItemType* type) const;
    void SetRequiresItemToInteract(bool isRequired) { requiresItemToInteract = isRequired; }
    // A new list holding the tag (empty for none), and the flag.
    void SetRequiredType(InteractionItemType* type, bool isRequired);
    // Keeps the given list itself (shared), and the flag.
    void SetRequiredTypes(InteractionItemTypeList types, bool isRequired);
    // No range check here: the router rejects values outside 0 to 3.
    void SetInteractionType(int type) { interactionType = static_cast<InteractionType>(type); }

    // Reports settings its style would divide by when they are 0 or less.
    void Awake() override;

protected:
    bool _isHoveredOver = false;
};

} // namespace game
