/*
 * Turns the mouse and the queued finger events into handler calls, once per Process. Each mouse
 * button and each finger has a record: MoveTo sets its position and delta, HandleEnterExit updates
 * the hover, Press, Drag and Release call the handlers, and EndMove keeps the position the next
 * delta is measured from. Process tests hits against the graphics gathered by the last UI pass, so
 * that pass must run first. All records sit in the one State behind S(), and switching off
 * releases them at once, or after the pass when a handler asks for it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// The object links are Refs because handlers may destroy what they point to; a null Get is treated
// as an object that is gone.
struct PointerRecord {
    PointerEventData data;
    Ref<GameObject> press, rawPress, drag, lastPress, enter;
    std::vector<Ref<GameObject>> hovered; // the entered object and its parents, leaf first
    bool pressed = false;
    bool hasPosition = false;
    glm::vec2 lastPosition{0.0f};
};

struct FingerEvent {
    enum Kind { Down, Move, Up } kind;
    int id;
    glm::vec2 position;
};

struct State {
    bool enabled = true;
    bool processing = false;     // inside Process: records must stay where they are
    bool releasePending = false; // switched off during Process: let go once it ends
    PointerRecord mouse[3];
    std::map<int, PointerRecord> fingers;
    std::vector<FingerEvent> queue;
};

State& S() {
    static State s;
    return s;
}

// Runs `fn` on every active and enabled handler of type H on `go`. True when there was one.
template <class H> bool Execute(GameObject* go, void (H::*fn)(PointerEventData&), PointerEventData& data) {
    if (!go) return false;
    // Gathered before any call, since a handler may add or destroy components and upset a walk
    // over the live list. Each is tested again before its turn, as an earlier handler may have
    // disabled it.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            (dynamic_cast<H*>(c)->*fn)(data);
        } catch (...) {
            ReportCallbackException("pointer handler");
        }
    }
    // Tells whether handlers were found at the start, even if they threw or were skipped.
    return !targets.empty();
}

template <class H> bool CanHandle(const GameObject* go) {
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The object itself or the nearest parent with a handler of type H.
template <class H> GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parentObject())
        if (CanHandle<H>(g)) return g;
    return nullptr;
}

// Only the nearest object with a handler gets the event; it does not travel further up. That
// object is returned so Press can record who took the press.
template <class H>
GameObject* ExecuteHierarchy(GameObject* go, void (H::*fn)(PointerEventData&), PointerEventData& data) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn, data);
    return target;
}

// Copies the links into the raw pointers that handlers read. Run it again after changing a link,
// or the next handler sees the previous object.
void Refresh(PointerRecord& rec) {
    rec.data.pointerPress = rec.press.Get();
    rec.data.rawPointerPress = rec.rawPress.Get();
    rec.data.pointerDrag = rec.drag.Get();
    rec.data.pointerEnter = rec.enter.Get();
}

void HandleEnterExit(PointerRecord& rec, GameObject* target) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = target; g; g = g->parentObject())
        chain.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* g) {
        return std::any_of(list.begin(), list.end(), [g](const Ref<GameObject>& r) { return r.Get() == g; });
    };
    // The old chain is copied because the record is updated before any handler runs, so exit
    // handlers already see the new pointerEnter.
    auto old = rec.hovered;
    rec.enter = target;
    rec.hovered = chain;
    Refresh(rec);
    // Only the difference between the chains is reported: moving from child B to child C of the
    // same parent A sends exit to B, then enter to C, and A hears nothing.
    for (auto& r : old)
        if (GameObject* g = r.Get(); g && !contains(chain, g))
            Execute<IPointerExitHandler>(g, &IPointerExitHandler::OnPointerExit, rec.data);
    for (auto& r : chain)
        if (GameObject* g = r.Get(); g && !contains(old, g))
            Execute<IPointerEnterHandler>(g, &IPointerEnterHandler::OnPointerEnter, rec.data);
}

void Press(PointerRecord& rec, GameObject* hit) {
    PointerEventData& d = rec.data;
    d.eligibleForClick = true;
    d.delta = {0.0f, 0.0f};
    d.dragging = false;
    d.useDragThreshold = true;
    d.used = false;
    d.pressPosition = d.position;
    rec.rawPress = hit;
    // Cleared before the down handlers run, so during OnPointerDown pointerPress and pointerDrag
    // are null and only rawPointerPress names the hit.
    rec.press = nullptr;
    rec.drag = nullptr;
    rec.pressed = true;
    Refresh(rec);

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, &IPointerDownHandler::OnPointerDown, d);
    // Without a down handler the nearest click handler takes the press, so a widget that only
    // handles clicks can still match in Release.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
    float now = Time::unscaledTime();
    // The gap is measured from the previous press, not the first: presses on one object at 1.0,
    // 1.2 and 1.4 s count 1, 2, 3, while 1.0, 1.2 and 1.6 count 1, 2, 1.
    if (pressed && rec.lastPress.Get() == pressed && now - d.clickTime < EventSystem::kDoubleClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    rec.press = pressed;
    rec.lastPress = pressed;
    // Searched from the hit separately, so the drag may belong to another object than the press,
    // such as a draggable parent around a button.
    rec.drag = GetEventHandler<IDragHandler>(hit);
    Refresh(rec);
    if (GameObject* drag = rec.drag.Get())
        Execute<IInitializePotentialDragHandler>(
            drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, d);
}

void Release(PointerRecord& rec, GameObject* hit) {
    if (!rec.pressed) return;
    PointerEventData& d = rec.data;
    Refresh(rec);
    GameObject* pressed = rec.press.Get();
    if (pressed) Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, d);
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
    // Read again, because the up handler may have destroyed the object.
    pressed = rec.press.Get();
    // A null hit finds no click handler, so ReleaseEverything sends up events without clicks. A
    // drag by the pressed object itself leaves the click eligible.
    if (pressed && pressed == clickHandler && d.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, &IPointerClickHandler::OnPointerClick, d);
    if (GameObject* drag = rec.drag.Get(); drag && d.dragging) {
        // The drop target hears before the dragged object's end event, and both still see dragging
        // set.
        ExecuteHierarchy<IDropHandler>(hit, &IDropHandler::OnDrop, d);
        Execute<IEndDragHandler>(drag, &IEndDragHandler::OnEndDrag, d);
    }
    d.eligibleForClick = false;
    d.dragging = false;
    rec.press = nullptr;
    rec.rawPress = nullptr;
    rec.drag = nullptr;
    rec.pressed = false;
    Refresh(rec);
}

void Drag(PointerRecord& rec) {
    PointerEventData& d = rec.data;
    GameObject* drag = rec.drag.Get();
    if (!rec.pressed || !drag) return;
    bool moved = d.delta != glm::vec2(0.0f);
    if (!d.dragging && moved) {
        // Travel is taken from the press, so slow movement adds up over frames. Squares are
        // compared to avoid a root: a travel of (6, 8) gives 36 + 64 = 100 and just starts the
        // drag.
        glm::vec2 travel = d.position - d.pressPosition;
        if (!d.useDragThreshold ||
            glm::dot(travel, travel) >= EventSystem::kDragThreshold * EventSystem::kDragThreshold) {
            Execute<IBeginDragHandler>(drag, &IBeginDragHandler::OnBeginDrag, d);
            d.dragging = true;
        }
    }
    if (d.dragging && moved) {
        // Dragging something other than what took the press cancels the press (no click).
        if (GameObject* pressed = rec.press.Get(); pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, d);
            d.eligibleForClick = false;
            rec.press = nullptr;
            rec.rawPress = nullptr;
            Refresh(rec);
        }
        // Looked up again, since the begin or up handler may have destroyed it. The movement that
        // starts a drag also delivers its first OnDrag.
        if ((drag = rec.drag.Get())) Execute<IDragHandler>(drag, &IDragHandler::OnDrag, d);
    }
}

void MoveTo(PointerRecord& rec, glm::vec2 position, GameObject* hit) {
    // A pointer seen for the first time has no earlier position, so its delta is zero and not a
    // jump from the origin.
    rec.data.delta = rec.hasPosition ? position - rec.lastPosition : glm::vec2(0.0f);
    rec.data.position = position;
    rec.data.pointerCurrentRaycast = hit;
}

void EndMove(PointerRecord& rec) {
    rec.lastPosition = rec.data.position;
    rec.hasPosition = true;
}

void ReleaseEverything() {
    State& s = S();
    for (auto& rec : s.mouse) {
        Release(rec, nullptr);
        HandleEnterExit(rec, nullptr);
    }
    // Moved out first, so a handler that calls Reset cannot clear the map while it is being
    // walked.
    auto fingers = std::move(s.fingers);
    s.fingers.clear();
    for (auto& [id, rec] : fingers) {
        Release(rec, nullptr);
        HandleEnterExit(rec, nullptr);
    }
    s.queue.clear();
}

void ProcessPointers();

} // namespace

bool EventSystem::enabled() {
    return S().enabled;
}

void EventSystem::SetEnabled(bool on) {
    State& s = S();
    if (s.enabled == on) return;
    s.enabled = on;
    if (on) {
        // Switching back on within the same pass cancels the pending release, so held presses are
        // kept.
        s.releasePending = false;
    } else if (s.processing) {
        // Releasing here would destroy finger records that the running pass still refers to.
        s.releasePending = true;
    } else {
        ReleaseEverything();
    }
}

namespace {
// Topmost first: the list is in drawing order.
template <class F> void ForEachHit(const std::vector<UiSystem::GraphicItem>& items, glm::vec2 p, F&& onHit) {
    // onHit returns whether to go on: TopHit stops at the first hit, RaycastAll takes them all.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!it->canvas || !it->blocksRaycasts || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (g->Raycast(p) && !onHit(g->gameObject())) return;
    }
}

GameObject* TopHit(const std::vector<UiSystem::GraphicItem>& items, glm::vec2 p) {
    GameObject* top = nullptr;
    ForEachHit(items, p, [&](GameObject* go) {
        top = go;
        return false;
    });
    return top;
}
} // namespace

std::vector<GameObject*> EventSystem::RaycastAll(glm::vec2 screenPoint) {
    std::vector<GameObject*> out;
    ForEachHit(UiSystem::CollectGraphics(), screenPoint, [&](GameObject* go) {
        out.push_back(go);
        return true;
    });
    return out;
}

GameObject* EventSystem::RaycastTop(glm::vec2 screenPoint) {
    return TopHit(UiSystem::CollectGraphics(), screenPoint);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    if (pointerId < 0) {
        if (Input::cursorLockState() == CursorLockMode::Locked) return false;
        return RaycastTop(Input::mousePosition()) != nullptr;
    }
    // A finger is known from the pass that handles its down until its up is handled; the position
    // is that of its last handled event.
    auto it = S().fingers.find(pointerId);
    return it != S().fingers.end() && RaycastTop(it->second.data.position) != nullptr;
}

void EventSystem::FingerDown(int fingerId, glm::vec2 position) {
    S().queue.push_back({FingerEvent::Down, fingerId, position});
}
void EventSystem::FingerMove(int fingerId, glm::vec2 position) {
    S().queue.push_back({FingerEvent::Move, fingerId, position});
}
void EventSystem::FingerUp(int fingerId, glm::vec2 position) {
    S().queue.push_back({FingerEvent::Up, fingerId, position});
}

void EventSystem::Process() {
    State& s = S();
    if (!s.enabled) {
        // Dropped on each pass while off, so old touches are not replayed when events are switched
        // on again.
        s.queue.clear();
        return;
    }
    s.processing = true;
    ProcessPointers();
    s.processing = false;
    if (s.releasePending) {
        s.releasePending = false;
        ReleaseEverything();
    }
}

namespace {
void ProcessPointers() {
    State& s = S();

    // Mouse. A locked cursor points nowhere (the crosshair play of desktop mode).
    bool locked = Input::cursorLockState() == CursorLockMode::Locked;
    glm::vec2 pos = locked ? glm::vec2(-1.0f, -1.0f) : Input::mousePosition();
    // The UI pass that just ran gathered the graphics; handlers that hide widgets are seen
    // through isActiveAndEnabled, ones made during this pass wait for the next frame.
    const auto& items = UiSystem::PassGraphics();
    GameObject* hit = locked ? nullptr : TopHit(items, pos);
    // The buttons share the position and hit but keep separate records, so one can drag while
    // another clicks.
    for (int b = 0; b < 3; ++b) {
        PointerRecord& rec = s.mouse[b];
        rec.data.pointerId = -1 - b;
        rec.data.button = static_cast<PointerEventData::InputButton>(b);
        MoveTo(rec, pos, hit);
    }
    // Hover first, so a press finds its widget already highlighted.
    HandleEnterExit(s.mouse[0], hit);
    for (int b = 0; b < 3; ++b) {
        PointerRecord& rec = s.mouse[b];
        rec.data.pointerEnter = s.mouse[0].enter.Get();
        // Down comes before up, so a press and release reported in the same frame can still make a
        // click.
        if (Input::GetMouseButtonDown(b)) Press(rec, hit);
        if (Input::GetMouseButtonUp(b)) Release(rec, hit);
    }
    // Press has zeroed the delta, so a button pressed this frame cannot start dragging until the
    // mouse moves in a later one.
    for (auto& rec : s.mouse) {
        Drag(rec);
        EndMove(rec);
    }

    // Fingers, event by event.
    auto events = std::move(s.queue);
    // Finger events queued by handlers during the loop below land here and wait for the next pass.
    s.queue.clear();
    for (const FingerEvent& e : events) {
        // A handler may have switched events off; the remaining ones are dropped and Process then
        // releases the held fingers.
        if (!s.enabled) break;
        bool known = s.fingers.count(e.id) > 0;
        // Tested before the lookup below, which would create a record. A finger still touching
        // after ReleaseEverything is ignored until its next down.
        if (!known && e.kind != FingerEvent::Down) continue;
        PointerRecord& rec = s.fingers[e.id];
        rec.data.pointerId = e.id;
        rec.data.button = PointerEventData::InputButton::Left;
        // Tested where the finger was at this event, so a down and a later up may hit different
        // widgets in one frame.
        GameObject* fingerHit = TopHit(items, e.position);
        MoveTo(rec, e.position, fingerHit);
        switch (e.kind) {
        case FingerEvent::Down:
            // A second down without an up first ends the old press, so its handlers get their up
            // event.
            if (rec.pressed) Release(rec, fingerHit);
            HandleEnterExit(rec, fingerHit);
            Press(rec, fingerHit);
            EndMove(rec);
            break;
        case FingerEvent::Move:
            HandleEnterExit(rec, fingerHit);
            Drag(rec);
            EndMove(rec);
            break;
        case FingerEvent::Up:
            // An up at a new position counts as a movement first, so a quick flick can still start
            // a drag and be dropped.
            if (rec.data.delta != glm::vec2(0.0f)) Drag(rec);
            Release(rec, fingerHit);
            // A lifted finger hovers over nothing, so exits are sent while the record still
            // exists.
            HandleEnterExit(rec, nullptr);
            s.fingers.erase(e.id);
            break;
        }
    }
}

} // namespace

// Unlike switching off, this sends no up, exit or end-drag events.
void EventSystem::Reset() {
    State& s = S();
    for (auto& rec : s.mouse)
        rec = PointerRecord{};
    s.fingers.clear();
    s.queue.clear();
    s.enabled = true;
}

} // namespace engine
