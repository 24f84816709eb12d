#pragma once

#include "engine/core/Component.h"
#include "engine/render/Outline.h"

namespace game {

class Interactive;

// Outlines an Interactive while it is hovered as usable: pointed at within reach and usable now.
// An object pointed at that may not be used stays plain. It owns its outline; no tracker may
// switch the same one.
class InteractiveOutline : public engine::Behaviour {
public:
    InteractiveOutline() { SetFramePhases(0); }

    // Both default to the matching components of this object when left empty.
    engine::Ref<Interactive> interactive;
    engine::Ref<engine::Outline> outline;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnHoverUpdated();
};

} // namespace game
