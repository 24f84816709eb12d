/*
 * Moves the player, camera and cursor from one view setup to the next and remembers the way back.
 * A new setup first notifies the one being left, then is applied, then goes on top of the history;
 * going back notifies the top, removes it and applies what lies below. Both ways end in
 * ApplySetup, which overwrites this controller's votes on the shared switches. Entries whose owner
 * is gone count as absent throughout.
 */
#include "game/presentation/ViewSetupController.h"

#include "game/player/PlayerController.h"
#include "game/player/PlayerRotationController.h"
#include "game/player/PlayerVisualsRotator.h"
#include "game/toolkit/AToggleable.h"
#include "game/toolkit/CursorLocked.h"
#include "game/toolkit/CursorVisible.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

namespace {

// A missing switch is skipped, so an unassigned reference does not stop the rest of a setup from
// being applied.
void Vote(AToggleable* toggle, bool enable, const engine::Object* client) {
    if (!toggle) return;
    if (enable) toggle->Enable(client);
    else toggle->Disable(client);
}

} // namespace

void ViewSetupController::Start() {
    ResetSetup();
}

void ViewSetupController::OnDestroy() {
    // These switches outlive the scene, so the votes cast in this controller's name are withdrawn
    // with it.
    if (CursorVisible* visible = CursorVisible::Instance()) visible->DiscardClientRequests(this);
    if (CursorLocked* locked = CursorLocked::Instance()) locked->DiscardClientRequests(this);
}

ViewSetup* ViewSetupController::CurrentSetup() const {
    // Searched from the newest entry down, since an owner can disappear at any depth between two
    // calls that drop dead entries.
    for (auto it = _setupHistory.rbegin(); it != _setupHistory.rend(); ++it)
        if (it->Alive()) return it->setup;
    return nullptr;
}

int ViewSetupController::HistoryCount() const {
    return static_cast<int>(std::count_if(_setupHistory.begin(), _setupHistory.end(),
                                          [](const Entry& e) { return e.Alive(); }));
}

void ViewSetupController::DropDeadEntries() {
    std::erase_if(_setupHistory, [](const Entry& e) { return !e.Alive(); });
}

void ViewSetupController::ApplyNewSetup(ViewSetup& viewSetup, engine::Object* owner) {
    DropDeadEntries();
    const ViewSetup* current = CurrentSetup();
    // This must come before the push below: the setup being left is found as the top of the
    // history.
    OnDeApplyCurrentSetup(ViewSetupTransition(current ? current->GetSetupID() : nullptr, viewSetup.GetSetupID()));
    ApplySetup(viewSetup);
    Entry entry;
    entry.setup = &viewSetup;
    // With no owner, or this controller as owner, there is no separate lifetime to watch, so the
    // entry stays alive as long as the history holds it. Other owners are held by reference and
    // checked on each look.
    entry.ownedByController = owner == nullptr || owner == this;
    if (!entry.ownedByController) entry.owner.Reset(owner);
    _setupHistory.push_back(std::move(entry));
}

void ViewSetupController::GoToPreviousSetup() {
    DropDeadEntries();
    // Passing no transition bypasses the quiet list, so a setup left by going back is told even if
    // the same pair is listed.
    OnDeApplyCurrentSetup(std::nullopt);
    if (!_setupHistory.empty()) _setupHistory.pop_back();
    DropDeadEntries();
    // From default, A, B this removes B and applies A, leaving default, A. From default alone the
    // history ends up empty: the default setup is applied again but not pushed, so CurrentSetup
    // then returns none.
    if (ViewSetup* below = CurrentSetup()) ApplySetup(*below);
    else ApplySetup(defaultSetup);
}

void ViewSetupController::TryExitCurrentSetup() {
    if (ViewSetup* current = CurrentSetup(); current && current->GetCanExitManually()) GoToPreviousSetup();
}

void ViewSetupController::ResetSetup() {
    // Clearing first means no setup is found to leave, so no de-applied event is raised, and the
    // default becomes the only entry.
    ResetSetupHistory();
    ApplyNewSetup(defaultSetup);
}

void ViewSetupController::ResetSetupHistory() {
    _setupHistory.clear();
}

void ViewSetupController::OnDeApplyCurrentSetup(const std::optional<ViewSetupTransition>& transition) {
    ViewSetup* current = CurrentSetup();
    if (!current) return;
    if (transition)
        for (const ViewSetupTransition& listed : doNotCallOnDeApplyTransitions)
            if (listed.IsSameTransition(*transition)) return;
    current->InvokeOnDeApplied();
}

// Changes the scene only and leaves the history alone; the callers keep the two in step.
void ViewSetupController::ApplySetup(ViewSetup& viewSetup) {
    PlayerController* player = playerController.Get();
    if (player) Vote(player->MovementToggle(), viewSetup.GetAllowPlayerMovement(), this);
    Vote(interactionSwitch.Get(), !viewSetup.GetDisableInteractions(), this);
    Vote(grabbingToggle.Get(), !viewSetup.GetDisableInteractions(), this);
    if (player) {
        player->SetKinematic(viewSetup.GetFreezePlayerInPosition());
        if (viewSetup.GetChangePlayerPosition())
            if (engine::Transform* target = viewSetup.GetTargetPlayerPosition()) player->SetPosition(target->position());
    }
    if (PlayerVisualsRotator* rotator = visualsRotator.Get()) {
        Vote(rotator, !viewSetup.GetFreezePlayerModelRotation(), this);
        if (viewSetup.GetFreezePlayerModelRotation())
            if (engine::Transform* look = viewSetup.GetModelLookDirection()) {
                glm::vec3 facing = look->forward();
                // Only the heading is kept, so the model does not tilt. The length is not
                // restored: a forward of (0, -0.6, 0.8) is passed on as (0, 0, 0.8).
                facing.y = 0.0f;
                rotator->SetTargetDirection(facing);
            }
    }
    if (PlayerRotationController* camera = cameraController.Get()) camera->ApplyViewSetupData(viewSetup);
    // The cursor's switches are app-lifetime: a scene without them only skips these votes.
    Vote(CursorVisible::Instance(), viewSetup.GetCursorVisible(), this);
    Vote(CursorLocked::Instance(), viewSetup.GetCursorLocked(), this);
    // Raised last, so listeners find the votes, player and camera already set. Under ApplyNewSetup
    // the history entry is not pushed yet, so CurrentSetup still gives the earlier setup here.
    viewSetup.InvokeOnApplied();
}

} // namespace game
