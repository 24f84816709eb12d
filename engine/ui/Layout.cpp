/*
 * Answers size questions from the layout elements on an object, and runs the layout pass over a
 * canvas tree. RebuildTree gathers the groups parents first; Rebuild walks that list backwards to
 * collect sizes and forwards to place children, one axis after the other. Widths are settled
 * before heights are asked for, so a height may depend on the width.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

#include <climits>
#include <functional>
#include <typeinfo>
#include <unordered_map>

namespace engine {
namespace {
// The component as the layout interface I, or none. A type test costs string comparisons up the
// class tree here, and layouts ask it of every component of every child twice a frame; whether a
// class has I as a base never changes, so the answer is kept by class and only the classes that
// have it pay for the cast.
template <class I> I* LayoutInterface(Component* c) {
    static std::unordered_map<const std::type_info*, bool> hasIt;
    // c must not be null. The key is the object's real class, not Component, so one entry serves
    // all instances of it.
    const std::type_info* type = &typeid(*c);
    auto it = hasIt.find(type);
    if (it == hasIt.end()) it = hasIt.emplace(type, dynamic_cast<I*>(c) != nullptr).first;
    return it->second ? dynamic_cast<I*>(c) : nullptr;
}

// Elements may come in any order: a higher priority replaces the value, an equal one can only
// raise it. Widths of 120 at priority 0 and 80 at priority 1 give 80.
float LayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& get,
                     float defaultValue) {
    if (!rect) return 0.0f;
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (auto& c : rect->gameObject()->components()) {
        auto* e = LayoutInterface<ILayoutElement>(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        float prop = get(*e);
        // Skipped before maxPriority is raised, so an element without an opinion does not hide one
        // below it: 120 at priority 0 and -1 at priority 1 give 120.
        if (prop < 0.0f) continue;
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
    return value;
}

// Keeps an exception in one group's step from ending the pass for the remaining groups.
template <class F> void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        ReportCallbackException("layout group");
    }
}

// An inactive object cuts off its whole subtree, while a disabled group leaves out only itself:
// the groups below it are still collected.
void CollectGroups(GameObject* go, std::vector<LayoutGroup*>& out) {
    if (!go->activeInHierarchy()) return;
    for (auto& c : go->components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->enabled()) out.push_back(g);
    for (Transform* child : go->transform()->children())
        CollectGroups(child->gameObject(), out);
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? LayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                           : LayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // Minimum and preferred can come from different elements: 50 and 30 give 50.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const GameObject* go) {
    bool any = false;
    for (auto& c : go->components())
        if (auto* ig = LayoutInterface<ILayoutIgnorer>(c.get())) {
            if (!ig->ignoreLayout()) return false;
            any = true;
        }
    return any;
}

void LayoutRebuilder::RebuildTree(GameObject* root) {
    if (!root) return;
    std::vector<LayoutGroup*> groups;
    CollectGroups(root, groups);
    Rebuild(groups);
}

void LayoutRebuilder::Rebuild(const std::vector<LayoutGroup*>& groups) {
    if (groups.empty()) return;
    // Calls may switch groups off or destroy objects (which stay readable until frame end).
    auto live = [](LayoutGroup* g) { return g->isActiveAndEnabled() && !g->IsDestroyRequested(); };
    // Reversed, a list A, B, C of nested groups runs C, B, A, so A adds up sizes its children have
    // already computed.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if (live(*it)) Guarded([&] { (*it)->CalculateLayoutInputHorizontal(); });
    // Parents go first because a group divides its own rectangle, which its parent may just have
    // resized.
    for (auto* g : groups)
        if (live(g)) Guarded([&] { g->SetLayoutHorizontal(); });
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if (live(*it)) Guarded([&] { (*it)->CalculateLayoutInputVertical(); });
    for (auto* g : groups)
        if (live(g)) Guarded([&] { g->SetLayoutVertical(); });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    GameObject* top = rect->gameObject();
    GameObject* canvasTop = nullptr;
    for (GameObject* g = top; g; g = g->parentObject()) {
        // The climb goes on past the first canvas, so with nested canvases the outermost one is
        // rebuilt.
        top = g;
        if (g->GetComponent<Canvas>()) canvasTop = g;
    }
    RebuildTree(canvasTop ? canvasTop : top);
}

} // namespace engine
