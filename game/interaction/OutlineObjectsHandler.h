#pragma once

#include "game/interaction/SimpleInteractionsHandler.h"
#include "game/presentation/IOutlineToggle.h"

namespace game {

// Outlines the object pointed at within reach that carries an outline switch, and switches the
// one just left off first.
class OutlineObjectsHandler : public SimpleInteractionsHandler<IOutlineToggle> {
protected:
    void OnCurrentInteractionObjectChanged(IOutlineToggle* previous, IOutlineToggle* next) override {
        SimpleInteractionsHandler::OnCurrentInteractionObjectChanged(previous, next);
        if (previous) previous->SetOutlineActive(false);
        if (next) next->SetOutlineActive(true);
    }
};

} // namespace game
