#pragma once

#include "game/presentation/UIElement.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class Toolbar;
class ToolData;

// One tool-bar button, standing for one hand tool. A tap selects its tool exclusively or
// deselects it again (Toolbar::HandleTapButton); the player's hands listen to OnSelect and
// OnDeselect to show and hide the tool.
class ToolBtn : public UIElement {
public:
    // Taken from the button's own object at creation.
    engine::Ref<engine::Button> btn;
    // Shown while the button is selected.
    engine::Ref<engine::GameObject> frame;
    // The tool this button stands for, compared by identity.
    ToolData* Data = nullptr;
    engine::Ref<engine::Text> amountText;
    int amount = 1;
    engine::Ref<Toolbar> toolbar;

    // Each called with Data. Listeners must not destroy the tool bar.
    engine::Event<ToolData*> OnTap;
    engine::Event<ToolData*> OnSelect;
    engine::Event<ToolData*> OnDeselect;

    bool IsSelected() const { return isSelected; }

    // Tells OnTap, then has the tool bar switch the selection.
    virtual void Tap();
    // Both run whatever the previous state was, and always tell their listeners.
    virtual void Select();
    virtual void Deselect();

    // Count up or down by one and write the count.
    void AddItem();
    void RemoveItem();
    void Init(Toolbar* owner);

    void Awake() override;

protected:
    bool isSelected = false;

private:
    void WriteAmount();
};

} // namespace game
