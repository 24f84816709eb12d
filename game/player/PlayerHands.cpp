#include "game/player/PlayerHands.h"

#include "game/presentation/ToolBtn.h"

namespace game {

void PlayerHands::SubsribeToToolButton(ToolBtn* toolButton) {
    if (!toolButton) return;
    toolButton->OnSelect.AddListener(this, &PlayerHands::SelectTool);
    toolButton->OnDeselect.AddListener(this, &PlayerHands::DeselectTool);
}

void PlayerHands::SelectTool(ToolData*) {}

void PlayerHands::DeselectTool(ToolData*) {}

} // namespace game
