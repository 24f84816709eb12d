#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/TouchWidgets.h"

namespace game {

class InteractionInput;

// The on-screen interact button of touch play: pointer down starts the input, pointer up stops
// it. Becoming enabled and becoming disabled both stop it, so a button that is shown or hidden
// never leaves the input held. Drawn and hit only in touch mode, like the other touch widgets.
class InteractionInputButton : public engine::TouchWidget,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    engine::Ref<InteractionInput> interactionInput;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void OnEnable() override;
    // At once, not at the next UI pass as other touch widgets do: the input must not stay held.
    void OnDisable() override;
    // Touch mode switched off or the button destroyed: stops the input only if this button
    // was holding it.
    void ReleaseInput() override;

private:
    void Stop();
    int _pointer = kNoPointer;
    static constexpr int kNoPointer = -1000;
};

} // namespace game
