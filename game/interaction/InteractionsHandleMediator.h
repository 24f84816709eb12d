#pragma once

#include "engine/core/Component.h"

namespace game {

class IInteractionHandler;
class InteractionInput;
class InteractionPossibilityProvider;
class Interactive;

// Routes the interact input to the handler of the target's style: takes a usable target when
// the input starts, hands the handler the continuation every frame while the input is held,
// stops on release, and drops early a target that must stay pointed at and no longer is.
//
// An interaction type outside the four styles raises std::out_of_range (parameter
// "interactionType") from GetHandlerForTarget. The router drops its target before letting it
// through, so the frame loop (or the input's event dispatch) logs it once instead of every
// held frame.
class InteractionsHandleMediator : public engine::Behaviour {
public:
    engine::Ref<InteractionInput> input;
    engine::Ref<InteractionPossibilityProvider> interactionPossibilityProvider;

    Interactive* GetCurrentTarget() const { return _currentTarget.Get(); }
    bool IsInteractionGoing() const { return _interactionGoing; }

    void OnEnable() override;
    void OnDisable() override;
    // Validates the target, then continues the interaction.
    void Update() override;

    // Input started.
    void StartHandling();
    // Input stopped.
    void StopHandling();

    // The single instance of the handler for the target's style; throws std::out_of_range for
    // a value outside 0 to 3.
    static IInteractionHandler* GetHandlerForTarget(const Interactive& target);

private:
    // The handler for the target. Drops the target when the scene lacks that handler (with a
    // log line) and before an out-of-range error goes on.
    IInteractionHandler* HandlerFor(Interactive& target);

    engine::Ref<Interactive> _currentTarget;
    bool _interactionGoing = false;
};

} // namespace game
