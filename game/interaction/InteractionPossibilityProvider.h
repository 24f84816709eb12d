#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace game {

class AToggleable;
class Interactive;
class ItemInstance;
class PlayerCrosshair;
class SelectedVolumeController;

// Answers, at most once per frame, whether the player may use the object in front of them and
// which Interactive it is. The first CanInteract of a frame computes the answer from the
// crosshair's reachable pointed object, the master switch and the held item; later askers in
// that frame get the cached answer. Every CanInteract also refreshes the hovered flags.
//
// The cache is cleared by this component's own per-frame step; where that step falls among
// the crosshair's cast, the input and the router is the scene's order, so an answer may rest
// on this frame's cast or the previous one.
class InteractionPossibilityProvider : public engine::Behaviour {
public:
    engine::Ref<SelectedVolumeController> selectedVolumeController;
    engine::Ref<PlayerCrosshair> playerCrosshair;
    // Master switch of all interaction. The player votes it off at death and on at respawn;
    // view setups vote it with each applied setup. Each passes itself as client.
    engine::Ref<AToggleable> interactionSwitch;

    // The frame's answer; `interactive` gets the pointed Interactive, which may be set while
    // the answer is false (pointed at but not usable).
    bool CanInteract(Interactive*& interactive);
    // The item of the held stack now, or none.
    std::shared_ptr<ItemInstance> GetInteractionItem() const;
    AToggleable* GetInteractionSwitch() const { return interactionSwitch.Get(); }

    Interactive* HoveredInteractive() const { return _hoveredInteractive.Get(); }
    // Moves the hover: the previous component, if another, is un-hovered (its event fires
    // once); the new one (possibly none) is remembered.
    void SetHoveredInteractive(Interactive* value);

    // Clears the frame's cache.
    void Update() override;

private:
    void UpdateData();
    void OnDataUpdated();
    bool PlayerHasItemToInteractWith(const Interactive& target) const;

    bool _dataUpdated = false;
    bool _canInteract = false;
    engine::Ref<Interactive> _hoveredInteractive;
    engine::Ref<Interactive> _interactive;
};

} // namespace game
