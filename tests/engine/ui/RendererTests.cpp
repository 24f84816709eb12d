/*
 * Draws the UI into ImGui draw lists and checks the geometry: covered area, bounds, vertex count,
 * colour and depth. The base fixture holds an ImGui context for the length of a test, and its Draw
 * helper runs one ImGui frame around the UI renderer and returns totals. The world fixture adds a
 * camera and a second draw list, which takes world-space widgets along with a depth per vertex.
 * ImGui counts y from the top while the UI and camera count it from the bottom, hence the 1080 - y
 * conversions.
 */
#include "tests/engine/ui/UiFixture.h"
#include "engine/platform/Overlay.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

#include <cfloat>
#include <cmath>
#include <imgui.h>

using namespace engine;
using testing_support::UiFixture;

namespace {

// Draws the UI into a real ImGui draw list (no window) and measures what came out.
class RendererTest : public UiFixture {
protected:
    Canvas* canvas = nullptr;
    ImGuiContext* context = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // As the window does: no imgui.ini. Tests run in parallel in one folder, and one reading
        // the file while another writes it would read a torn file.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1920, 1080);
        io.DeltaTime = 1.0f / 60.0f;
        io.Fonts->AddFontDefault();
        unsigned char* pixels;
        int w, h;
        // The pixels are not used. Fetching them builds the font atlas, which has to exist before
        // ImGui::NewFrame.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        canvas = MakeCanvas();
    }
    void TearDown() override {
        ImGui::DestroyContext(context);
        UiFixture::TearDown();
    }

    struct Drawn {
        float area = 0;
        // Starts inside out, so the first vertex sets both corners. With nothing drawn it stays
        // that way, and min and max mean nothing.
        ImVec2 min{FLT_MAX, FLT_MAX}, max{-FLT_MAX, -FLT_MAX};
        int vertices = 0;
    };

    // With `world`, world-space widgets go there (as in a window) instead of being skipped.
    Drawn Draw(WorldOverlay* world = nullptr) {
        ImGui::NewFrame();
        ImDrawList* dl = ImGui::GetBackgroundDrawList();
        OverlayFrame frame{1920, 1080, dl, ImGui::GetFont(), ImGui::GetFontSize(), world};
        if (world) {
            // ImGui does not manage this list, so without a reset the previous Draw's vertices
            // would stay in it. The reset also clears the texture and clip stacks, so both pushes
            // have to come after it. Depths are cleared too, to stay paired with the vertices.
            world->drawList->_ResetForNewFrame();
            world->drawList->PushTextureID(ImGui::GetIO().Fonts->TexID);
            world->drawList->PushClipRectFullScreen();
            world->depth.clear();
        }
        UiRenderer::Draw(frame);
        Drawn d;
        d.vertices = dl->VtxBuffer.Size;
        for (int i = 0; i + 2 < dl->IdxBuffer.Size; i += 3) {
            ImVec2 a = dl->VtxBuffer[dl->IdxBuffer[i]].pos, b = dl->VtxBuffer[dl->IdxBuffer[i + 1]].pos,
                   c = dl->VtxBuffer[dl->IdxBuffer[i + 2]].pos;
            // Half the absolute cross product of two sides, so winding does not matter.
            // Overlapping triangles count twice: two stacked 100 x 100 images add up to 20000.
            d.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        for (auto& v : dl->VtxBuffer) {
            d.min = ImVec2(std::min(d.min.x, v.pos.x), std::min(d.min.y, v.pos.y));
            d.max = ImVec2(std::max(d.max.x, v.pos.x), std::max(d.max.y, v.pos.y));
        }
        ImGui::EndFrame();
        return d;
    }
};

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    Sprite::Shape shape;
    float area; // of a 100 x 100 image
    float tolerance;
};

