#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

class Tool;
class ToolBtn;
class ToolData;

// The player's hands: the tool-bar buttons select and deselect the hand tools through them,
// and the keys 1, 2 and 3 tap the first three buttons. The newest instance wins and the slot is
// never cleared.
//
// Tools on hand views exist only while their item is held, once per view (first and third
// person): they join the list with their view and leave with it, and one that joins while its
// tool is selected is shown at once. Selecting a tool shows every listed tool of that data, so
// both views of it follow the bar.
class PlayerHands : public engine::Behaviour {
public:
    static PlayerHands* Instance() { return instance_.Get(); }

    // In order; the editor's tools first, then those of the hand views.
    std::vector<engine::Ref<Tool>> tools;

    // Adds SelectTool to the button's OnSelect and DeselectTool to its OnDeselect. The tool bar
    // calls it for each button it creates during the game.
    void SubsribeToToolButton(ToolBtn* toolButton);
    // Show and hide the tools whose data is `data` (by identity); none matching is ignored.
    void SelectTool(ToolData* data);
    void DeselectTool(ToolData* data);
    // Show or hide the tool at a list position; one beyond the list is ignored.
    void SelectTool(int index);
    void DeselectTool(int index);

    // A hand view's tool joins (shown when its data is the selected one, hidden otherwise) or
    // leaves. Joining twice is ignored.
    void AddTool(Tool* tool);
    void RemoveTool(Tool* tool);
    // The data of the tool the bar selected last, or none.
    ToolData* SelectedToolData() const { return _selected; }

    void Awake() override { instance_.Reset(this); }
    void Start() override;
    void Update() override;

private:
    ToolData* _selected = nullptr;
    static inline engine::Ref<PlayerHands> instance_;
};

} // namespace game
