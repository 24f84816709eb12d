/*
 * Shows the block, sets its text and schedules the hiding after the given delay.
 */
#include "game/presentation/MessageBlock.h"

namespace game {

void MessageBlock::ShowMessage(std::string msgText, float delay) {
    Show();
    if (engine::Text* text = messageText.Get()) text->SetText(std::move(msgText));
    HideWithDelay(delay);
}

} // namespace game
