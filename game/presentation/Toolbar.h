#pragma once

#include "engine/core/Component.h"
#include "engine/core/Templates.h"

#include <vector>

namespace game {

class ToolBtn;
class ToolData;

// A tool-bar button template and the tool its buttons stand for. Templates are builders here,
// so the tool is written beside the template's name rather than read from a built copy.
struct ToolBtnTemplate {
    engine::TemplateRef prefab;
    ToolData* Data = nullptr;
};

// One button per hand tool the player carries; at most one is selected.
class Toolbar : public engine::Behaviour {
public:
    // In order: the keys 1, 2 and 3 tap indices 0, 1 and 2. Spawned buttons are appended.
    std::vector<engine::Ref<ToolBtn>> Buttons;
    // One per tool that can be picked up.
    std::vector<ToolBtnTemplate> btnPrefabs;

    // Exclusive selection: hides the touch set's tool buttons; a selected button is deselected
    // and nothing stays selected; otherwise every listed button is deselected in order (the
    // tapped one too), then the tapped one is selected.
    void HandleTapButton(ToolBtn* toolBtn);
    // A stackable tool that has a button counts it up; a tool without one gets a copy of its
    // template, appended and bound to the player's hands. A second non-stackable tool of a kind
    // already on the bar is logged and not added. True when the bar took the tool (a count or a
    // new button); false for none, a refused copy, or a tool with no template here.
    bool AddTool(ToolData* tooldData);
    void ShowToolButton(int index);

    // The tool bar of the scene's game panel (UIManager), or none.
    static Toolbar* OfGamePanel();

    void Awake() override;
};

} // namespace game
