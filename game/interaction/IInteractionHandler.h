#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace game {

class Interactive;
class ItemInstance;

// One handler per interaction style. The router calls StartHandling when the interact input
// starts on a usable target, ContinueHandling every frame while it is held, and StopHandling
// on release; the handler decides when the target's interaction runs. The held item is read
// afresh by the router for each call and may be none.
class IInteractionHandler {
public:
    virtual ~IInteractionHandler() = default;

    // Declared for listeners; no handler raises it.
    virtual engine::Event<>& GetOnHandlingFinished() = 0;

    virtual void StartHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) = 0;
    virtual void ContinueHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) = 0;
    virtual void StopHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) = 0;
};

} // namespace game
