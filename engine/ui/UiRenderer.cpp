/*
 * Draws the frame's UI into ImGui draw lists: canvas graphics on the screen go to the overlay's
 * own list, world canvases and world texts to the world overlay's list. Draw walks the UI system's
 * pass in order and gives each graphic a Mapper that takes rectangle coordinates to pixels. Images
 * become convex polygons or fans, and texts are laid out as glyph quads, either on the screen or
 * in their rectangle's plane. After each world graphic, WorldDepth gives its new vertices a scene
 * depth. What was drawn or skipped is counted in g_stats along the way.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/platform/Overlay.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <imgui.h>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Counts for the frame being drawn. Draw resets them first, so between frames they describe the
// last Draw call.
UiDrawStats g_stats;

ImU32 ToU32(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                                 std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

// Rectangle space (y up) to ImGui pixels (y down), through the widget's world matrix and, on a
// world-space canvas, the camera. `ok` turns false when a point falls behind the camera.
struct Mapper {
    glm::mat4 m{1.0f};
    const Camera* cam = nullptr;
    float sx = 1, sy = 1, height = 0;
    // Never set back to true here, so one bad point condemns the whole shape. Each graphic gets
    // its own copy of the Mapper and so starts fresh.
    bool ok = true;

    ImVec2 operator()(glm::vec2 p) {
        glm::vec4 w = m * glm::vec4(p.x, p.y, 0.0f, 1.0f);
        // Without a camera the matrix already yields screen pixels; they are only scaled to the
        // overlay and flipped. With a height of 600 and sy 1, a point at y 100 lands at 500.
        if (!cam) return ImVec2(w.x * sx, height - w.y * sy);
        glm::vec3 s = cam->WorldToScreenPoint(glm::vec3(w));
        if (s.z <= cam->nearClipPlane) ok = false;
        return ImVec2(s.x * sx, height - s.y * sy);
    }
};

// A shape's outline in rectangle space, counter-clockwise (y up), convex.
std::vector<glm::vec2> ShapePolygon(Sprite::Shape shape, float cornerRadius, const Rect& r) {
    std::vector<glm::vec2> out;
    if (shape == Sprite::Shape::Ellipse) {
        constexpr int kSegments = 48;
        glm::vec2 c = r.center(), half = r.size() * 0.5f;
        for (int i = 0; i < kSegments; ++i) {
            float a = 2.0f * Mathf::PI * static_cast<float>(i) / kSegments;
            out.push_back(c + half * glm::vec2(std::cos(a), std::sin(a)));
        }
        return out;
    }
    // The radius is capped at half of each side so the corner arcs cannot overlap: 30 on a 100 x
    // 20 rectangle becomes 10, which gives fully round ends.
    float rad = shape == Sprite::Shape::RoundedRectangle
                    ? std::min({cornerRadius, r.width * 0.5f, r.height * 0.5f})
                    : 0.0f;
    if (rad <= 0.0f)
        return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    constexpr int kCornerSegments = 6;
    // Corner centres in counter-clockwise order from the bottom right, matching the arcs below,
    // which start at -90, 0, 90 and 180 degrees. ExitDistance depends on that winding for its
    // outward normals.
    const glm::vec2 centres[4] = {{r.xMax() - rad, r.yMin() + rad},
                                  {r.xMax() - rad, r.yMax() - rad},
                                  {r.xMin() + rad, r.yMax() - rad},
                                  {r.xMin() + rad, r.yMin() + rad}};
    // Each corner gives 7 points, 15 degrees apart, 28 in all. The straight sides come from
    // joining one arc's end to the next arc's start; where a side has no straight part, those two
    // points coincide.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= kCornerSegments; ++i) {
            float a =
                (-90.0f + 90.0f * static_cast<float>(k) + 90.0f * static_cast<float>(i) / kCornerSegments) *
                Mathf::Deg2Rad;
            out.push_back(centres[k] + rad * glm::vec2(std::cos(a), std::sin(a)));
        }
    return out;
}

// Keeps the part of a convex polygon with p[axis] <= bound (keepBelow) or >= bound.
std::vector<glm::vec2> ClipHalfPlane(const std::vector<glm::vec2>& poly, int axis, float bound,
                                     bool keepBelow) {
    std::vector<glm::vec2> out;
    auto inside = [&](glm::vec2 p) { return keepBelow ? p[axis] <= bound : p[axis] >= bound; };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        // The last point pairs with the first, so the closing edge is clipped too.
        glm::vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) {
            // The two ends lie on different sides of the bound, so their coordinates differ and
            // the divisor is not zero. An edge from 0 to 10 cut at 4 gives t = 0.4.
            float t = (bound - a[axis]) / (b[axis] - a[axis]);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

// How far a ray from c (inside or on the polygon) runs before it leaves the convex polygon.
float ExitDistance(const std::vector<glm::vec2>& poly, glm::vec2 c, glm::vec2 d) {
    float t = FLT_MAX;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        glm::vec2 a = poly[i], e = poly[(i + 1) % poly.size()] - a;
        float len = glm::length(e);
        // Fully rounded sides leave repeated points, and an edge without length has no normal.
        if (len < 1e-9f) continue;
        glm::vec2 n = glm::vec2(e.y, -e.x) / len; // outward for a counter-clockwise polygon
        float denom = glm::dot(d, n);
        // A ray running along an edge through the centre (a fill centred on an edge or a
        // corner) does not leave by it.
        if (denom > 1e-5f) t = std::min(t, -glm::dot(c - a, n) / denom);
    }
    // No edge faces the ray, or rounding gave a tiny negative distance: the boundary point is then
    // the centre itself.
    return t == FLT_MAX ? 0.0f : std::max(t, 0.0f);
}

// The boundary points of the part of `poly` swept from angle a0 (radians) by `sweep` around c.
std::vector<glm::vec2> RadialBoundary(const std::vector<glm::vec2>& poly, glm::vec2 c, float a0,
                                      float sweep) {
    float lo = std::min(a0, a0 + sweep), hi = std::max(a0, a0 + sweep);
    // Both ends of the sweep are always boundary points. The polygon's corners between them are
    // added so the fan follows the outline instead of cutting across its corners.
    std::vector<float> angles{a0, a0 + sweep};
    for (glm::vec2 v : poly) {
        glm::vec2 d = v - c;
        // A corner at the centre itself, as in a fill around a rectangle's corner, has no
        // direction.
        if (glm::dot(d, d) < 1e-12f) continue;
        float th = std::atan2(d.y, d.x);
        // atan2 answers within -180 to 180 degrees, but a sweep can run from -90 to -450. Trying
        // whole turns either way finds each corner wherever it falls in the range: one at 135
        // degrees also counts as -225.
        for (int k = -2; k <= 2; ++k) {
            float t = th + 2.0f * Mathf::PI * static_cast<float>(k);
            if (t > lo && t < hi) angles.push_back(t);
        }
    }
    // Sorted in the direction of the sweep, so neighbouring points form the fan's triangles in
    // turn.
    if (sweep >= 0)
        std::sort(angles.begin(), angles.end());
    else
        std::sort(angles.begin(), angles.end(), std::greater<float>());
    std::vector<glm::vec2> out;
    for (float a : angles) {
        glm::vec2 d{std::cos(a), std::sin(a)};
        out.push_back(c + d * ExitDistance(poly, c, d));
    }
    return out;
}

// Texture coordinates for a point in rectangle space. Without a sprite texture, each point gets
// the font atlas's white pixel, so the vertex colour shows unchanged. `r` must be the rectangle
// the polygon was built in, with non-zero sides when a texture is used.
struct UvMap {
    const Sprite* sp = nullptr;
    Rect r;
    ImVec2 white;
    ImVec2 operator()(glm::vec2 p) const {
        if (!sp || !sp->texture) return white;
        float u = sp->uv.x + (p.x - r.x) / r.width * sp->uv.width;
        float v = sp->uv.y + (p.y - r.y) / r.height * sp->uv.height;
        // The sprite's uv counts from the bottom and the result from the top: the lower edge of a
        // full uv rectangle gets v = 1.
        return ImVec2(u, 1.0f - v);
    }
};

// Draws a convex polygon as triangles that share its first point: 4 points give 0-1-2 and 0-2-3,
// so 4 vertices and 6 indices. Fewer than 3 points, as left by a clip that removes everything,
// draw nothing.
void EmitConvex(ImDrawList* dl, const std::vector<glm::vec2>& poly, Mapper& map, const UvMap& uv, ImU32 col) {
    int n = static_cast<int>(poly.size());
    if (n < 3) return;
    std::vector<ImVec2> pts(poly.size());
    for (int i = 0; i < n; ++i)
        pts[i] = map(poly[i]);
    // Checked after all points are mapped and before any space is reserved, so a shape partly
    // behind the camera adds nothing at all.
    if (!map.ok) return;
    // The reserved counts have to match the writes below exactly. PrimReserve may also start a new
    // vertex offset and reset the current index, so the base index is read after it.
    dl->PrimReserve((n - 2) * 3, n);
    auto base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
    for (int i = 0; i < n; ++i)
        dl->PrimWriteVtx(pts[i], uv(poly[i]), col);
    for (int i = 1; i + 1 < n; ++i) {
        dl->PrimWriteIdx(base);
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
}

// Draws triangles from a centre to each pair of neighbouring boundary points. Unlike EmitConvex it
// adds the centre as a vertex of its own, at `base`, so boundary point i sits at base + 1 + i. The
// boundary stays open: its last point is not joined to its first.
void EmitFan(ImDrawList* dl, glm::vec2 centre, const std::vector<glm::vec2>& boundary, Mapper& map,
             const UvMap& uv, ImU32 col) {
    int n = static_cast<int>(boundary.size());
    if (n < 2) return;
    std::vector<ImVec2> pts(boundary.size());
    for (int i = 0; i < n; ++i)
        pts[i] = map(boundary[i]);
    ImVec2 c = map(centre);
    if (!map.ok) return;
    dl->PrimReserve((n - 1) * 3, n + 1);
    auto base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
    dl->PrimWriteVtx(c, uv(centre), col);
    for (int i = 0; i < n; ++i)
        dl->PrimWriteVtx(pts[i], uv(boundary[i]), col);
    for (int i = 1; i < n; ++i) {
        dl->PrimWriteIdx(base);
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
}

// Centre, start angle (degrees) and sweep of a radial fill.
void RadialSetup(const Image& img, const Rect& r, glm::vec2& c, float& start, float& sweep) {
    float f = img.fillAmount();
    bool cw = img.fillClockwise;
    int o = img.fillOrigin;
    switch (img.fillMethod) {
    case Image::FillMethod::Radial90: {
        // The clockwise start for each corner, in the order bottom left, top left, top right,
        // bottom right. Going the other way starts at the quarter's other end: at the bottom left,
        // half a fill runs from 90 to 45 degrees clockwise, or from 0 to 45 otherwise.
        static const float kStartCw[4] = {90, 0, -90, 180};
        const glm::vec2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        o = std::clamp(o, 0, 3);
        c = corners[o];
        start = cw ? kStartCw[o] : kStartCw[o] - 90.0f;
        sweep = (cw ? -90.0f : 90.0f) * f;
        return;
    }
    case Image::FillMethod::Radial180: {
        // The same scheme for the middles of the bottom, left, top and right sides. From the
        // bottom a clockwise fill runs from 180 towards 0 degrees, over the half plane that holds
        // the rectangle.
        static const float kStartCw[4] = {180, 90, 0, -90};
        const glm::vec2 edges[4] = {{r.center().x, r.yMin()},
                                    {r.xMin(), r.center().y},
                                    {r.center().x, r.yMax()},
                                    {r.xMax(), r.center().y}};
        o = std::clamp(o, 0, 3);
        c = edges[o];
        start = cw ? kStartCw[o] : kStartCw[o] - 180.0f;
        sweep = (cw ? -180.0f : 180.0f) * f;
        return;
    }
    // The remaining methods turn around the centre, starting at the bottom, right, top or left;
    // DrawImage handles the horizontal and vertical ones before it gets here.
    default: {
        static const float kStart[4] = {-90, 0, 90, 180};
        c = r.center();
        start = kStart[std::clamp(o, 0, 3)];
        sweep = (cw ? -360.0f : 360.0f) * f;
        return;
    }
    }
}

// Works out colour and rectangle, draws the sprite's own shape, whole or cut by the fill, then its
// layers. The Mapper comes by value, but the shape and the layers share this copy and its `ok`.
void DrawImage(ImDrawList* dl, Image& img, float alpha, Mapper map) {
    Sprite* sp = img.sprite;
    if (sp && sp->isMissing()) {
        ++g_stats.skipped;
        return;
    }
    Color tint = img.color * img.tintColor;
    tint.a *= alpha;
    // `tint` is kept apart from `c` because the layers are coloured by the image alone, not by the
    // sprite's base colour.
    Color c = sp ? tint * sp->color() : tint;
    const bool layered = sp && !sp->layers().empty();
    Rect r = img.rectTransform()->rect();
    // A transparent base shape still goes on when there are layers to show. Rectangles without
    // area stop here, which keeps the aspect and uv divisions below away from zero.
    if ((c.a <= 0.001f && !layered) || tint.a <= 0.001f || r.width <= 0.0f || r.height <= 0.0f) {
        ++g_stats.skipped;
        return;
    }
    if (img.preserveAspect && sp && sp->size().x > 0.0f && sp->size().y > 0.0f) {
        float aspect = sp->size().x / sp->size().y;
        glm::vec2 centre = r.center();
        glm::vec2 size = r.size();
        // Shrinks the longer direction around the centre: a square sprite in a 200 x 100 rectangle
        // is drawn 100 x 100, with 50 free on each side. Fills and layers below work on this
        // fitted rectangle.
        if (size.x / size.y > aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        r = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
    }
    std::vector<glm::vec2> poly = ShapePolygon(sp ? sp->shape() : Sprite::Shape::Rectangle,
                                               sp ? sp->cornerRadius() : 0.0f, r);
    UvMap uv{sp, r, ImGui::GetFontTexUvWhitePixel()};
    ImU32 col = ToU32(c);
    bool textured = sp && sp->texture;
    if (textured) dl->PushTextureID(reinterpret_cast<ImTextureID>(sp->texture));

    bool drawn = true;
    const bool partlyFilled = img.type == Image::Type::Filled && img.fillAmount() < 1.0f;
    if (c.a <= 0.001f) {
        // Only the layers show.
    } else if (partlyFilled) {
        float f = img.fillAmount();
        if (f <= 0.0f) {
            drawn = false;
        } else if (img.fillMethod == Image::FillMethod::Horizontal) {
            bool fromRight = img.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right);
            // Filling from the right keeps what lies above the bound: at 0.25 on a rectangle from
            // 0 to 200, the bound is 150 and the part from 150 to 200 stays.
            float bound = fromRight ? r.xMax() - r.width * f : r.xMin() + r.width * f;
            EmitConvex(dl, ClipHalfPlane(poly, 0, bound, !fromRight), map, uv, col);
        } else if (img.fillMethod == Image::FillMethod::Vertical) {
            bool fromTop = img.fillOrigin == static_cast<int>(Image::OriginVertical::Top);
            float bound = fromTop ? r.yMax() - r.height * f : r.yMin() + r.height * f;
            EmitConvex(dl, ClipHalfPlane(poly, 1, bound, !fromTop), map, uv, col);
        } else {
            glm::vec2 centre;
            float start, sweep;
            RadialSetup(img, r, centre, start, sweep);
            EmitFan(dl, centre, RadialBoundary(poly, centre, start * Mathf::Deg2Rad, sweep * Mathf::Deg2Rad),
                    map, uv, col);
        }
    } else {
        EmitConvex(dl, poly, map, uv, col);
    }
    // Popped before the layers, which sample the white pixel of the font atlas and would read the
    // sprite's texture otherwise.
    if (textured) dl->PopTextureID();
    // The layers of a picture made of shapes; a fill that is not full shows only the base shape.
    if (layered && !partlyFilled) {
        const UvMap flat{nullptr, r, ImGui::GetFontTexUvWhitePixel()};
        for (const Sprite::Layer& layer : sp->layers()) {
            // A layer area of {0.5, 0, 0.5, 1} in a 200 x 100 rectangle becomes the right half,
            // 100 x 100. A corner radius of 0.1 is then 10.
            Rect area{r.x + layer.area.x * r.width, r.y + layer.area.y * r.height, layer.area.width * r.width,
                      layer.area.height * r.height};
            float radius = layer.cornerRadius * std::min(area.width, area.height);
            EmitConvex(dl, ShapePolygon(layer.shape, radius, area), map, flat, ToU32(tint * layer.color));
        }
    }
    if (drawn && map.ok)
        ++g_stats.graphics;
    else
        ++g_stats.skipped;
}

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// Lines broken at '\n' and, with wrap, at the box width; placed in the box by the anchor.
void DrawTextBox(ImDrawList* dl, ImFont* font, const std::string& s, ImVec2 min, ImVec2 max, float px,
                 TextAnchor align, bool wrap, ImU32 col) {
    float scale = px / font->FontSize;
    float boxWidth = max.x - min.x;
    struct Line {
        const char* b;
        const char* e;
    };
    std::vector<Line> lines;
    const char* p = s.data();
    const char* end = p + s.size();
    while (true) {
        const char* nl = std::find(p, end, '\n');
        const char* q = p;
        // An empty line, between two breaks or after a final one, still takes up a row.
        if (q == nl) lines.push_back({q, q});
        while (q < nl) {
            const char* brk = nl;
            if (wrap && boxWidth > 0.0f) {
                // Gives the place where the words stop fitting. Wrapping works on pixels from the
                // real font, unlike the estimate that layouts use.
                brk = font->CalcWordWrapPositionA(scale, q, nl, boxWidth);
                if (brk <= q) { // a word wider than the box: at least one character per line
                    brk = q + 1;
                    // Steps over UTF-8 continuation bytes so that a character is not split between
                    // two lines.
                    while (brk < nl && (static_cast<unsigned char>(*brk) & 0xC0) == 0x80)
                        ++brk;
                }
                if (brk > nl) brk = nl;
            }
            const char* e = brk;
            // Blanks at the break are dropped from both sides, so they neither shift centred or
            // right-aligned lines nor open the next one.
            while (e > q && IsBlank(e[-1]))
                --e;
            lines.push_back({q, e});
            q = brk;
            while (q < nl && IsBlank(*q))
                ++q;
        }
        if (nl == end) break;
        p = nl + 1;
    }
    float total = static_cast<float>(lines.size()) * px;
    // The anchor's number is read as row * 3 + column, from the top left: 4 gives row 1 and column
    // 1, the middle.
    int row = static_cast<int>(align) / 3, column = static_cast<int>(align) % 3;
    // Three lines of 20 centred in a box from 0 to 100 start at 20. With more lines than fit, the
    // start moves above the box.
    float y = row == 0 ? min.y : row == 1 ? (min.y + max.y - total) * 0.5f : max.y - total;
    for (const Line& line : lines) {
        if (line.b != line.e) {
            float w = font->CalcTextSizeA(px, FLT_MAX, 0.0f, line.b, line.e).x;
            float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - w) * 0.5f : max.x - w;
            dl->AddText(font, px, ImVec2(x, y), col, line.b, line.e);
        }
        y += px;
    }
}

// The text and, when its shadow shows, first a copy of it a sixteenth of a line down and right.
void DrawShadowedTextBox(ImDrawList* dl, ImFont* font, const Text& text, ImVec2 min, ImVec2 max, float px,
                         ImU32 col, ImU32 shadow) {
    // A shadow of 0 means none. It is drawn first so that the text covers it.
    if (shadow & IM_COL32_A_MASK) {
        ImVec2 d(px / 16.0f, px / 16.0f);
        DrawTextBox(dl, font, text.text, ImVec2(min.x + d.x, min.y + d.y), ImVec2(max.x + d.x, max.y + d.y), px,
                    text.alignment, text.wordWrap, shadow);
    }
    DrawTextBox(dl, font, text.text, min, max, px, text.alignment, text.wordWrap, col);
}

// Lays the text out in its own rectangle and maps every glyph corner through `map`, so a text
// on a world-space canvas, or a world text that does not face the camera, lies in its plane
// and turns and foreshortens with it. `line` is the line height in rectangle units. Layout runs
// at the font's baked size (ImGui rounds glyph positions to whole units), then scales down.
bool DrawTextInPlane(ImDrawList* dl, ImFont* font, const Text& text, float line, const Rect& r, Mapper& map,
                     ImU32 col, ImU32 shadow, float screenWidth, float screenHeight) {
    // With a baked size of 32 and a line of 2 units, k is 16: a rectangle 10 units wide is laid
    // out 160 wide. `line` must be above 0, which DrawText has checked.
    const float k = font->FontSize / line;
    // A scratch list that shares the drawing data of ImGui. The font's texture must be current for
    // AddText, and the huge clip rectangle keeps ImGui from dropping glyphs whose layout position
    // is nowhere near the screen.
    ImDrawList layout(dl->_Data);
    layout._ResetForNewFrame();
    layout.PushTextureID(font->ContainerAtlas->TexID);
    layout.PushClipRect(ImVec2(-1e9f, -1e9f), ImVec2(1e9f, 1e9f));
    // ImGui's y runs down, so the rectangle's top, yMax, becomes the smallest y. The sign is
    // turned back when the glyph corners are mapped.
    DrawShadowedTextBox(&layout, font, text, ImVec2(r.xMin() * k, -r.yMax() * k),
                        ImVec2(r.xMax() * k, -r.yMin() * k), font->FontSize, col, shadow);
    std::vector<ImVec2> placed(static_cast<std::size_t>(layout.VtxBuffer.Size));
    ImVec2 lo(FLT_MAX, FLT_MAX), hi(-FLT_MAX, -FLT_MAX);
    for (int i = 0; i < layout.VtxBuffer.Size; ++i) {
        ImVec2 v = layout.VtxBuffer[i].pos;
        ImVec2 p = map({v.x / k, -v.y / k});
        placed[static_cast<std::size_t>(i)] = p;
        lo = ImVec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = ImVec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    // One line height measured on the screen; under one pixel the text is not worth drawing.
    ImVec2 origin = map({0.0f, 0.0f}), up = map({0.0f, line});
    bool offScreen = hi.x < 0 || hi.y < 0 || lo.x > screenWidth || lo.y > screenHeight;
    // Decided before the target list is touched, so a false result leaves nothing in it.
    if (!map.ok || placed.empty() || offScreen || std::hypot(up.x - origin.x, up.y - origin.y) < 1.0f)
        return false;
    dl->PrimReserve(layout.IdxBuffer.Size, layout.VtxBuffer.Size);
    auto base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
    for (int i = 0; i < layout.VtxBuffer.Size; ++i) {
        const ImDrawVert& v = layout.VtxBuffer[i];
        dl->PrimWriteVtx(placed[static_cast<std::size_t>(i)], v.uv, v.col);
    }
    for (int i = 0; i < layout.IdxBuffer.Size; ++i)
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + layout.IdxBuffer[i]));
    return true;
}

// Draws a text in one of three ways: in its plane for world canvases and world texts that do not
// face the camera, as an upright block at its projected centre for those that do, and in its
// mapped rectangle for screen canvases.
void DrawText(ImDrawList* dl, const OverlayFrame& frame, Text& text, float alpha, Mapper map,
              bool worldText) {
    ImFont* font = frame.font ? frame.font : ImGui::GetFont();
    if (!font || text.text.empty()) {
        ++g_stats.skipped;
        return;
    }
    Color c = text.color * text.tintColor;
    c.a *= alpha;
    Rect r = text.rectTransform()->rect();
    if (c.a <= 0.001f || text.fontSize <= 0.0f) {
        ++g_stats.skipped;
        return;
    }
    Color shadowColor = text.shadowColor;
    // The shadow fades with the text: a shadow alpha of 0.8 under a text at 0.5 gives 0.4.
    shadowColor.a *= c.a;
    const ImU32 shadow = shadowColor.a > 0.001f ? ToU32(shadowColor) : 0;
    // The cast relies on pass items without a canvas being TextMeshPro objects, the type that
    // joins the world text list.
    if (map.cam && (!worldText || !static_cast<TextMeshPro&>(text).faceCamera)) {
        // A world text's size is in tenths of its units (see TextMeshPro); a canvas text's in units.
        const float line = worldText ? text.fontSize * 0.1f : text.fontSize;
        if (DrawTextInPlane(dl, font, text, line, r, map, ToU32(c), shadow, frame.width, frame.height)) {
            ++g_stats.graphics;
            ++g_stats.texts;
        } else {
            ++g_stats.skipped;
        }
        return;
    }
    ImVec2 min, max;
    float px;
    if (worldText) {
        // Facing the screen: the rectangle's centre projected, sized by the pixels one world
        // unit covers there.
        const Camera* cam = map.cam;
        Transform* t = text.transform();
        glm::vec3 centre = t->TransformPoint(glm::vec3(r.center(), 0.0f));
        glm::vec3 s = cam->WorldToScreenPoint(centre);
        if (s.z <= cam->nearClipPlane) {
            ++g_stats.skipped;
            return;
        }
        // A second point one world unit up in the camera's own direction gives the scale at that
        // depth, whatever way the label is turned.
        glm::vec3 s2 = cam->WorldToScreenPoint(centre + cam->transform()->up());
        float ppu = glm::length(glm::vec2(s2) - glm::vec2(s)) * map.sy;
        glm::vec3 lossy = glm::abs(t->lossyScale());
        ImVec2 mid(s.x * map.sx, map.height - s.y * map.sy);
        float hw = r.width * lossy.x * ppu * 0.5f, hh = r.height * lossy.y * ppu * 0.5f;
        min = ImVec2(mid.x - hw, mid.y - hh);
        max = ImVec2(mid.x + hw, mid.y + hh);
        // Size 10 at scale 1, where a world unit covers 50 pixels, gives lines of 50 pixels. Only
        // the vertical scale counts, so a stretched label keeps the font's proportions.
        px = text.fontSize * 0.1f * lossy.y * ppu;
    } else {
        ImVec2 corners[4] = {map({r.xMin(), r.yMin()}), map({r.xMin(), r.yMax()}), map({r.xMax(), r.yMax()}),
                             map({r.xMax(), r.yMin()})};
        ImVec2 origin = map({0.0f, 0.0f}), up = map({0.0f, 1.0f});
        if (!map.ok) {
            ++g_stats.skipped;
            return;
        }
        // The box around all four corners is needed because the y flip swaps top and bottom, and a
        // turned rectangle has no single lowest corner. The text itself stays upright.
        min = max = corners[0];
        for (auto& p : corners) {
            min = ImVec2(std::min(min.x, p.x), std::min(min.y, p.y));
            max = ImVec2(std::max(max.x, p.x), std::max(max.y, p.y));
        }
        // The mapped length of one unit up is the canvas scale: 2 pixels a unit makes size 36 into
        // 72 pixels.
        px = text.fontSize * std::hypot(up.x - origin.x, up.y - origin.y);
    }
    bool offScreen = max.x < 0 || max.y < 0 || min.x > frame.width || min.y > frame.height;
    if (px < 1.0f || offScreen) {
        ++g_stats.skipped;
        return;
    }
    DrawShadowedTextBox(dl, font, text, min, max, px, ToU32(c), shadow);
    ++g_stats.graphics;
    ++g_stats.texts;
}

// The plane a world graphic's pixels lie in: a text facing the camera stands square to the view
// at its rectangle's centre; anything else lies in its own rectangle's plane.
struct Plane {
    glm::vec3 point;
    // Its sign does not matter: Fill divides one dot product with it by another.
    glm::vec3 normal;
};

Plane PlaneOf(Graphic& graphic, const Camera& cam, bool worldText) {
    Transform* t = graphic.transform();
    glm::vec3 centre = t->TransformPoint(glm::vec3(graphic.rectTransform()->rect().center(), 0.0f));
    // Has to agree with DrawText's choice: a label drawn facing the screen would get depths of a
    // tilted plane otherwise.
    if (worldText && static_cast<TextMeshPro&>(graphic).faceCamera) return {centre, cam.transform()->forward()};
    return {centre, t->forward()};
}

// The scene depth of the world overlay's pixels: each vertex's ray from the camera meets its
// graphic's plane, and that point's depth under the scene's own projection is the vertex's.
// Exact for flat graphics, since depth varies linearly across a plane on the screen.
class WorldDepth {
public:
    WorldDepth(const Camera& cam, float sx, float sy, float height)
        : cam_(cam), viewProj_(SceneProjection(cam) * cam.worldToCameraMatrix()), sx_(sx), sy_(sy),
          height_(height) {}

    // Covers the vertices from firstVertex to the end of the list, so it has to run after each
    // graphic, before one with another plane adds its own. If nothing was added, it changes
    // nothing.
    void Fill(WorldOverlay& world, int firstVertex, const Plane& plane) const {
        const ImDrawList* dl = world.drawList;
        // Keeps one depth per vertex, in the same order as the vertex buffer.
        world.depth.resize(static_cast<std::size_t>(dl->VtxBuffer.Size), 1.0f);
        const float anchor = DepthOf(plane.point);
        for (int i = firstVertex; i < dl->VtxBuffer.Size; ++i) {
            ImVec2 p = dl->VtxBuffer[i].pos;
            // Undoes the Mapper's scale and flip to get back to camera screen pixels: with a
            // height of 600 and sy 0.5, an overlay y of 100 is 1000.
            Ray ray = cam_.ScreenPointToRay({p.x / sx_, (height_ - p.y) / sy_, 0.0f});
            float along = glm::dot(plane.normal, ray.direction);
            float d = anchor; // seen edge-on: the plane has no one point under the pixel
            if (std::fabs(along) > 1e-4f) {
                float t = glm::dot(plane.normal, plane.point - ray.origin) / along;
                // A crossing behind the ray's start is no use, so the depth of the graphic's
                // centre stays.
                if (t > 0.0f) d = DepthOf(ray.GetPoint(t));
            }
            world.depth[static_cast<std::size_t>(i)] = d;
        }
    }

private:
    float DepthOf(const glm::vec3& p) const {
        glm::vec4 c = viewProj_ * glm::vec4(p, 1.0f);
        // Points at or behind the camera have no usable quotient and take the lowest depth, -1.
        return c.w > 1e-6f ? std::clamp(c.z / c.w, -1.0f, 1.0f) : -1.0f;
    }

    const Camera& cam_;
    glm::mat4 viewProj_;
    float sx_, sy_, height_;
};

} // namespace

const UiDrawStats& UiRenderer::lastFrame() {
    return g_stats;
}

void UiRenderer::Draw(OverlayFrame& frame) {
    g_stats = {};
    // Runs even when there is no draw list, so canvases are updated on frames that draw nothing.
    UiSystem::UpdateCanvases();
    ImDrawList* dl = frame.drawList;
    if (!dl) return;
    Mapper base;
    // Overlay units per screen pixel: an 800 wide overlay over a 1600 wide screen gives 0.5.
    base.sx = frame.width / static_cast<float>(Screen::width());
    base.sy = frame.height / static_cast<float>(Screen::height());
    base.height = frame.height;
    const Camera* cam = Camera::main();
    WorldOverlay* world = frame.world && frame.world->drawList ? frame.world : nullptr;
    std::optional<WorldDepth> depth;
    // Set only with both a camera and a world list, so the test of `depth` in the loop also covers
    // the uses of `cam` and `world` after it.
    if (cam && world) depth.emplace(*cam, base.sx, base.sy, base.height);
    for (const UiSystem::GraphicItem& item : UiSystem::PassGraphics()) {
        if (!item.graphic->isActiveAndEnabled()) continue;
        bool worldText = item.canvas == nullptr;
        bool worldCanvas = item.canvas && item.canvas->renderMode == RenderMode::WorldSpace;
        bool inWorld = worldText || worldCanvas;
        if (inWorld && !depth) {
            ++g_stats.skipped;
            continue;
        }
        // A fresh copy for each graphic, so one that falls behind the camera does not stop the
        // next.
        Mapper map = base;
        map.m = item.graphic->transform()->localToWorldMatrix();
        map.cam = inWorld ? cam : nullptr;
        ImDrawList* target = inWorld ? world->drawList : dl;
        // Read before drawing; it marks where this graphic's vertices begin for Fill.
        const int firstVertex = target->VtxBuffer.Size;
        unsigned kind = item.graphic->uiKind();
        if (kind & UIBehaviour::kImage)
            DrawImage(target, *static_cast<Image*>(item.graphic), item.alpha, map);
        else if (kind & UIBehaviour::kText)
            DrawText(target, frame, *static_cast<Text*>(item.graphic), item.alpha, map, worldText);
        if (inWorld) depth->Fill(*world, firstVertex, PlaneOf(*item.graphic, *cam, worldText));
    }
}

} // namespace engine
