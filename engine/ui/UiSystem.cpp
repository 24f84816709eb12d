#include "engine/ui/UiSystem.h"

#include "engine/core/Find.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Overlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchWidgets.h"
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {

template <class T> void AddUnique(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (auto& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}

template <class T> void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}

template <class T> std::vector<T*> LiveById(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    for (auto& r : list)
        if (T* t = r.Get(); t && !t->IsDestroyRequested()) out.push_back(t);
    std::sort(out.begin(), out.end(), [](T* a, T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

struct State {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<TextMeshPro>> worldTexts;
    std::vector<Ref<Selectable>> selectables;
    std::vector<Ref<TouchWidget>> hiddenChecks;
    std::vector<UiSystem::GraphicItem> passGraphics;
    std::unordered_map<const GameObject*, int> settingsHolders;
    // A first look before the map: how many holder counts fall in each slot of their address.
    // A slot at zero holds none, so most objects up a world text's parents are turned away
    // without a look into the map.
    std::array<std::uint32_t, 1024> holderSlots{};
    std::uint64_t canvasesChanged = 0; // counts canvases switched on or off
    bool installed = false;
    bool inputWasCaptured = false;
};

State& S() {
    static State s;
    return s;
}

std::size_t HolderSlot(const GameObject* go) {
    auto address = reinterpret_cast<std::uintptr_t>(go);
    return ((address >> 4) ^ (address >> 14)) & 1023u;
}

void ProcessHiddenChecks() {
    auto checks = std::move(S().hiddenChecks);
    S().hiddenChecks.clear();
    for (auto& r : checks)
        if (TouchWidget* w = r.Get(); w && !w->isActiveAndEnabled()) w->ReleaseInput();
}

// Whatever takes the screen and its input (an advertisement) takes the fingers too: held touch
// buttons, the stick and the look pad let go as a lifted finger would, since the lift itself
// goes to what covers them. Pressed anew once the screen is back.
void ReleaseFingersWhenCaptured() {
    const bool captured = Overlay::InputCaptured();
    if (captured && !S().inputWasCaptured)
        for (TouchWidget* widget : FindObjectsOfType<TouchWidget>(true))
            widget->ReleaseInput();
    S().inputWasCaptured = captured;
}

class UiModule : public EngineModule {
public:
    void OnFrameBegin() override {
        ReleaseFingersWhenCaptured();
        ProcessHiddenChecks();
        UiSystem::UpdateCanvases();
        EventSystem::Process();
    }
    // Windowed, the overlay drawer runs the pass right before drawing.
    void OnFrameEnd() override {
        if (!Overlay::Available()) UiSystem::UpdateCanvases();
    }
    void OnSceneUnloaded() override {
        EventSystem::Reset();
        S().hiddenChecks.clear();
        S().passGraphics.clear();
    }
};

// What one walk gathers. Kept from pass to pass so its lists do not grow anew twice a frame.
struct PassResult {
    std::vector<UiSystem::GraphicItem> graphics;
    std::vector<LayoutGroup*> groups;
    // Each selectable met, with the verdict of the canvas groups above it.
    std::vector<std::pair<Selectable*, bool>> selectables;
    void Clear() {
        graphics.clear();
        groups.clear();
        selectables.clear();
    }
};

// What the walk carries down from the parent.
struct WalkState {
    CanvasGroupState drawn; // as the drawer and the pointer see it (groups from the root canvas down)
    // As Selectable::IsInteractable reads it: every group up the parents, stopping after an
    // object whose groups ignore their parents' groups.
    bool interactable = true;
    bool hidden = false; // under a touch widget outside touch mode
};

// One walk of a canvas tree: its graphics in drawing order with the canvas groups' effect, its
// active layout groups in hierarchy order and its selectables. One look at each component.
void Walk(GameObject* go, Canvas* root, WalkState state, bool isRoot, PassResult& out) {
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
    const auto& components = go->components();
    // Settings of the object first (its groups apply to its own graphics too), then its parts.
    bool groupsInteractable = true;
    bool groupsStop = false;
    bool anyPart = false;
    for (auto& c : components) {
        unsigned kind = c->uiKind();
        if (kind == 0) continue;
        anyPart = true;
        if ((kind & UIBehaviour::kCanvas) && !isRoot && !c->enabled())
            return; // a switched-off nested canvas
        // A touch widget outside touch mode: not drawn, not hit (its layout still runs).
        if ((kind & UIBehaviour::kTouchWidget) && !TouchWidget::touchMode()) state.hidden = true;
        if ((kind & UIBehaviour::kCanvasGroup) && c->enabled()) {
            auto* group = static_cast<CanvasGroup*>(c.get());
            float a = std::clamp(group->alpha, 0.0f, 1.0f);
            CanvasGroupState& drawn = state.drawn;
            if (group->ignoreParentGroups) {
                drawn = {a, group->interactable, group->blocksRaycasts};
            } else {
                drawn.alpha *= a;
                drawn.interactable = drawn.interactable && group->interactable;
                drawn.blocksRaycasts = drawn.blocksRaycasts && group->blocksRaycasts;
            }
            groupsInteractable = groupsInteractable && group->interactable;
            groupsStop = groupsStop || group->ignoreParentGroups;
        }
    }
    state.interactable = groupsInteractable && (groupsStop || state.interactable);
    if (anyPart)
        for (auto& c : components) {
            unsigned kind = c->uiKind();
            if (kind == 0 || !c->enabled()) continue;
            if ((kind & UIBehaviour::kGraphic) && !state.hidden)
                out.graphics.push_back(
                    {static_cast<Graphic*>(c.get()), root, state.drawn.alpha, state.drawn.blocksRaycasts});
            if (kind & UIBehaviour::kLayoutGroup) out.groups.push_back(static_cast<LayoutGroup*>(c.get()));
            if (kind & UIBehaviour::kSelectable)
                out.selectables.emplace_back(static_cast<Selectable*>(c.get()), state.interactable);
        }
    for (Transform* child : go->transform()->children())
        Walk(child->gameObject(), root, state, false, out);
}

// Every graphic, root canvas by root canvas (`roots` in drawing order); with `withGroups`, each
// canvas's layouts run right after its walk.
void WalkAll(const std::vector<Canvas*>& roots, bool withGroups, PassResult& out) {
    out.Clear();
    for (TextMeshPro* t : LiveById(S().worldTexts)) {
        if (!t->isActiveAndEnabled()) continue;
        // Most world texts hang far from any canvas or group: one look up their parents.
        CanvasGroupState st;
        if (UiSystem::UnderSettingsHolder(t->gameObject())) {
            if (t->canvas()) continue;
            st = CanvasGroupState::Of(t->gameObject());
        }
        out.graphics.push_back({t, nullptr, st.alpha, false});
    }
    std::vector<LayoutGroup*> canvasGroups;
    for (Canvas* root : roots) {
        WalkState start;
        if (GameObject* above = root->gameObject()->parentObject())
            start.interactable = CanvasGroupState::Of(above).interactable;
        std::size_t before = out.groups.size();
        Walk(root->gameObject(), root, start, true, out);
        if (withGroups && out.groups.size() > before) {
            canvasGroups.assign(out.groups.begin() + static_cast<std::ptrdiff_t>(before), out.groups.end());
            LayoutRebuilder::Rebuild(canvasGroups);
        }
    }
}

// The lists of the outermost pass, kept; a pass started from inside one (a layout callback
// forcing an update) gets lists of its own.
struct ScratchPass {
    ScratchPass() : pass(depth == 0 ? kept : own) { ++depth; }
    ~ScratchPass() { --depth; }
    ScratchPass(const ScratchPass&) = delete;
    ScratchPass& operator=(const ScratchPass&) = delete;
    PassResult own;
    PassResult& pass;
    static inline PassResult kept;
    static inline int depth = 0;
};

// Root canvases in drawing order (world-space first, then screen-space by sortingOrder).
void SortForDrawing(std::vector<Canvas*>& roots) {
    auto key = [](Canvas* c) {
        bool screen = c->renderMode != RenderMode::WorldSpace;
        return std::pair<int, int>(screen ? 1 : 0, screen ? c->sortingOrder : 0);
    };
    std::stable_sort(roots.begin(), roots.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
}

// Selectables re-tint in creation order (of two sharing a target graphic, the later one's colour
// stays). Those the walk met take its verdict on their canvas groups; the rest (under no drawn
// canvas) look up their parents.
void TintSelectables(std::vector<std::pair<Selectable*, bool>>& met) {
    auto id = [](const std::pair<Selectable*, bool>& m) { return m.first->GetInstanceID(); };
    std::sort(met.begin(), met.end(), [&](const auto& a, const auto& b) { return id(a) < id(b); });
    auto it = met.begin();
    for (Selectable* sel : LiveById(S().selectables)) {
        while (it != met.end() && id(*it) < sel->GetInstanceID()) ++it;
        if (it != met.end() && it->first == sel)
            sel->UpdateTint(it->second);
        else
            sel->UpdateTint();
    }
}

} // namespace

void UiSystem::Start() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    static UiModule module;
    FrameLoop::AddModule(&module);
    Overlay::Add([](OverlayFrame& frame) { UiRenderer::Draw(frame); }, 100);
}

void UiSystem::AddCanvas(Canvas* canvas) {
    AddUnique(S().canvases, canvas);
    ++S().canvasesChanged;
}
void UiSystem::RemoveCanvas(Canvas* canvas) {
    RemoveFrom(S().canvases, canvas);
    ++S().canvasesChanged;
}
void UiSystem::AddWorldText(TextMeshPro* text) {
    AddUnique(S().worldTexts, text);
}
void UiSystem::RemoveWorldText(TextMeshPro* text) {
    RemoveFrom(S().worldTexts, text);
}
void UiSystem::AddSelectable(Selectable* sel) {
    AddUnique(S().selectables, sel);
}
void UiSystem::RemoveSelectable(Selectable* sel) {
    RemoveFrom(S().selectables, sel);
}
void UiSystem::QueueHiddenCheck(TouchWidget* widget) {
    AddUnique(S().hiddenChecks, widget);
}
void UiSystem::AddSettingsHolder(const GameObject* go) {
    ++S().settingsHolders[go];
    ++S().holderSlots[HolderSlot(go)];
}
void UiSystem::RemoveSettingsHolder(const GameObject* go) {
    auto& holders = S().settingsHolders;
    auto it = holders.find(go);
    if (it == holders.end()) return;
    --S().holderSlots[HolderSlot(go)];
    if (--it->second <= 0) holders.erase(it);
}
bool UiSystem::UnderSettingsHolder(const GameObject* go) {
    const State& s = S();
    if (s.settingsHolders.empty()) return false;
    for (const GameObject* g = go; g; g = g->parentObject())
        if (s.holderSlots[HolderSlot(g)] != 0 && s.settingsHolders.contains(g)) return true;
    return false;
}

std::vector<Canvas*> UiSystem::Canvases() {
    auto all = LiveById(S().canvases);
    std::erase_if(all, [](Canvas* c) { return !c->isActiveAndEnabled(); });
    return all;
}

std::vector<Canvas*> UiSystem::RootCanvases() {
    auto all = Canvases();
    std::erase_if(all, [](Canvas* c) { return !c->isRootCanvas(); });
    SortForDrawing(all);
    return all;
}

std::vector<UiSystem::GraphicItem> UiSystem::CollectGraphics() {
    PassResult pass;
    WalkAll(RootCanvases(), false, pass);
    return std::move(pass.graphics);
}

const std::vector<UiSystem::GraphicItem>& UiSystem::PassGraphics() {
    return S().passGraphics;
}

void UiSystem::UpdateCanvases() {
    const std::uint64_t changes = S().canvasesChanged;
    std::vector<Canvas*> roots = Canvases();
    std::vector<Canvas*> nested;
    std::erase_if(roots, [&](Canvas* c) {
        if (c->isRootCanvas()) return false;
        nested.push_back(c);
        return true;
    });
    SortForDrawing(roots);
    for (Canvas* c : roots)
        c->UpdateScreenPlacement();
    for (Canvas* c : nested)
        c->UpdateScreenPlacement();
    // A size change above may have switched a canvas on or off.
    if (S().canvasesChanged != changes) roots = RootCanvases();
    // Layouts run inside the walk, canvas by canvas; they move and size widgets but do not
    // switch any on or off nor change a canvas group, so what the same walk gathered stays right.
    ScratchPass scratch;
    PassResult& pass = scratch.pass;
    WalkAll(roots, true, pass);
    S().passGraphics.swap(pass.graphics);
    TintSelectables(pass.selectables);
    for (const GraphicItem& item : S().passGraphics) {
        if (!(item.graphic->uiKind() & UIBehaviour::kImage)) continue;
        auto* image = static_cast<Image*>(item.graphic);
        if (image->sprite && image->sprite->ReportMissingOnce())
            Log::Warning("Sprite '" + image->sprite->name + "' is missing; images showing it draw nothing",
                         image);
    }
}

} // namespace engine
