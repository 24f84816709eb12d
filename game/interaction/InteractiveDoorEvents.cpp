/*
 * Splits the door's one bool event into two lists, chosen by the new state.
 */
#include "game/interaction/InteractiveDoorEvents.h"

namespace game {

void InteractiveDoorEvents::Awake() {
    if (InteractiveDoor* d = door.Get()) d->OnSetOpened.AddListener(this, &InteractiveDoorEvents::OnSetOpened);
}

void InteractiveDoorEvents::OnSetOpened(bool isOpen) {
    (isOpen ? onSetOpened : onSetClosed).Invoke();
}

} // namespace game
