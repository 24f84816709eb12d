#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class GameObject;
class Graphic;

// One pointer's state as a handler sees it. Object pointers are valid for the call only.
class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    // The mouse is -1 (left), -2 (right), -3 (middle); fingers are their finger id (0 and up).
    int pointerId = -1;
    InputButton button = InputButton::Left;
    // Screen pixels, bottom-left origin.
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Presses on the same object less than 0.3 s apart count up.
    int clickCount = 0;
    float clickTime = 0.0f;
    bool dragging = false;
    bool eligibleForClick = false;
    // Set false in OnInitializePotentialDrag to drag from the first movement.
    bool useDragThreshold = true;

    GameObject* pointerEnter = nullptr;          // object the pointer is over (hit, or its handler)
    GameObject* pointerPress = nullptr;          // object that took the press
    GameObject* rawPointerPress = nullptr;       // the graphic that was hit at the press
    GameObject* pointerDrag = nullptr;           // object receiving drag events
    GameObject* pointerCurrentRaycast = nullptr; // graphic under the pointer now

    bool used = false;
    void Use() { used = true; }
};

// Pointer handlers, implemented by components. A handler runs while its component is active
// and enabled. Events go to the topmost graphic under the pointer, or the nearest object above
// it that has a handler for that event; every handler of that kind on that object runs, in
// component order. Handlers may show, hide, create and destroy objects.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
// Up goes to the object that took the press, wherever the pointer is then.
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// A click is a press and release on the same object (its nearest click handler), unless a drag
// of another object took the press.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
// Drags start once the pointer moved 10 pixels from the press (or at the first movement
// without the threshold).
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

// Routes the mouse and the fingers to the widgets, once per frame at frame begin (after input
// is sampled, before the fixed steps and updates), so handlers run before this frame's
// Update. Hit testing: the topmost raycast target under the pointer among enabled canvases:
// screen-space canvases by sortingOrder, over world-space ones; inside a canvas the last drawn.
// Skipped: inactive objects, disabled graphics, raycastTarget off, below a canvas group that
// does not block raycasts, touch widgets while touch mode is off.
//
// The mouse reads Input (buttons left, right, middle); while the cursor is locked it points
// nowhere. Fingers come from the platform layer through the device calls below, in order, so a
// tap shorter than a frame is still a press and a release.
class EventSystem {
public:
    static constexpr float kDragThreshold = 10.0f;
    static constexpr float kDoubleClickTime = 0.3f;

    // Off: no pointer events at all (pressed objects get their up events first).
    static bool enabled();
    static void SetEnabled(bool enabled);

    // Is the mouse (or the given pointer) over a raycast target now?
    static bool IsPointerOverGameObject(int pointerId = -1);
    // Raycast targets under a screen pixel, topmost first.
    static std::vector<GameObject*> RaycastAll(glm::vec2 screenPoint);
    // The topmost raycast target's object, or none.
    static GameObject* RaycastTop(glm::vec2 screenPoint);

    // ---- Device side: fingers, in pixels with the origin at the bottom-left ----
    static void FingerDown(int fingerId, glm::vec2 position);
    static void FingerMove(int fingerId, glm::vec2 position);
    static void FingerUp(int fingerId, glm::vec2 position);

    // The pointer pass (the UI module calls it at frame begin; tests may call it directly).
    static void Process();
    // Drops every pointer state and queued finger (tests and scene teardown).
    static void Reset();
};

} // namespace engine
