#pragma once

#include "engine/core/Component.h"

namespace game {

class ToolBtn;
class ToolData;

// The player's hands: the tool-bar buttons select and deselect the hand tools through them.
// The newest instance wins and the slot is never cleared.
//
// For now the hands only bind the buttons; showing and hiding the matching hand tool comes
// with the tools themselves.
class PlayerHands : public engine::Behaviour {
public:
    static PlayerHands* Instance() { return instance_.Get(); }

    // Adds SelectTool to the button's OnSelect and DeselectTool to its OnDeselect. The tool bar
    // calls it for each button it creates during the game.
    void SubsribeToToolButton(ToolBtn* toolButton);
    // Show and hide the tool whose data is `data` (by identity); none matching is ignored.
    void SelectTool(ToolData* data);
    void DeselectTool(ToolData* data);

    void Awake() override { instance_.Reset(this); }

private:
    static inline engine::Ref<PlayerHands> instance_;
};

} // namespace game
