#pragma once
// The UI module's frame work and bookkeeping. Game code needs none of it; Canvas and
// EventSystem are its faces. Tests call UpdateCanvases / EventSystem::Process directly.
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Selectable;
class TextMeshPro;
class TouchWidget;

class UiSystem {
public:
    // Starts the module: it joins the frame (and, in windowed runs, adds the overlay drawer).
    // Safe to call again; the first canvas or world text starts it.
    static void Start();

    // The UI pass: root screen-space canvases follow the screen,
    // layouts run, selectables re-tint, missing sprites are reported. Runs at frame begin
    // (then the pointer pass), before drawing (windowed) or at frame end (headless), and from
    // Canvas::ForceUpdateCanvases. Hidden touch widgets are released at frame begin only.
    static void UpdateCanvases();

    // One graphic to draw (and maybe hit), in drawing order.
    struct GraphicItem {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;   // its root canvas; none for a world text
        float alpha = 1.0f;         // canvas groups above, multiplied
        bool blocksRaycasts = true; // canvas groups above allow hits
    };
    // Every graphic to draw now, back to front: world texts, world-space canvases, then
    // screen-space canvases by sortingOrder. Touch widgets are left out while touch mode is off.
    static std::vector<GraphicItem> CollectGraphics();
    // The graphics gathered by the last UpdateCanvases (the pointer pass and the drawer use
    // them; a graphic switched off since is still listed, so check isActiveAndEnabled).
    static const std::vector<GraphicItem>& PassGraphics();
    // Root canvases in drawing order (world-space first, then screen-space by sortingOrder).
    static std::vector<Canvas*> RootCanvases();

    // ---- Bookkeeping for the widgets ----
    static void AddCanvas(Canvas* canvas);
    static void RemoveCanvas(Canvas* canvas);
    static std::vector<Canvas*> Canvases();
    static void AddWorldText(TextMeshPro* text);
    static void RemoveWorldText(TextMeshPro* text);
    static void AddSelectable(Selectable* s);
    static void RemoveSelectable(Selectable* s);
    static void QueueHiddenCheck(TouchWidget* widget);
    // Objects carrying a canvas or a canvas group (counted per component, from its Awake to
    // its OnDestroy), so a widget far from any can skip the type tests up its parents.
    static void AddSettingsHolder(const GameObject* go);
    static void RemoveSettingsHolder(const GameObject* go);
    // Whether this object or one above it carries a canvas or a canvas group.
    static bool UnderSettingsHolder(const GameObject* go);
};

} // namespace engine
