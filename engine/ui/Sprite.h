#pragma once

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/Color.h"
#include "engine/ui/UiTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture that images show, found by name. The game has no picture files: content code
// registers sprites as shapes with a base colour (and, where the platform layer made one, a
// texture). A name that was looked up but never registered is a missing sprite: an image
// showing it draws nothing and the UI pass logs the name once. Data assets name sprites by
// their name (a text field of type Sprite*); none is JSON null.
//
// Sprites live for the whole run and are compared by identity; Find always gives the same
// object for a name, so an asset may name a sprite that content registers later.
class Sprite : public Object {
public:
    enum class Shape { Rectangle = 0, RoundedRectangle = 1, Ellipse = 2 };

    // A shape drawn over the sprite's own, for pictures made of a few shapes (item icons).
    // `area` is a part of the image's rectangle in fractions of it (bottom-left origin) and
    // `cornerRadius` a fraction of the area's shorter side; its colour is not the sprite's,
    // only the image's colour and alpha tint it. Layers draw in order, over the base shape.
    struct Layer {
        Shape shape = Shape::Rectangle;
        Color color{1.0f};
        Rect area{0.0f, 0.0f, 1.0f, 1.0f};
        float cornerRadius = 0.0f;
    };

    // The sprite of that name, registered or not (never none, except for an empty name).
    static Sprite* Find(std::string_view name);
    // Registers (or redefines) a sprite. `size` is its natural size in canvas units, used by
    // layouts and SetNativeSize.
    static Sprite* Register(std::string_view name, Shape shape = Shape::Rectangle,
                            Color color = Colors::white, glm::vec2 size = {100.0f, 100.0f},
                            float cornerRadius = 0.0f);
    // Forgets every registration (tests). Sprites already handed out stay valid and read as
    // missing.
    static void ClearRegistrations();
    // Sets the shapes drawn over a registered sprite (none: just its own shape). A base colour
    // with no alpha leaves only the layers.
    void SetLayers(std::vector<Layer> layers) { layers_ = std::move(layers); }
    const std::vector<Layer>& layers() const { return layers_; }

    bool isMissing() const { return !registered_; }
    Shape shape() const { return shape_; }
    Color color() const { return color_; }
    glm::vec2 size() const { return size_; }
    float cornerRadius() const { return cornerRadius_; }
    // Texture drawn over the shape (tinted by colour), 0 for a flat shape; uv is the part of
    // the texture, bottom-left origin.
    std::uintptr_t texture = 0;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};

    // The UI pass reports a missing sprite once; true once that happened.
    bool ReportMissingOnce();

private:
    bool registered_ = false;
    bool reported_ = false;
    Shape shape_ = Shape::Rectangle;
    Color color_{1.0f};
    glm::vec2 size_{100.0f, 100.0f};
    float cornerRadius_ = 0.0f;
    std::vector<Layer> layers_;
};

// Data-asset fields of type Sprite*: the sprite's name, or null.
bool ReadAssetValue(const AssetNode& node, Sprite*& sprite);
void WriteAssetValue(const AssetNode& node, Sprite* const& sprite);

} // namespace engine