TEST_F(RendererTest, FilledImagesCoverTheirShareOfTheShape) {
    using M = Image::FillMethod;
    using S = Sprite::Shape;
    // A regular n-gon of radius r has area n / 2 * r^2 * sin(2 * pi / n). With n = 48 and r = 50
    // that is about 7832, against 7854 for a true circle, which would miss the tolerance of 1.
    const float circle = 24 * 2500 * std::sin(2 * 3.14159265f / 48); // the 48-gon drawn for an ellipse
    // Each expected area is the amount times the whole shape, whatever the method: 0.625 of 10000
    // is 6250.
    const FillCase cases[] = {
        {"full rectangle", M::Horizontal, 0, 1.0f, S::Rectangle, 10000, 1},
        {"horizontal from the left", M::Horizontal, 0, 0.3f, S::Rectangle, 3000, 1},
        {"vertical from the top", M::Vertical, 1, 0.6f, S::Rectangle, 6000, 1},
        {"radial quarter", M::Radial360, 0, 0.25f, S::Rectangle, 2500, 1},
        {"radial five eighths", M::Radial360, 2, 0.625f, S::Rectangle, 6250, 1},
        {"radial 180 half", M::Radial180, 0, 0.5f, S::Rectangle, 5000, 1},
        {"radial 90 half", M::Radial90, 0, 0.5f, S::Rectangle, 5000, 1},
        {"empty", M::Radial360, 0, 0.0f, S::Rectangle, 0, 0.01f},
        {"full ellipse", M::Radial360, 0, 1.0f, S::Ellipse, circle, 1},
        {"half ellipse", M::Radial360, 3, 0.5f, S::Ellipse, circle / 2, 2},
        {"ellipse, horizontal half", M::Horizontal, 1, 0.5f, S::Ellipse, circle / 2, 2},
    };
    Image* image = MakeImage("Fill", canvas->transform(), {100, 100});
    image->type = Image::Type::Filled;
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        image->sprite = Sprite::Register("Shape", c.shape);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        EXPECT_NEAR(Draw().area, c.area, c.tolerance);
    }
}

TEST_F(RendererTest, ImagesLandOnTheirScreenPixelsInTopDownCoordinates) {
    auto* rt = MakeRect("Corner", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20});
    rt->gameObject()->AddComponent<Image>();
    Drawn d = Draw();
    EXPECT_NEAR(d.min.x, 10, 1e-3f);
    EXPECT_NEAR(d.max.x, 110, 1e-3f);
    // The rectangle runs from 20 to 70 above the bottom edge, so its top has the smaller y: 1080 -
    // 70 = 1010, and its bottom is at 1060.
    EXPECT_NEAR(d.min.y, 1080 - 70, 1e-3f);
    EXPECT_NEAR(d.max.y, 1080 - 20, 1e-3f);
}

TEST_F(RendererTest, MissingSpritesTransparentGroupsAndHiddenTouchWidgetsDrawNothing) {
    Image* missing = MakeImage("Missing", canvas->transform(), {100, 100});
    missing->SetSprite("NoSuchPicture");
    Image* faded = MakeImage("Faded", canvas->transform(), {100, 100});
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    Image* touch = MakeImage("Touch", canvas->transform(), {100, 100});
    touch->gameObject()->AddComponent<TouchButton>()->buttonName = "Jump";
    // Each image is dropped for a different reason: an unknown sprite name, a group at alpha 0,
    // and touch mode being off.
    EXPECT_EQ(Draw().vertices, 0);
    EXPECT_TRUE(Log::Contains("NoSuchPicture"));

    TouchWidget::SetTouchMode(true);
    // All three images share one place and size, and overlaps add up, so 10000 means that just one
    // was drawn.
    EXPECT_NEAR(Draw().area, 10000, 1);
    EXPECT_EQ(UiRenderer::lastFrame().graphics, 1);
}

TEST_F(RendererTest, TextsAreAlignedAndWrappedInTheirRectangle) {
    auto make = [&](TextAnchor align, float width) {
        Text* t = MakeRect("Text", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                           {width, 200}, {0, 0})
                      ->gameObject()
                      ->AddComponent<Text>();
        t->text = "Gold 120";
        t->fontSize = 26;
        t->alignment = align;
        return t;
    };
    Text* left = make(TextAnchor::UpperLeft, 400);
    Drawn l = Draw();
    left->alignment = TextAnchor::UpperRight;
    Drawn r = Draw();
    // Measured with the same font and size as the drawn text. Going from left to right alignment
    // shifts the text by the free space, 400 - width.
    float width = ImGui::GetFont()->CalcTextSizeA(26, FLT_MAX, 0, "Gold 120").x;
    EXPECT_NEAR(r.min.x - l.min.x, 400 - width, 0.5f);
    EXPECT_GE(l.min.y, 540 - 100) << "upper row starts at the rectangle's top";
    EXPECT_LT(l.min.y, 540 - 100 + 26);

    // Too narrow for both words: two lines.
    Object::Destroy(left->gameObject());
    // The old text has to be gone before the next measurement: its row near y = 440 and the new
    // rows around 540 would give a height of about 100, over the limit of 52.
    Frame();
    make(TextAnchor::MiddleCenter, width * 0.7f);
    Drawn wrapped = Draw();
    EXPECT_GT(wrapped.max.y - wrapped.min.y, 26.0f);
    EXPECT_LT(wrapped.max.y - wrapped.min.y, 52.0f);
}

