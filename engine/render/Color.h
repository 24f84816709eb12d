#pragma once
// RGBA colour, floats in [0, 1] (used as linear values by the shaders). Data assets write it
// as [r, g, b, a] (or [r, g, b] with alpha 1).
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class AssetNode;

struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    // Every channel, alpha included, set to `all` (Color{1.0f} is opaque white).
    explicit constexpr Color(float all) : r(all), g(all), b(all), a(all) {}
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Converts both ways with glm vectors (x y z w = r g b a), for maths and shader uploads.
    constexpr Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator glm::vec4() const { return {r, g, b, a}; }

    constexpr glm::vec4 vec4() const { return {r, g, b, a}; }
    constexpr glm::vec3 rgb() const { return {r, g, b}; }

    // Per channel, t not clamped (as the day-night blend uses it).
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, t < 0 ? 0 : (t > 1 ? 1 : t));
    }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, const Color& x) { return x * s; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color yellow{1, 0.92f, 0.016f, 1};
} // namespace Colors

// Data-asset reading and writing (found by the asset field reader): [r, g, b, a] or [r, g, b].
bool ReadAssetValue(const AssetNode& node, Color& c);
void WriteAssetValue(const AssetNode& node, const Color& c);

} // namespace engine
