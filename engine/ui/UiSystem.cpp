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
    bool installed = false;
    bool inputWasCaptured = false;
};

State& S() {
    static State s;
    return s;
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

struct PassResult {
    std::vector<UiSystem::GraphicItem> graphics;
    std::vector<LayoutGroup*> groups;
};

// One walk of a canvas tree: its graphics in drawing order with the canvas groups' effect, and
// its active layout groups in hierarchy order. One type test per component.
void Walk(GameObject* go, Canvas* root, CanvasGroupState state, bool isRoot, bool hidden, PassResult& out) {
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
    UIBehaviour* parts[8];
    std::vector<UIBehaviour*> more; // objects with many widget parts are rare
    int count = 0;
    // Settings of the object first (its groups apply to its own graphics too), then its parts.
    for (auto& c : go->components()) {
        auto* ui = dynamic_cast<UIBehaviour*>(c.get());
        if (!ui || ui->uiKind() == 0) continue;
        unsigned kind = ui->uiKind();
        if ((kind & UIBehaviour::kCanvas) && !isRoot && !ui->enabled())
            return; // a switched-off nested canvas
        // A touch widget outside touch mode: not drawn, not hit (its layout still runs).
        if ((kind & UIBehaviour::kTouchWidget) && !TouchWidget::touchMode()) hidden = true;
        if ((kind & UIBehaviour::kCanvasGroup) && ui->enabled()) {
            auto* group = static_cast<CanvasGroup*>(ui);
            float a = std::clamp(group->alpha, 0.0f, 1.0f);
            if (group->ignoreParentGroups) {
                state = {a, group->interactable, group->blocksRaycasts};
            } else {
                state.alpha *= a;
                state.interactable = state.interactable && group->interactable;
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            }
        }
        if (count < 8)
            parts[count++] = ui;
        else
            more.push_back(ui);
    }
    for (int i = 0; i < count + static_cast<int>(more.size()); ++i) {
        UIBehaviour* ui = i < count ? parts[i] : more[static_cast<std::size_t>(i - count)];
        if (!ui->enabled()) continue;
        if ((ui->uiKind() & UIBehaviour::kGraphic) && !hidden)
            out.graphics.push_back({static_cast<Graphic*>(ui), root, state.alpha, state.blocksRaycasts});
        if (ui->uiKind() & UIBehaviour::kLayoutGroup) out.groups.push_back(static_cast<LayoutGroup*>(ui));
    }
    for (Transform* child : go->transform()->children())
        Walk(child->gameObject(), root, state, false, hidden, out);
}

PassResult WalkAll(bool withGroups) {
    PassResult out;
    for (TextMeshPro* t : LiveById(S().worldTexts)) {
        if (!t->isActiveAndEnabled() || t->canvas()) continue;
        CanvasGroupState st = CanvasGroupState::Of(t->gameObject());
        out.graphics.push_back({t, nullptr, st.alpha, false});
    }
    for (Canvas* root : UiSystem::RootCanvases()) {
        std::size_t before = out.groups.size();
        Walk(root->gameObject(), root, CanvasGroupState{}, true, false, out);
        if (withGroups && out.groups.size() > before)
            LayoutRebuilder::Rebuild(
                std::vector<LayoutGroup*>(out.groups.begin() + before, out.groups.end()));
    }
    return out;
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
}
void UiSystem::RemoveCanvas(Canvas* canvas) {
    RemoveFrom(S().canvases, canvas);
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
}
void UiSystem::RemoveSettingsHolder(const GameObject* go) {
    auto& holders = S().settingsHolders;
    auto it = holders.find(go);
    if (it != holders.end() && --it->second <= 0) holders.erase(it);
}
bool UiSystem::UnderSettingsHolder(const GameObject* go) {
    const auto& holders = S().settingsHolders;
    if (holders.empty()) return false;
    for (const GameObject* g = go; g; g = g->parentObject())
        if (holders.contains(g)) return true;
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
    auto key = [](Canvas* c) {
        bool screen = c->renderMode != RenderMode::WorldSpace;
        return std::pair<int, int>(screen ? 1 : 0, screen ? c->sortingOrder : 0);
    };
    std::stable_sort(all.begin(), all.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
    return all;
}

std::vector<UiSystem::GraphicItem> UiSystem::CollectGraphics() {
    return WalkAll(false).graphics;
}

const std::vector<UiSystem::GraphicItem>& UiSystem::PassGraphics() {
    return S().passGraphics;
}

void UiSystem::UpdateCanvases() {
    auto roots = RootCanvases();
    for (Canvas* c : roots)
        c->UpdateScreenPlacement();
    for (Canvas* c : Canvases())
        if (!c->isRootCanvas()) c->UpdateScreenPlacement();
    // Layouts run inside the walk, canvas by canvas; they move and size widgets but do not
    // switch any on or off, so the graphics gathered by the same walk stay right.
    S().passGraphics = WalkAll(true).graphics;
    for (Selectable* sel : LiveById(S().selectables))
        sel->UpdateTint();
    for (const GraphicItem& item : S().passGraphics) {
        if (!(item.graphic->uiKind() & UIBehaviour::kImage)) continue;
        auto* image = static_cast<Image*>(item.graphic);
        if (image->sprite && image->sprite->ReportMissingOnce())
            Log::Warning("Sprite '" + image->sprite->name + "' is missing; images showing it draw nothing",
                         image);
    }
}

} // namespace engine