TEST_F(RendererTest, AShadowedTextDrawsADarkCopyBehindItALittleDownAndRight) {
    auto* rt = MakeRect("Count", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {200, 40}, {100, 100});
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->text = "12";
    text->fontSize = 32;
    Drawn plain = Draw();
    text->shadowColor = {0.0f, 0.0f, 0.0f, 0.8f};
    // Runs its own ImGui frame because Draw returns totals and this test needs single vertices.
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    OverlayFrame frame{1920, 1080, dl, ImGui::GetFont(), ImGui::GetFontSize()};
    UiRenderer::Draw(frame);
    ASSERT_EQ(dl->VtxBuffer.Size, 2 * plain.vertices);
    // The shadow first (underneath), two pixels down and right of the text, in its colour.
    const ImDrawVert& shadow = dl->VtxBuffer[0];
    // The shadow has as many vertices as the text, so the one at plain.vertices is the counterpart
    // of vertex 0. The tolerance of just over 1 leaves room for positions snapped to whole pixels.
    const ImDrawVert& glyph = dl->VtxBuffer[plain.vertices];
    EXPECT_NEAR(shadow.pos.x - glyph.pos.x, 2.0f, 1.01f);
    EXPECT_NEAR(shadow.pos.y - glyph.pos.y, 2.0f, 1.01f);
    // An alpha of 0.8 becomes 0.8 * 255 = 204.
    EXPECT_EQ(shadow.col, IM_COL32(0, 0, 0, 204));
    ImGui::EndFrame();
}

TEST_F(RendererTest, LayersOfASpriteDrawOverItsShapeInTheirPartOfTheImage) {
    Image* image = MakeImage("Icon", canvas->transform(), {100, 100});
    Sprite* icon = Sprite::Register("Icon", Sprite::Shape::Rectangle, Colors::clear);
    // Layer rectangles are fractions of the image, as x, y, width, height. The first covers 5000
    // and the second 2500 without overlap, so the area is 7500; a drawn base would add 10000.
    icon->SetLayers({{Sprite::Shape::Rectangle, Colors::white, {0.0f, 0.0f, 0.5f, 1.0f}, 0.0f},
                     {Sprite::Shape::Rectangle, Colors::red, {0.5f, 0.5f, 0.5f, 0.5f}, 0.0f}});
    image->sprite = icon;
    // The clear base draws nothing; the layers cover half and a quarter of the image.
    Drawn d = Draw();
    EXPECT_NEAR(d.area, 7500, 1);
    EXPECT_NEAR(d.max.x - d.min.x, 100, 1e-3f);
    // Registering the name again starts a plain sprite.
    Sprite::Register("Icon");
    // icon is the pointer from the first registration, so this also needs Register to reuse that
    // sprite in place.
    EXPECT_TRUE(icon->layers().empty());
}

// World texts and world-space canvases go to the world list, each vertex with the scene depth of
// the point it covers, so the scene's depth test can hide them; screen widgets stay on screen.
class WorldRendererTest : public RendererTest {
protected:
    Camera* camera = nullptr;
    ImDrawList* list = nullptr;
    WorldOverlay world;

