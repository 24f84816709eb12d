/*
 * Raises a setup's applied and de-applied events, each followed by an optional log line, and
 * matches transitions by comparing ID pointers.
 */
#include "game/presentation/ViewSetup.h"

#include "engine/core/Log.h"

namespace game {

void ViewSetup::InvokeOnApplied() {
    OnApplied.Invoke();
    if (viewSetupEditorData.debugEnabled) engine::Log::Info("On Applied " + viewSetupEditorData.name);
}

void ViewSetup::InvokeOnDeApplied() {
    OnDeApplied.Invoke();
    if (viewSetupEditorData.debugEnabled) engine::Log::Info("On DeApplied " + viewSetupEditorData.name);
}

bool ViewSetupTransition::IsSameTransition(const ViewSetupTransition& transition) const {
    // Without this test two null IDs would compare equal, and a blank entry would match a move
    // between setups that carry no ID.
    if (!transition.fromSetupID || !transition.toSetupID) return false;
    return transition.fromSetupID == fromSetupID && transition.toSetupID == toSetupID;
}

} // namespace game
