/*
 * Keys and bar buttons share one route: a key press is passed to the bar as a tap, and a button's
 * select and deselect events arrive here with the tool's data, which shows or hides the matching
 * tools in the list. The remembered selection links this to AddTool, which uses it to put a
 * late-joining tool in the right state.
 */
#include "game/player/PlayerHands.h"

#include "game/combat/Tool.h"
#include "game/presentation/ToolBtn.h"
#include "game/presentation/Toolbar.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace game {

void PlayerHands::Start() {
    if (Toolbar* bar = Toolbar::OfGamePanel())
        for (const engine::Ref<ToolBtn>& button : bar->Buttons) SubsribeToToolButton(button.Get());
}

void PlayerHands::Update() {
    // If several of these keys go down in the same frame, the lowest number wins.
    int index = -1;
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) index = 0;
    else if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) index = 1;
    else if (engine::Input::GetKeyDown(engine::KeyCode::Alpha3)) index = 2;
    if (index < 0) return;
    Toolbar* bar = Toolbar::OfGamePanel();
    // With two buttons on the bar, key 3 gives index 2 and is dropped here.
    if (!bar || index >= static_cast<int>(bar->Buttons.size())) return;
    if (ToolBtn* button = bar->Buttons[static_cast<std::size_t>(index)].Get()) bar->HandleTapButton(button);
}

void PlayerHands::SubsribeToToolButton(ToolBtn* toolButton) {
    if (!toolButton) return;
    // The cast picks the overload that takes data, since SelectTool also has an index form.
    toolButton->OnSelect.AddListener(this, static_cast<void (PlayerHands::*)(ToolData*)>(&PlayerHands::SelectTool));
    toolButton->OnDeselect.AddListener(this,
                                       static_cast<void (PlayerHands::*)(ToolData*)>(&PlayerHands::DeselectTool));
}

void PlayerHands::SelectTool(ToolData* data) {
    if (!data) return;
    // Stored before any tool is shown, so a tool that joins during the walk below already matches
    // in AddTool.
    _selected = data;
    // A tool may leave the list while shown (its view rebuilt): walk the list as it was.
    const std::vector<engine::Ref<Tool>> listed = tools;
    for (const engine::Ref<Tool>& t : listed)
        if (Tool* tool = t.Get(); tool && tool->Data == data) tool->Show();
}

void PlayerHands::DeselectTool(ToolData* data) {
    if (!data) return;
    // If the deselect of A arrives after B was selected, B stays remembered and only A's tools are
    // hidden.
    if (_selected == data) _selected = nullptr;
    const std::vector<engine::Ref<Tool>> listed = tools;
    for (const engine::Ref<Tool>& t : listed)
        if (Tool* tool = t.Get(); tool && tool->Data == data) tool->Hide();
}

void PlayerHands::SelectTool(int index) {
    if (index < 0 || index >= static_cast<int>(tools.size())) return;
    // The index form leaves _selected unchanged, so tools joining later still follow the last
    // selection made by data.
    if (Tool* tool = tools[static_cast<std::size_t>(index)].Get()) tool->Show();
}

void PlayerHands::DeselectTool(int index) {
    if (index < 0 || index >= static_cast<int>(tools.size())) return;
    if (Tool* tool = tools[static_cast<std::size_t>(index)].Get()) tool->Hide();
}

void PlayerHands::AddTool(Tool* tool) {
    if (!tool) return;
    for (const engine::Ref<Tool>& t : tools)
        if (t.Get() == tool) return;
    tools.emplace_back(tool);
    // Without the first test, a tool with no data would equal an empty selection and be shown.
    if (tool->Data && tool->Data == _selected) tool->Show();
    else tool->Hide();
}

void PlayerHands::RemoveTool(Tool* tool) {
    // Entries whose tool no longer exists go in the same pass; later tools move down, which
    // changes their index.
    std::erase_if(tools, [tool](const engine::Ref<Tool>& t) { return !t.Get() || t.Get() == tool; });
}

} // namespace game