    void SetUp() override {
        RendererTest::SetUp();
        GameObject* eye = Make("Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        // Built on the ImGui context's shared data, so it is created after the base SetUp and
        // deleted before the base TearDown destroys the context. The fixture owns it; world only
        // points to it.
        list = new ImDrawList(ImGui::GetDrawListSharedData());
        world.drawList = list;
    }
    void TearDown() override {
        delete list;
        RendererTest::TearDown();
    }

    // Depth after the perspective divide, worked out from the camera's own matrices so that the
    // renderer's depths have a separate reference. It grows with distance from the camera.
    float SceneDepth(glm::vec3 p) const {
        glm::vec4 c = SceneProjection(*camera) * camera->worldToCameraMatrix() * glm::vec4(p, 1.0f);
        return c.z / c.w;
    }

    TextMeshPro* WorldText(glm::vec3 at, bool faceCamera) {
        GameObject* go = Make("Label");
        go->transform()->SetPosition(at);
        auto* text = go->AddComponent<TextMeshPro>();
        text->faceCamera = faceCamera;
        text->SetText("SELL HERE");
        return text;
    }
};

TEST_F(WorldRendererTest, AWorldTextLiesAtItsOwnDepthBehindAWallInFrontOfIt) {
    WorldText({0.0f, 0.0f, 10.0f}, true);
    Drawn onScreen = Draw(&world);
    EXPECT_EQ(onScreen.vertices, 0) << "world texts stay out of the screen-space list";
    ASSERT_GT(list->VtxBuffer.Size, 0);
    ASSERT_EQ(world.depth.size(), static_cast<std::size_t>(list->VtxBuffer.Size));
    // Facing the camera: all of it at the depth of its centre, beyond a wall 5 m away.
    for (float d : world.depth) {
        EXPECT_NEAR(d, SceneDepth({0.0f, 0.0f, 10.0f}), 1e-4f);
        EXPECT_GT(d, SceneDepth({0.0f, 0.0f, 5.0f}));
    }
    // Without the world list (as headless) nothing draws and nothing breaks.
    EXPECT_EQ(Draw().vertices, 0);
}

TEST_F(WorldRendererTest, ATextPaintedOnATurnedWallTakesTheWallsDepthAcrossIt) {
    // Turned 60 degrees about the vertical: its left end nearer, its right end farther.
    TextMeshPro* text = WorldText({0.0f, 0.0f, 6.0f}, false);
    text->transform()->SetRotation(Quat::Euler(0.0f, 60.0f, 0.0f));
    text->fontSize = 5.0f;
    Draw(&world);
    ASSERT_GT(list->VtxBuffer.Size, 0);
    float nearest = 1.0f, farthest = -1.0f;
    for (int i = 0; i < list->VtxBuffer.Size; ++i) {
        ImVec2 p = list->VtxBuffer[i].pos;
        Ray ray = camera->ScreenPointToRay({p.x, 1080.0f - p.y, 0.0f});
        // Where the pixel's ray meets the wall's plane (through the text, facing along its forward).
        glm::vec3 n = text->transform()->forward();
        // Ray against plane: t = n . (P - origin) / n . direction, with P the text's position. For
        // a ray from the origin straight along z, with n.z = cos 60 = 0.5, t is 0.5 * 6 / 0.5 = 6.
        float t = glm::dot(n, glm::vec3(0.0f, 0.0f, 6.0f) - ray.origin) / glm::dot(n, ray.direction);
        float d = world.depth[static_cast<std::size_t>(i)];
        EXPECT_NEAR(d, SceneDepth(ray.GetPoint(t)), 1e-4f);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    // A text drawn flat at the depth of its centre would leave both values equal to this one and
    // fail; the depths must lie on both sides of it.
    EXPECT_LT(nearest, SceneDepth({0.0f, 0.0f, 6.0f}));
    EXPECT_GT(farthest, SceneDepth({0.0f, 0.0f, 6.0f}));
}

TEST_F(WorldRendererTest, WorldCanvasesGoToTheWorldListAndScreenCanvasesStayOnScreen) {
    GameObject* board = Make("Board");
    auto* boardCanvas = board->AddComponent<Canvas>();
    boardCanvas->renderMode = RenderMode::WorldSpace;
    boardCanvas->rectTransform()->SetSizeDelta({2.0f, 1.0f});
    board->transform()->SetPosition({0.0f, 0.0f, 4.0f});
    MakeImage("Sign", board->transform(), {2.0f, 1.0f});
    MakeImage("Hud", canvas->transform(), {100, 100});
    Drawn onScreen = Draw(&world);
    EXPECT_NEAR(onScreen.area, 10000, 1);
    // One rectangle makes four vertices, so the Sign is here and the Hud is not. The board is not
    // turned, so its corners share the depth of z = 4.
    EXPECT_EQ(list->VtxBuffer.Size, 4);
    for (float d : world.depth)
        EXPECT_NEAR(d, SceneDepth({0.0f, 0.0f, 4.0f}), 1e-4f);
}

} // namespace
