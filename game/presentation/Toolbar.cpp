/*
 * Switches the selection among its buttons and adds buttons for new tools. A tap comes in through
 * HandleTapButton, which deselects the listed buttons before it selects the tapped one. AddTool
 * counts up a button that already stands for the tool, or makes one from a template and links it
 * to the bar and the player's hands.
 */
#include "game/presentation/Toolbar.h"

#include "game/combat/ToolData.h"
#include "game/player/PlayerHands.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/GamePanel.h"
#include "game/presentation/ToolBtn.h"
#include "game/presentation/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

Toolbar* Toolbar::OfGamePanel() {
    UIManager* ui = UIManager::Instance();
    GamePanel* panel = ui ? ui->GamePanel.Get() : nullptr;
    return panel ? panel->Toolbar.Get() : nullptr;
}

void Toolbar::Awake() {
    // Buttons listed from the start get their owner here, and AddTool sets it for later ones; Tap
    // needs it to reach the bar.
    for (const engine::Ref<ToolBtn>& button : Buttons)
        if (ToolBtn* b = button.Get()) b->toolbar = this;
}

void Toolbar::HandleTapButton(ToolBtn* toolBtn) {
    if (!toolBtn) return;
    if (MobileControl* buttons = MobileControl::Instane())
        buttons->HideAllToolButtons();
    else
        engine::Log::Warning("Tool bar tapped with no touch-button set in the scene", this);

    // A second tap on the selected button ends here and leaves no tool selected. This must be
    // tested before the loop below, which clears the state.
    if (toolBtn->IsSelected()) {
        toolBtn->Deselect();
        return;
    }
    // A listener may add buttons; walk the list as it was.
    const std::vector<engine::Ref<ToolBtn>> listed = Buttons;
    // Deselect runs on buttons that were not selected too, so a listed button that is tapped
    // raises OnDeselect and then OnSelect. In the other order it would end up deselected.
    for (const engine::Ref<ToolBtn>& button : listed)
        if (ToolBtn* b = button.Get()) b->Deselect();
    toolBtn->Select();
}

bool Toolbar::AddTool(ToolData* tooldData) {
    if (!tooldData) return false;
    for (const engine::Ref<ToolBtn>& button : Buttons) {
        ToolBtn* b = button.Get();
        if (!b || b->Data != tooldData) continue;
        if (tooldData->IsStackable) {
            b->AddItem();
            return true;
        }
        engine::Log::Info("Tool '" + tooldData->ToolID + "' already has a button and does not stack", this);
        return false;
    }
    for (const ToolBtnTemplate& candidate : btnPrefabs) {
        engine::Log::Info(candidate.prefab.name);
        if (candidate.Data != tooldData) continue;
        ToolBtn* copy = engine::Templates::Instantiate<ToolBtn>(candidate.prefab.name, transform());
        // Nothing has been listed yet, so a failed copy leaves Buttons as it was.
        if (!copy) return false;
        Buttons.emplace_back(copy);
        copy->toolbar = this;
        // The hands show and hide tools on a button's selection events, so a button made during
        // play has to be handed to them.
        if (PlayerHands* hands = PlayerHands::Instance()) hands->SubsribeToToolButton(copy);
        engine::Log::Info("Spawn btn");
        return true;
    }
    return false;
}

void Toolbar::ShowToolButton(int index) {
    if (index < 0 || index >= static_cast<int>(Buttons.size())) return;
    if (ToolBtn* b = Buttons[static_cast<std::size_t>(index)].Get()) b->Show();
}

} // namespace game
