#include "game/presentation/MobileControl.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
void ShowIf(const engine::Ref<UIElement>& e) {
    if (UIElement* el = e.Get()) el->Show();
}
void HideIf(const engine::Ref<UIElement>& e) {
    if (UIElement* el = e.Get()) el->Hide();
}
} // namespace

void MobileControl::Show() {
    gameObject()->SetActive(true);
}

void MobileControl::Hide() {
    gameObject()->SetActive(false);
}

void MobileControl::ShowPlayerControl() {
    ShowIf(SprintBtn);
    ShowIf(JumpBtn);
}

void MobileControl::HidePlayerControl() {
    HideIf(SprintBtn);
    HideIf(JumpBtn);
}

void MobileControl::HideAllToolButtons() {
    HideIf(ShovelBtn);
    HideIf(StoreBtn);
    HideIf(WithdrawBtn);
}

} // namespace game
