/*
 * Turns keys, the throw button, the player's drop flag and the mouse wheel into calls on the
 * controller of the held stack. Update checks these inputs each frame, and the throw key and the
 * throw button share one handler. The wheel moves the hold to a neighbouring slot of whichever
 * listed inventory contains the held stack.
 */
#include "game/items/inventory/SelectedVolumeActionsInput.h"

#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/player/PlayerController.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace game {

void SelectedVolumeActionsInput::Start() {
    if (engine::Button* button = throwButton.Get())
        button->onClick.AddListener(this, &SelectedVolumeActionsInput::OnThrowButtonClicked);
}

void SelectedVolumeActionsInput::OnDestroy() {
    if (engine::Button* button = throwButton.Get())
        button->onClick.RemoveListener(this, &SelectedVolumeActionsInput::OnThrowButtonClicked);
}

void SelectedVolumeActionsInput::OnThrowButtonClicked() {
    if (auto* holder = selectedVolumeController.Get()) holder->ThrowOneFromSelectedVolume();
}

void SelectedVolumeActionsInput::OnDropButtonClicked() {
    if (auto* holder = selectedVolumeController.Get()) holder->DropOneFromSelectedVolume();
}

void SelectedVolumeActionsInput::OnUseButtonClicked() {
    if (auto* holder = selectedVolumeController.Get()) holder->UseSelectedVolume();
}

void SelectedVolumeActionsInput::Update() {
    const PlayerController* controller = playerController.Get();
    // At most one of these actions runs per frame, with throw before drop and drop before use.
    // Scrolling is handled separately and can follow in the same frame.
    if (engine::Input::GetKeyDown(throwKey)) OnThrowButtonClicked();
    else if (controller && controller->IsDropButtonPressed) OnDropButtonClicked();
    else if (engine::Input::GetKeyDown(useKey)) OnUseButtonClicked();

    const float scroll = engine::Input::mouseScrollDelta().y * (invertScrollDirection ? -1.0f : 1.0f);
    // Only the sign counts: a delta of 3 still moves by one slot.
    if (scroll > 0.0f) Scroll(1);
    else if (scroll < 0.0f) Scroll(-1);
}

void SelectedVolumeActionsInput::Scroll(int d) {
    SelectedVolumeController* holder = selectedVolumeController.Get();
    // Scrolling starts from the held slot, so it does nothing while no stack is held.
    if (!holder || !holder->GetCurrentVolume()) return;
    for (auto& ref : scrollInventories) {
        InventoryPresenter* inventory = ref.Get();
        InventoryModel* model = inventory ? inventory->GetModel() : nullptr;
        if (!model) continue;
        for (auto& slot : model->Slots()) {
            if (slot->ItemsVolume() != holder->GetCurrentVolume()) continue;
            int next = slot->Index() + d;
            // Wraps at both ends: with 5 slots, a step up from 4 goes to 0 and a step down from 0
            // goes to 4.
            if (next >= model->SlotsCount()) next = 0;
            else if (next < 0) next = model->SlotsCount() - 1;
            holder->SetNewVolume(model->GetSlotData(next)->ItemsVolume());
            // Going on would compare later slots with the newly held stack and could step again in
            // the same call.
            return;
        }
    }
}

} // namespace game
