#pragma once

#include "game/interaction/GrabbableObject.h"
#include "game/items/ITakeable.h"

namespace game {

class ToolData;

// A hand tool lying in the world (the revolver, a bandage): taken, its tool goes onto the tool
// bar of the game panel and the object goes with the "grab_item" sound. A tool the bar will not
// take (no bar, or a second copy of a tool that does not stack) leaves the object where it lies,
// with a log line, so nothing is lost.
class ToolPickupObject : public GrabbableObject, public ITakeable {
public:
    ToolData* toolData = nullptr;

    // Both roads to taking, the grabbable's and the taker's, are this one.
    void Take() override;
};

} // namespace game
