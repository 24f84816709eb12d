#include "content/Content.h"
#include "content/ScreensContent.h"
#include "game/presentation/UIManager.h"
#include "engine/ui/Button.h"

namespace content {

void BuildMenuScene() {
    BuildMenuScreens();
}

bool PressMenuStart() {
    game::UIManager* ui = game::UIManager::Instance();
    game::MenuPanel* menu = ui ? ui->MenuPanel.Get() : nullptr;
    if (!menu) return false;
    for (engine::Button* button : menu->gameObject()->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->name == "Start Button") {
            button->Press();
            return true;
        }
    return false;
}

} // namespace content
