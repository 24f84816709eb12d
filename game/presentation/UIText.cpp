/*
 * Looks the text component up once in Awake; UpdateText writes through that reference and does
 * nothing when it is empty.
 */
#include "game/presentation/UIText.h"

namespace game {

void UIText::Awake() {
    text = GetComponent<engine::Text>();
}

void UIText::UpdateText(std::string txt) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(txt));
}

} // namespace game
