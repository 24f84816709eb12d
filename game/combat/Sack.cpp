/*
 * Trades objects in the world for records in a list and back. Storing adds the record and then
 * destroys the object; withdrawing builds a new object from the newest record's prefab and drops
 * that record. Update reads the buttons, and each change of the list refreshes the amount text and
 * the withdraw button and plays a sound.
 */
#include "game/combat/Sack.h"

#include "game/interaction/GrabbableObject.h"
#include "game/interaction/InteractableObject.h"
#include "game/interaction/ObjectData.h"
#include "game/player/Player.h"
#include "game/player/PlayerInteract.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/UIElement.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace game {

namespace {

// Takes a pointer to member, so one helper serves both the store and withdraw buttons. Without a
// touch set or that button it does nothing.
void SetButton(engine::Ref<UIElement> MobileControl::*button, bool shown) {
    MobileControl* set = MobileControl::Instane();
    UIElement* element = set ? (set->*button).Get() : nullptr;
    if (!element) return;
    if (shown) element->Show();
    else element->Hide();
}

void PlayNamed(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(name);
}

// The grabbable object the player points at, through the pointed object's highlighter.
InteractableObject* PointedGrabbable() {
    PlayerInteract* pointer = PlayerInteract::Instance();
    InteractableObject* pointed = pointer ? pointer->PointedObject() : nullptr;
    return pointed && pointed->GetComponent<GrabbableObject>() ? pointed : nullptr;
}

} // namespace

void Sack::OnEnable() {
    UpdateAmountText();
    UpdateWithdrawButton();
}

void Sack::Update() {
    Player* player = Player::Instance();
    const PlayerController* controller = player ? player->PlayerController.Get() : nullptr;
    if (controller && controller->IsWithdrawButtonPressed && !items.empty()) WithdrawItem();
    // Hidden first and shown again only when something grabbable is pointed at, so the early
    // return below leaves it hidden.
    SetButton(&MobileControl::StoreBtn, false);
    if (!PointedGrabbable()) return;
    SetButton(&MobileControl::StoreBtn, true);
    // The limit is tested here; StoreItem adds a record without looking at `maxAmount`.
    if (controller && controller->IsStoreButtonPressed && !IsFull()) TryStorePointed();
}

void Sack::TryStorePointed() {
    InteractableObject* pointed = PointedGrabbable();
    ObjectData* record = pointed ? pointed->GetObjectData() : nullptr;
    // WithdrawItem rebuilds the object from its prefab, so a record without one is refused before
    // anything is destroyed.
    if (!record || record->Prefab.empty()) {
        // Nothing to bring it back from: left where it is.
        engine::Log::Info("The sack cannot carry '" + (pointed ? pointed->gameObject()->name : std::string()) +
                              "': it has no record to bring it back from",
                          this);
        return;
    }
    // The sack keeps a plain pointer and owns nothing: the record has to outlive the object
    // destroyed on the next line.
    StoreItem(record);
    engine::Object::Destroy(pointed->gameObject());
    SetButton(&MobileControl::StoreBtn, false);
}

void Sack::StoreItem(ObjectData* objectData) {
    if (!objectData) return;
    items.push_back(objectData);
    UpdateAmountText();
    UpdateWithdrawButton();
    PlayNamed("grab_item");
}

void Sack::WithdrawItem() {
    if (items.empty()) return;
    // Last in, first out: after storing A, B and C, the first withdrawal brings back C.
    ObjectData* record = items.back();
    PlayerInteract* pointer = PlayerInteract::Instance();
    // Raised 0.1 above the point looked at, so the object does not start exactly on the surface.
    // Without a pointer, the sack's own position is used.
    const glm::vec3 at = (pointer ? pointer->GetRaycastPoint() : transform()->position()) + glm::vec3(0.0f, 0.1f, 0.0f);
    if (record && !record->Prefab.empty())
        engine::Templates::Instantiate(record->Prefab.name, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    items.pop_back();
    UpdateAmountText();
    UpdateWithdrawButton();
    PlayNamed("withdraw_item");
}

void Sack::UpdateAmountText() {
    if (engine::TextMeshPro* text = amountText.Get())
        text->SetText(engine::Format("{0}/{1}", static_cast<int>(items.size()), maxAmount));
}

void Sack::UpdateWithdrawButton() {
    // Depends on the list alone, so it is refreshed on enabling and when the list changes, not
    // every frame as the store button is.
    SetButton(&MobileControl::WithdrawBtn, !items.empty());
}

} // namespace game
