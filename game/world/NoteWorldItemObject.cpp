/*
 * Copies a stored note's content onto a text component, on Awake and again when the item raises
 * its initialize event. The listener lasts until OnDestroy.
 */
#include "game/world/NoteWorldItemObject.h"

#include "game/items/NoteItemInstance.h"
#include "engine/ui/Text.h"

namespace game {

void NoteWorldItemObject::Awake() {
    if (WorldItemObject* item = worldItemObject.Get())
        item->OnInitializeEvent.AddListener(this, &NoteWorldItemObject::UpdateText);
    // Covers an item initialized before this Awake, whose event has already passed.
    UpdateText();
}

void NoteWorldItemObject::OnDestroy() {
    if (WorldItemObject* item = worldItemObject.Get())
        item->OnInitializeEvent.RemoveListener(this, &NoteWorldItemObject::UpdateText);
}

void NoteWorldItemObject::UpdateText() {
    WorldItemObject* item = worldItemObject.Get();
    engine::TextMeshPro* text = noteText.Get();
    if (!item || !text) return;
    // An item of another kind fails the cast and leaves the text unchanged.
    if (auto* note = dynamic_cast<NoteItemInstance*>(item->GetStoredInstance().get())) text->text = note->NoteContent;
}

std::string NoteWorldItemObject::NoteText() const {
    const engine::TextMeshPro* text = noteText.Get();
    return text ? text->text : std::string();
}

} // namespace game
