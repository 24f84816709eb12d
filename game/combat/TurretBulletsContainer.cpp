/*
 * Follows the box item held by a world item and keeps the text equal to its count. Binding is
 * tried at Awake and again whenever the world item is initialized, so it works whichever of the
 * two comes first. Once bound, a change of count travels from the box through its event to the
 * text, so SetBulletsLeft needs no text update of its own.
 */
#include "game/combat/TurretBulletsContainer.h"

#include "game/combat/TurretBulletsContainerInstance.h"
#include "game/items/WorldItemObject.h"
#include "engine/core/Format.h"

namespace game {

void TurretBulletsContainer::Awake() {
    if (WorldItemObject* item = worldItemObject.Get()) {
        item->OnInitializeEvent.AddListener(this, &TurretBulletsContainer::Bind);
        _listeningToItem = true;
    }
    Bind();
}

void TurretBulletsContainer::OnDestroy() {
    if (WorldItemObject* item = worldItemObject.Get(); item && _listeningToItem)
        item->OnInitializeEvent.RemoveListener(this, &TurretBulletsContainer::Bind);
    if (_turretBulletsContainerInstance) _turretBulletsContainerInstance->OnBulletsUpdatedEvent.RemoveListener(_bulletsToken);
    _turretBulletsContainerInstance.reset();
}

void TurretBulletsContainer::Bind() {
    WorldItemObject* item = worldItemObject.Get();
    auto box = item ? std::dynamic_pointer_cast<TurretBulletsContainerInstance>(item->GetStoredInstance()) : nullptr;
    // Initialization can repeat with the same box; leaving early keeps a single listener on it.
    if (!box || box == _turretBulletsContainerInstance) return;
    // The token belongs to the old box, so it is used up before the pointer is replaced.
    if (_turretBulletsContainerInstance) _turretBulletsContainerInstance->OnBulletsUpdatedEvent.RemoveListener(_bulletsToken);
    _turretBulletsContainerInstance = std::move(box);
    _bulletsToken = _turretBulletsContainerInstance->OnBulletsUpdatedEvent.AddListener(
        this, [this] { UpdateText(); });
    // The event tells only of later changes; the count the box already has is shown here.
    UpdateText();
}

void TurretBulletsContainer::UpdateText() {
    if (engine::TextMeshPro* text = bulletsLeftText.Get(); text && _turretBulletsContainerInstance)
        text->SetText(engine::Format("{0}", _turretBulletsContainerInstance->BulletsLeft()));
}

int TurretBulletsContainer::BulletsLeft() const {
    return _turretBulletsContainerInstance ? _turretBulletsContainerInstance->BulletsLeft() : 0;
}

void TurretBulletsContainer::SetBulletsLeft(int value) {
    if (_turretBulletsContainerInstance) _turretBulletsContainerInstance->SetBulletsLeft(value);
}

} // namespace game
