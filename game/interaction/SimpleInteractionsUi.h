/*
 * Connects a panel and its button to a tracker. Start subscribes to both, and from then on each
 * change of the tracked object shows or hides the panel and calls the matching hook. Button
 * presses go straight to their own hook.
 */
#pragma once

#include "game/interaction/SimpleInteractionsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

// A panel for a tracker: shown while it tracks something, with a button of its own. The hooks do
// nothing here; a concrete panel fills them.
template <class T> class SimpleInteractionsUi : public engine::Behaviour {
public:
    engine::Ref<SimpleInteractionsHandler<T>> interactionsHandler;
    engine::Ref<engine::Button> interactButton;
    engine::Ref<engine::GameObject> interactionUiObject;

    void Start() override {
        if (engine::Button* button = interactButton.Get())
            button->onClick.AddListener(this, &SimpleInteractionsUi::OnInteractionButtonPressed);
        if (SimpleInteractionsHandler<T>* handler = interactionsHandler.Get())
            handler->OnCurrentObjectUpdatedEvent.AddListener(this, &SimpleInteractionsUi::UpdateUi);
        // The tracker raises its event only on a change, so this first call brings the panel in
        // line with the current state.
        UpdateUi();
    }

protected:
    virtual void UpdateUiForObjectNull(T* current) { (void)current; }
    virtual void UpdateUiForObjectNotNull(T* current) { (void)current; }
    virtual void OnInteractionButtonPressed() {}

private:
    // A missing handler counts as nothing tracked. The panel is switched before the hook runs, and
    // the hook runs even without a panel.
    void UpdateUi() {
        SimpleInteractionsHandler<T>* handler = interactionsHandler.Get();
        T* current = handler ? handler->GetCurrentInteractionObject() : nullptr;
        engine::GameObject* panel = interactionUiObject.Get();
        if (!current) {
            if (panel) panel->SetActive(false);
            UpdateUiForObjectNull(current);
        } else {
            if (panel) panel->SetActive(true);
            UpdateUiForObjectNotNull(current);
        }
    }
};

} // namespace game
