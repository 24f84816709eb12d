/*
 * Routes toggles and direct requests through one guarded state change, which tells the listeners
 * first and then hands the new state to the connected door.
 */
#include "game/interaction/InteractiveDoor.h"

#include "game/interaction/Interactive.h"

namespace game {

void InteractiveDoor::Awake() {
    if (Interactive* i = interactive.Get()) i->OnInteractionNoData.AddListener(this, &InteractiveDoor::ToggleOpenState);
    OnAwake();
}

void InteractiveDoor::Start() {
    // With openOnStart false this does nothing unless the door was opened earlier, in which case
    // it closes it.
    SetOpen(openOnStart);
}

void InteractiveDoor::OnDestroy() {
    if (Interactive* i = interactive.Get())
        i->OnInteractionNoData.RemoveListener(this, &InteractiveDoor::ToggleOpenState);
}

void InteractiveDoor::SetOpen(bool newOpenState, bool affectConnectedDoors) {
    if (!CanChangeState() || newOpenState == _isOpen) return;
    _isOpen = newOpenState;
    OnStateUpdated(affectConnectedDoors);
}

void InteractiveDoor::OnStateUpdated(bool affectConnectedDoors) {
    OnSetOpened.Invoke(_isOpen);
    if (!affectConnectedDoors) return;
    // Passing false keeps two doors that name each other from calling back and forth.
    if (InteractiveDoor* other = connectedDoor.Get(); other && other != this) other->SetOpen(_isOpen, false);
}

} // namespace game
