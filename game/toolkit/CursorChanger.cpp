/*
 * Translates a wanted cursor state into votes on the two cursor switches, with this component as
 * the client. An absent switch is skipped and its vote is not retried.
 */
#include "game/toolkit/CursorChanger.h"

#include "game/toolkit/CursorLocked.h"
#include "game/toolkit/CursorVisible.h"

namespace game {

void CursorChanger::SetCursorVisible(bool isVisible) {
    if (CursorVisible* visible = CursorVisible::Instance()) visible->SetEnabled(isVisible, this);
}

void CursorChanger::SetIsLocked(bool isLocked) {
    if (CursorLocked* locked = CursorLocked::Instance()) locked->SetEnabled(isLocked, this);
}

void CursorChanger::SetCursor(bool isVisible, bool isLocked) {
    SetCursorVisible(isVisible);
    SetIsLocked(isLocked);
}

void CursorChanger::Start() {
    // With the default fields, hidden and locked, both calls are mere withdrawals, so no vote is
    // cast.
    if (!disableSetOnStart) SetCursor(visibleState, isLockedState);
}

void CursorChanger::OnDestroy() {
    // The switches survive scene loads, so a vote left behind would go on counting after this
    // component is gone.
    if (CursorVisible* visible = CursorVisible::Instance()) visible->DiscardClientRequests(this);
    if (CursorLocked* locked = CursorLocked::Instance()) locked->DiscardClientRequests(this);
}

} // namespace game
