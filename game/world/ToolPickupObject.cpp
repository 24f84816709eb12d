#include "game/world/ToolPickupObject.h"

#include "game/combat/ToolData.h"
#include "game/presentation/GamePanel.h"
#include "game/presentation/Toolbar.h"
#include "game/presentation/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

namespace {
Toolbar* GameToolbar() {
    UIManager* ui = UIManager::Instance();
    GamePanel* panel = ui ? ui->GamePanel.Get() : nullptr;
    return panel ? panel->Toolbar.Get() : nullptr;
}
} // namespace

void ToolPickupObject::Take() {
    if (gameObject()->IsDestroyRequested()) return; // already taken this frame
    Toolbar* bar = GameToolbar();
    if (!bar || !bar->AddTool(toolData)) {
        engine::Log::Info(std::string("Could not take ") + gameObject()->name + ": " +
                              (bar ? "the tool bar has no room for it" : "there is no tool bar"),
                          this);
        return;
    }
    GrabbableObject::Take();
}

} // namespace game
