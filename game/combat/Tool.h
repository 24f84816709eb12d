#pragma once

#include "engine/core/Component.h"

namespace game {

class ToolData;

// Declared for tools used through an interface; no class implements it.
class ITool {
public:
    virtual ~ITool() = default;
    virtual void Use() = 0;
};

// A hand tool, named by its ToolData. The player's hands show it while the tool-bar button of
// its data is selected. Tools on a hand view (made when their item is held) are authored
// hidden and join the hands with their view (Item3DView).
class Tool : public engine::Behaviour {
public:
    // Compared by identity.
    ToolData* Data = nullptr;

    // Activate and deactivate the tool's own object.
    virtual void Show();
    virtual void Hide();
    virtual void Use() {}

protected:
    // The touch set's use button ("Shovel"), which a tap on the tool bar hides: the revolver and
    // the shovel show it again while they are in hand, so touch play can fire and swing.
    static void SetTouchUseButton(bool shown);
};

} // namespace game
