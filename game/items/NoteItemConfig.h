#pragma once

#include "game/items/ItemConfig.h"

namespace game {

// A note's kind: every new note starts with NoteContent. Notes store nothing, so a restored note
// has this text again (a bank's code note loses its code).
class NoteItemConfig : public ItemConfig {
public:
    std::string NoteContent;

    std::shared_ptr<ItemInstance> CreateInstance() override;
    bool HasInstanceState() const override { return true; }

    void Fields(engine::AssetFields& f) override;
};

} // namespace game
