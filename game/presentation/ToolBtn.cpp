/*
 * Connects a UI button to its tool bar. A click runs Tap, which goes on to
 * Toolbar::HandleTapButton, and that calls back Select or Deselect to switch the frame, hold the
 * state and tell the listeners.
 */
#include "game/presentation/ToolBtn.h"

#include "game/presentation/Toolbar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace game {

void ToolBtn::Awake() {
    btn = GetComponent<engine::Button>();
    if (engine::Button* button = btn.Get()) button->onClick.AddListener(this, [this] { Tap(); });
}

void ToolBtn::Tap() {
    if (OnTap.ListenerCount() > 0) OnTap.Invoke(Data);
    // The button leaves its own state alone here, because the bar has to deselect the other
    // buttons before this one is selected.
    if (Toolbar* owner = toolbar.Get())
        owner->HandleTapButton(this);
    else
        engine::Log::Warning("Tool button '" + gameObject()->name + "' tapped without a tool bar", this);
}

void ToolBtn::Select() {
    if (engine::GameObject* f = frame.Get()) f->SetActive(true);
    // Set before the event, so a listener that asks IsSelected gets the new state.
    isSelected = true;
    OnSelect.Invoke(Data);
}

void ToolBtn::Deselect() {
    if (engine::GameObject* f = frame.Get()) f->SetActive(false);
    isSelected = false;
    OnDeselect.Invoke(Data);
}

void ToolBtn::AddItem() {
    ++amount;
    WriteAmount();
}

void ToolBtn::RemoveItem() {
    --amount;
    WriteAmount();
}

void ToolBtn::Init(Toolbar* owner) {
    toolbar = owner;
}

void ToolBtn::WriteAmount() {
    if (engine::Text* text = amountText.Get()) text->SetText(std::to_string(amount));
}

} // namespace game
