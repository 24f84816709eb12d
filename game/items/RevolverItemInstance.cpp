/*
 * Copies both counts from the kind at construction, or uses 0 for each when there is no kind.
 */
#include "game/items/RevolverItemInstance.h"

#include "game/items/RevolverItemConfig.h"

namespace game {

RevolverItemInstance::RevolverItemInstance(RevolverItemConfig* config)
    : ItemInstance(config), BulletsLeft(config ? config->BulletsOnStart : 0),
      _maxBulletsLoaded(config ? config->MaxBulletsLoaded : 0) {}

} // namespace game
