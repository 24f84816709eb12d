/*
 * Links one open world container with the player's inventory, so that a slot click on either side
 * becomes a Transfer of the whole stack to the other. The listeners on the inventory and the view
 * last from Awake to OnDestroy, while those on the container last from SetCurrentContainer to
 * Unfollow. Closing the panel and losing the container both end in OnUiClosed, which forgets the
 * container and withdraws the cursor and look votes.
 */
#include "game/items/inventory/ContainersManager.h"

#include "game/toolkit/AToggleable.h"
#include "game/toolkit/CursorLocked.h"
#include "game/toolkit/CursorVisible.h"
#include "game/items/inventory/ContainersManagerView.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/ItemsContainer.h"

namespace game {

using ItemsVolumeExtensions::IsValidAndNotEmpty;

namespace {

// Moves the whole stack of `from`'s slot into `to`; the leftover goes back into that slot.
void MoveStack(InventoryModel& from, int slotIndex, InventoryModel& to) {
    InventorySlotData* slot = from.GetSlotData(slotIndex);
    if (!slot || !IsValidAndNotEmpty(slot->ItemsVolume())) return;
    // The stack leaves its slot before the target takes it, so the slot is briefly empty even when
    // part of it returns. With 10 units and room for 6, the remaining 4 go back on the next line.
    ItemsVolumePtr leftover = to.PutItems(slot->ItemsVolume()->GetAll());
    if (leftover) slot->ItemsVolume()->Put(std::move(leftover));
}

} // namespace

void ContainersManager::Awake() {
    if (InventoryPresenter* inventory = playerInventory.Get())
        inventory->OnSlotInputEvent.AddListener(this, &ContainersManager::OnPlayerSlotInput);
    if (ContainersManagerView* view = containersManagerView.Get())
        view->OnUiClosedEvent.AddListener(this, &ContainersManager::OnUiClosed);
}

void ContainersManager::OnDestroy() {
    // Must come while _currentContainer still refers to the container, as its listeners are
    // removed through that reference.
    Unfollow();
    if (InventoryPresenter* inventory = playerInventory.Get())
        inventory->OnSlotInputEvent.RemoveListener(this, &ContainersManager::OnPlayerSlotInput);
    if (ContainersManagerView* view = containersManagerView.Get())
        view->OnUiClosedEvent.RemoveListener(this, &ContainersManager::OnUiClosed);
    WithdrawVotes();
}

void ContainersManager::Unfollow() {
    if (ItemsContainer* open = _currentContainer.Get()) {
        open->OnContainerDestroyEvent.RemoveListener(this, &ContainersManager::OnContainerDestroy);
        open->OnSlotInputEvent.RemoveListener(this, &ContainersManager::OnContainerSlotInput);
    }
    _currentContainer.Reset(nullptr);
}

void ContainersManager::SetCurrentContainer(ItemsContainer* container) {
    // Dropping the old container first keeps its clicks from reaching this manager, and keeps a
    // container that is opened twice in a row from being listened to twice.
    Unfollow();
    // The panel and the votes are untouched on this path; they end when the panel is closed.
    if (!container) return;
    _currentContainer.Reset(container);
    container->OnContainerDestroyEvent.AddListener(this, &ContainersManager::OnContainerDestroy);
    container->OnSlotInputEvent.AddListener(this, &ContainersManager::OnContainerSlotInput);
    if (InventoryView* grid = currentContainerView.Get()) grid->Bind(container);
    if (ContainersManagerView* view = containersManagerView.Get()) view->ShowUi();
    CastVotes();
}

void ContainersManager::OnContainerSlotInput(SlotInput input) {
    Transfer(input.SlotIndex, true);
}

void ContainersManager::OnPlayerSlotInput(SlotInput input) {
    Transfer(input.SlotIndex, false);
}

void ContainersManager::Transfer(int slotIndex, bool fromContainer) {
    ItemsContainer* open = _currentContainer.Get();
    InventoryPresenter* inventory = playerInventory.Get();
    // Both models are needed before a batch is begun; past this check every BeginBatch is matched
    // by the EndBatch below.
    if (!open || !inventory || !open->GetModel() || !inventory->GetModel()) return;
    InventoryModel& container = *open->GetModel();
    InventoryModel& player = *inventory->GetModel();
    // The container's judges (a disposable container) see the move once it is whole.
    open->BeginBatch();
    MoveStack(fromContainer ? container : player, slotIndex, fromContainer ? player : container);
    open->EndBatch();
}

void ContainersManager::OnContainerDestroy(ItemsContainer* container) {
    // Only the loss of the open container may close the panel.
    if (container != _currentContainer.Get()) return;
    // With a view, HideUi raises the closed event and so already runs OnUiClosed; the direct call
    // below then finds no container and no votes, and changes nothing.
    if (ContainersManagerView* view = containersManagerView.Get()) view->HideUi();
    // Without a view nothing raised the closing: forget the container here.
    OnUiClosed();
}

void ContainersManager::OnUiClosed() {
    Unfollow();
    WithdrawVotes();
}

void ContainersManager::CastVotes() {
    // Switching containers while the panel is shown comes here again, and the votes already cast
    // stand.
    if (_voting) return;
    _voting = true;
    if (CursorLocked* locked = CursorLocked::Instance()) locked->Disable(this);
    if (CursorVisible* visible = CursorVisible::Instance()) visible->Enable(this);
    if (AToggleable* look = lookSwitch.Get()) look->Disable(this);
}

void ContainersManager::WithdrawVotes() {
    if (!_voting) return;
    _voting = false;
    // Discarding this client's requests, rather than enabling the lock, leaves the requests of
    // other clients to decide the outcome.
    if (CursorLocked* locked = CursorLocked::Instance()) locked->DiscardClientRequests(this);
    if (CursorVisible* visible = CursorVisible::Instance()) visible->DiscardClientRequests(this);
    if (AToggleable* look = lookSwitch.Get()) look->DiscardClientRequests(this);
}

} // namespace game
