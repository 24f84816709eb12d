#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <vector>

namespace engine {

class Renderer;

// Marker: a renderer on this object is left out of any outline. Renderers on its children
// are not affected.
class ExcludeFromOutline : public Component {};

// A highlight drawn around an object's renderers while the component is enabled: the
// renderers' shapes again, grown by `outlineWidth` pixels and drawn behind them in one colour.
// The renderers are gathered when the component wakes (this object and its children,
// inactive ones included), except those whose own object carries ExcludeFromOutline;
// call Refresh after adding or removing renderers.
class Outline : public Component {
public:
    Outline();
    ~Outline() override;

    Color outlineColor{1.0f, 0.85f, 0.2f, 1.0f};
    float outlineWidth = 3.0f; // pixels

    void Awake() override;
    void Refresh();

    // Renderers gathered (destroyed ones read as none).
    std::vector<Renderer*> renderers() const;

    static const std::vector<Outline*>& All();

private:
    std::vector<Ref<Renderer>> renderers_;
};

} // namespace engine
