/*
 * Puts the tool on the bar first and removes the world object only if the bar accepted it.
 */
#include "game/world/ToolPickupObject.h"

#include "game/combat/ToolData.h"
#include "game/presentation/Toolbar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void ToolPickupObject::Take() {
    // A second take in the same frame could otherwise reach AddTool again.
    if (gameObject()->IsDestroyRequested()) return; // already taken this frame
    Toolbar* bar = Toolbar::OfGamePanel();
    if (!bar || !bar->AddTool(toolData)) {
        engine::Log::Info(std::string("Could not take ") + gameObject()->name + ": " +
                              (bar ? "the tool bar has no room for it" : "there is no tool bar"),
                          this);
        return;
    }
    // Comes last, so a refused tool never gets here.
    GrabbableObject::Take();
}

} // namespace game
