/*
 * Casts this component's votes on the two shared cursor switches, visibility and lock, with itself
 * as the client. Start casts the configured pair unless disableSetOnStart is set, and OnDestroy
 * withdraws them.
 */
#include "Dravik/DevTools/Cursor/CursorChanger.h"

#include "Dravik/DevTools/Cursor/CursorLocked.h"
#include "Dravik/DevTools/Cursor/CursorVisible.h"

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
    if (!disableSetOnStart) SetCursor(visibleState, isLockedState);
}

// Without this, the votes of a destroyed changer would stay on switches that outlive it.
void CursorChanger::OnDestroy() {
    if (CursorVisible* visible = CursorVisible::Instance()) visible->DiscardClientRequests(this);
    if (CursorLocked* locked = CursorLocked::Instance()) locked->DiscardClientRequests(this);
}

} // namespace game
