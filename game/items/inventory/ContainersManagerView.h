#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The container panel's switch: shows and hides the panel object. The close button and the
// player's death call HideUi; the containers manager listens to OnUiClosedEvent.
class ContainersManagerView : public engine::Behaviour {
public:
    // Raised by HideUi after the panel was hidden.
    engine::Event<> OnUiClosedEvent;

    engine::Ref<engine::GameObject> uiPanel;

    void ShowUi();
    void HideUi();
    bool IsShown() const;
};

} // namespace game
