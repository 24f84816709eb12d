#include "Player/ObjectGrabber.h"

namespace game {

void ObjectGrabber::TryGrab() {
    // Nothing can be grabbed while the hands are switched off; what a grab takes hold of is the
    // grabbable objects' part.
    if (IsDisabled()) return;
}

void ObjectGrabber::OnStateChanged(bool isEnabledNewState) {
    AToggleableEnabled::OnStateChanged(isEnabledNewState);
    if (!isEnabledNewState) isGrabbing = false;
}

} // namespace game
