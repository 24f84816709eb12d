#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <string_view>

namespace engine {

class Sprite;

// A coloured picture filling its rectangle: the sprite's shape (a plain rectangle without a
// sprite), tinted by colour. A missing sprite (see Sprite) draws nothing and is logged by name
// once; the image still takes part in layout and in hit testing.
//
// Filled images show part of the shape: fillAmount (clamped to [0, 1]) of the width
// (Horizontal), of the height (Vertical) or of a turn around the centre (Radial360; Radial180
// around the bottom-edge middle, Radial90 around a corner), starting at fillOrigin and turning
// clockwise when fillClockwise is set.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() { AddUiKind(kImage); }

    // None draws a plain rectangle. Sprites live for the whole run.
    Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // By name (Sprite::Find); an empty name clears it.
    void SetSprite(std::string_view name);
    // Sizes the rectangle to the sprite's natural size.
    void SetNativeSize();

    // Layout: the sprite's natural size is the preferred size.
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
