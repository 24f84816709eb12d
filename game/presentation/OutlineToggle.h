#pragma once

#include "game/presentation/IOutlineToggle.h"
#include "engine/core/Component.h"
#include "engine/render/Outline.h"

namespace game {

// The outline switch on a pointed object: forwards to the object's outline highlight, which
// lives in the platform layer and so cannot carry the game's interface itself. Put it on the
// object the view ray hits (the one with the collider), beside or above the outline.
//
// One outline, one owner: an outline switched through this adapter must not also be named by an
// InteractiveOutline or an InteractableObject, or two highlighters would fight over it.
class OutlineToggle : public engine::Behaviour, public IOutlineToggle {
public:
    OutlineToggle() { SetFramePhases(0); }

    engine::Ref<engine::Outline> outline;

    // Nothing when the outline no longer exists.
    void SetOutlineActive(bool active) override;
};

} // namespace game
