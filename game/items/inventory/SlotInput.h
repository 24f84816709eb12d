#pragma once

namespace game {

// How much of a clicked slot an action is meant to move. Stored as a 32-bit integer. Every
// transfer in the game moves the whole stack whatever the value.
enum class ActionModificator : int {
    All = 0,
    Half = 1,
    One = 2,
    None = 3,
};

// A click on a slot: a left click gives All, a right click None.
struct SlotInput {
    int SlotIndex = 0;
    ::game::ActionModificator ActionModificator = ::game::ActionModificator::All;

    SlotInput() = default;
    SlotInput(int slotIndex, ::game::ActionModificator actionModificator)
        : SlotIndex(slotIndex), ActionModificator(actionModificator) {}
};

} // namespace game
