#pragma once

#include "game/items/ItemInstance.h"

namespace game {

class RevolverItemConfig;

// The revolver item: the rounds loaded now, fired and reloaded by the revolver tool.
class RevolverItemInstance : public ItemInstance {
public:
    explicit RevolverItemInstance(RevolverItemConfig* config);

    int BulletsLeft = 0;
    int MaxBulletsLoaded() const { return _maxBulletsLoaded; }

private:
    int _maxBulletsLoaded = 0;
};

} // namespace game
