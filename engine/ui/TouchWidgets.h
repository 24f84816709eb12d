#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {

// Base of the on-screen controls of touch play, which write the touch-controls layer
// (engine/input/TouchControls.h) from pointer presses on their rectangle. They take fingers
// and the mouse's left button alike (with --touch on a desktop the mouse is the finger).
//
// Shown only in touch mode: while it is off, a touch widget's subtree is neither drawn nor hit,
// whatever the active flags say; turning it off releases what the widgets held.
//
// Hiding: a widget hidden and shown again within one frame keeps what it wrote (a held button
// stays held, without a release and press in between). One still hidden at the next frame's UI
// pass lets go of its pointers and releases what it wrote; a destroyed one releases at once.
class TouchWidget : public UIBehaviour {
public:
    TouchWidget() { AddUiKind(kTouchWidget); }
    static bool touchMode();
    static void SetTouchMode(bool on);

    void OnDisable() override;
    void OnDestroy() override;

    // Lets go of every pointer and writes the released state. Called for hidden widgets.
    virtual void ReleaseInput() = 0;

protected:
    RectTransform* rect();
};

// A named virtual button: held while at least one pointer that pressed it stays down.
class TouchButton : public TouchWidget, public IPointerDownHandler, public IPointerUpHandler {
public:
    // The touch-controls name, e.g. "Jump".
    std::string buttonName;

    bool isHeld() const { return !pointers_.empty(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void ReleaseInput() override;

private:
    void Write(bool wasHeld);
    std::vector<int> pointers_;
};

// A movement stick: the press point against the rectangle's centre, over `radius` (canvas
// units; 0 means half the rectangle's smaller side), clamped to the unit circle, written as
// two axis levels (kept until changed; 0 on release). The optional knob is moved to show it.
class TouchJoystick : public TouchWidget,
                      public IPointerDownHandler,
                      public IDragHandler,
                      public IPointerUpHandler,
                      public IInitializePotentialDragHandler {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 0.0f;
    Ref<RectTransform> knob;

    glm::vec2 value() const { return value_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void ReleaseInput() override;

private:
    void Follow(const PointerEventData& eventData);
    void Write(glm::vec2 v);
    int pointer_ = kNoPointer;
    glm::vec2 value_{0.0f};
    static constexpr int kNoPointer = -1000;
};

// A look area: the pointer's movement while it is pressed here, in pixels times
// Input::kMouseAxisScale times sensitivity, added as deltas to the two axes (so it reads like
// mouse movement, for that frame only).
class TouchLookPad : public TouchWidget,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IPointerUpHandler,
                     public IInitializePotentialDragHandler {
public:
    std::string xAxis = "Mouse X";
    std::string yAxis = "Mouse Y";
    float sensitivity = 1.0f;

    bool isPressed() const { return pointer_ != kNoPointer; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void ReleaseInput() override { pointer_ = kNoPointer; }

private:
    int pointer_ = kNoPointer;
    static constexpr int kNoPointer = -1000;
};

} // namespace engine
