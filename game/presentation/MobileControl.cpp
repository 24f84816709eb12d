/*
 * Shows and hides groups of touch buttons, passing each through one helper that tolerates
 * unassigned references. Show and Hide act on the whole set's object instead and do not touch the
 * single buttons.
 */
#include "game/presentation/MobileControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace game {

namespace {
// A button the scene left unassigned is skipped, with a line naming it.
void Switch(const MobileControl& set, const engine::Ref<UIElement>& e, const char* name, bool show) {
    UIElement* el = e.Get();
    if (!el) {
        engine::Log::Warning(std::string("Touch-button set has no ") + name, &set);
        return;
    }
    if (show)
        el->Show();
    else
        el->Hide();
}
} // namespace

void MobileControl::Show() {
    // SetActive is called only on a real change, so repeated calls do nothing.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void MobileControl::Hide() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void MobileControl::ShowPlayerControl() {
    Switch(*this, SprintBtn, "SprintBtn", true);
    Switch(*this, JumpBtn, "JumpBtn", true);
}

void MobileControl::HidePlayerControl() {
    Switch(*this, SprintBtn, "SprintBtn", false);
    Switch(*this, JumpBtn, "JumpBtn", false);
}

void MobileControl::HideAllToolButtons() {
    // A missing button does not end the group: with no ShovelBtn, the store and withdraw buttons
    // are still hidden.
    Switch(*this, ShovelBtn, "ShovelBtn", false);
    Switch(*this, StoreBtn, "StoreBtn", false);
    Switch(*this, WithdrawBtn, "WithdrawBtn", false);
}

} // namespace game
