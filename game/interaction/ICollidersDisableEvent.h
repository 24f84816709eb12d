#pragma once

#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace game {

// Told by an item whose colliders are switched off without leaving a volume (taken into a hand,
// packed away): no exit contact follows, so whoever counts it inside listens here instead. The
// object event names the item's own scene object. Listeners add and remove themselves on the
// lists given here; a listener bound to an object is skipped once that object is gone.
class ICollidersDisableEvent {
public:
    virtual ~ICollidersDisableEvent() = default;

    virtual engine::Event<>& OnCollidersDisableEvent() = 0;
    virtual engine::Event<engine::GameObject*>& OnCollidersDisableObjectEvent() = 0;
};

} // namespace game
