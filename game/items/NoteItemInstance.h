#pragma once

#include "game/items/ItemInstance.h"

#include <string>

namespace game {

class NoteItemConfig;

// A note with its own text: the kind's, or one given when made (the bank zombie's code).
class NoteItemInstance : public ItemInstance {
public:
    explicit NoteItemInstance(NoteItemConfig* config);
    NoteItemInstance(NoteItemConfig* config, std::string noteContent);

    std::string NoteContent;
};

} // namespace game
