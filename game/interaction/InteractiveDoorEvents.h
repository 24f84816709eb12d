#pragma once

#include "game/interaction/InteractiveDoor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Designer lists for a door's changes: onSetOpened when it opens, onSetClosed when it closes.
// Lives as long as its door.
class InteractiveDoorEvents : public engine::Behaviour {
public:
    InteractiveDoorEvents() { SetFramePhases(0); }

    engine::Ref<InteractiveDoor> door;
    engine::Action onSetOpened;
    engine::Action onSetClosed;

    void Awake() override;

private:
    void OnSetOpened(bool isOpen);
};

} // namespace game
