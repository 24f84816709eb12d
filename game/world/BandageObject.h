#pragma once

#include "game/world/IToolPickup.h"
#include "game/world/ToolPickupObject.h"

namespace game {

// A bandage lying in the world: taken, it counts up the bandage button of the tool bar.
class BandageObject : public ToolPickupObject, public IToolPickup {
public:
    ToolData* GetToolData() const override { return toolData; }
};

} // namespace game
