#pragma once

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Base of the widgets the pointer operates (buttons, sliders). While interactable (its own flag
// and every canvas group above), it reacts to the left button and tints targetGraphic by its
// state; otherwise it shows disabledColor and ignores the pointer.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    Selectable() { AddUiKind(kSelectable); }

    // The graphic tinted by state; taken from the same object's Graphic at wake when unset.
    Ref<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Own flag, active and enabled, and every canvas group above interactable.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // Re-applies the state colour (the UI pass calls it, since canvas groups change freely).
    void UpdateTint();
    // The same with the verdict of the canvas groups above already known (the UI pass works it
    // out on its walk down the canvas).
    void UpdateTint(bool groupsInteractable);

protected:
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;

private:
    SelectionState StateWith(bool groupsInteractable) const;

    bool interactable_ = true;
};

} // namespace engine
