/*
 * Both constructors end in the two-argument one; without a kind, the one-argument form starts the
 * note with empty text.
 */
#include "game/items/NoteItemInstance.h"

#include "game/items/NoteItemConfig.h"

namespace game {

NoteItemInstance::NoteItemInstance(NoteItemConfig* config)
    : NoteItemInstance(config, config ? config->NoteContent : std::string()) {}

NoteItemInstance::NoteItemInstance(NoteItemConfig* config, std::string noteContent)
    : ItemInstance(config), NoteContent(std::move(noteContent)) {}

} // namespace game
