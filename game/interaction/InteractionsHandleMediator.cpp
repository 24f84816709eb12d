/*
 * Carries one target from the start of the input to its end. StartHandling takes it, Update
 * rechecks and continues it, and StopHandling ends it and lets it go. All three go through
 * HandlerFor, and they share _currentTarget and _interactionGoing: an interaction continues only
 * while the target is alive and the flag is set.
 */
#include "game/interaction/InteractionsHandleMediator.h"

#include "game/interaction/HoldBeforeInteractionHandler.h"
#include "game/interaction/HoldToInteractionHandler.h"
#include "game/interaction/InteractionInput.h"
#include "game/interaction/InteractionPossibilityProvider.h"
#include "game/interaction/Interactive.h"
#include "game/interaction/MultipleClicksInteractionHandler.h"
#include "game/interaction/SingleClickInteractionHandler.h"
#include "game/items/ItemInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace game {

void InteractionsHandleMediator::OnEnable() {
    if (auto* in = input.Get()) {
        in->OnInputStartedEvent.AddListener(this, &InteractionsHandleMediator::StartHandling);
        in->OnInputStoppedEvent.AddListener(this, &InteractionsHandleMediator::StopHandling);
    }
}

void InteractionsHandleMediator::OnDisable() {
    if (auto* in = input.Get()) {
        in->OnInputStartedEvent.RemoveListener(this, &InteractionsHandleMediator::StartHandling);
        in->OnInputStoppedEvent.RemoveListener(this, &InteractionsHandleMediator::StopHandling);
    }
}

IInteractionHandler* InteractionsHandleMediator::GetHandlerForTarget(const Interactive& target) {
    // The enum can hold any stored integer, so a value such as 7 matches no case and reaches the
    // throw below.
    switch (target.GetInteractionType()) {
    case InteractionType::SingleClick:
        return SingleClickInteractionHandler::Instance();
    case InteractionType::MultipleFastClicks:
        return MultipleClicksInteractionHandler::Instance();
    case InteractionType::HoldToInteract:
        return HoldToInteractionHandler::Instance();
    case InteractionType::HoldBeforeInteract:
        return HoldBeforeInteractionHandler::Instance();
    }
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter 'interactionType', "
        "actual value " +
        std::to_string(static_cast<int>(target.GetInteractionType())) + ")");
}

// The style is read on each call, so changing the target's type during a hold sends the next call
// to the other style's handler.
IInteractionHandler* InteractionsHandleMediator::HandlerFor(Interactive& target) {
    IInteractionHandler* handler = nullptr;
    try {
        handler = GetHandlerForTarget(target);
    } catch (...) {
        _currentTarget.Reset();
        _interactionGoing = false;
        throw;
    }
    if (!handler) {
        // Dropped like a bad style, so the line is written once and not every held frame.
        engine::Log::Error("No interaction handler in the scene for the style of '" +
                               target.gameObject()->name + "'",
                           &target);
        _currentTarget.Reset();
        _interactionGoing = false;
    }
    return handler;
}

void InteractionsHandleMediator::StartHandling() {
    Interactive* pointed = nullptr;
    auto* provider = interactionPossibilityProvider.Get();
    Interactive* target = provider && provider->CanInteract(pointed) ? pointed : nullptr;
    // Also replaces the old target with none when nothing is usable, so Update cannot continue a
    // previous one.
    _currentTarget.Reset(target);
    if (!target) return;
    // Must come before HandlerFor, which clears it again when it finds no handler.
    _interactionGoing = true;
    if (IInteractionHandler* handler = HandlerFor(*target))
        handler->StartHandling(target, provider->GetInteractionItem());
}

void InteractionsHandleMediator::Update() {
    Interactive* target = _currentTarget.Get();
    auto* provider = interactionPossibilityProvider.Get();
    // Covers both no target and one destroyed during the hold; StopHandling then only clears the
    // state, and no handler is told.
    if (!target) {
        StopHandling();
    } else if (target->GetShouldAlwaysPointedToInteract()) {
        Interactive* pointed = nullptr;
        bool usable = provider && provider->CanInteract(pointed);
        // Pointing at another object ends the interaction even if that one is usable, since the
        // answer was given for it and not for the held target.
        if (!usable || pointed != target) StopHandling();
    }
    // Read again because StopHandling above may have dropped the target.
    target = _currentTarget.Get();
    if (!_interactionGoing || !target) return;
    if (IInteractionHandler* handler = HandlerFor(*target))
        handler->ContinueHandling(target, provider ? provider->GetInteractionItem() : nullptr);
}

void InteractionsHandleMediator::StopHandling() {
    _interactionGoing = false;
    Interactive* target = _currentTarget.Get();
    if (!target) {
        _currentTarget.Reset();
        return;
    }
    auto* provider = interactionPossibilityProvider.Get();
    IInteractionHandler* handler = HandlerFor(*target);
    if (handler) handler->StopHandling(target, provider ? provider->GetInteractionItem() : nullptr);
    // Let go only after the handler has run, so GetCurrentTarget still names the target during
    // that call.
    _currentTarget.Reset();
}

} // namespace game
