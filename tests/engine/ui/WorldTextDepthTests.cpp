// Draws a small scene in a real window (Xvfb in CI) and reads its pixels back: a world text is
// hidden by a wall in front of it, a text painted on a wall shows on it, and the screen-space
// interface draws over world texts. Skipped where there is no display.
#include "tests/engine/ui/UiFixture.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 320, kHeight = 240;

class WorldTextDepthTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (CI runs this under xvfb-run)";
        WindowSettings settings;
        settings.title = "world text depth";
        settings.width = kWidth;
        settings.height = kHeight;
        settings.resizable = false;
        ASSERT_TRUE(Window::Start(settings)) << "a display is set but no GL window opens";
        // The camera at the origin looking along +Z over a black background.
        GameObject* eye = Make("Camera");
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Colors::black;
    }
    void TearDown() override {
        Window::Stop();
        UiFixture::TearDown();
    }

    GameObject* Wall(float z) {
        GameObject* wall = CreatePrimitive(PrimitiveType::Cube, "Wall");
        wall->transform()->SetPosition({0.0f, 0.0f, z});
        wall->transform()->SetLocalScale({12.0f, 8.0f, 0.2f}); // wider than the view at 5 m
        wall->GetComponent<MeshRenderer>()->material()->color = {0.1f, 0.2f, 0.9f, 1.0f};
        return wall;
    }

    // A red world text two metres high across the middle of the view.
    TextMeshPro* Label(float z, bool faceCamera = true) {
        GameObject* go = Make("Label");
        go->transform()->SetPosition({0.0f, 0.0f, z});
        auto* text = go->AddComponent<TextMeshPro>();
        text->fontSize = 20.0f;
        text->faceCamera = faceCamera;
        text->color = {1.0f, 0.0f, 0.0f, 1.0f};
        text->SetText("HIDDEN");
        return text;
    }

    // Draws a frame and counts the pixels of a colour: red (the label), green (a screen image).
    struct Counts {
        long red = 0, green = 0;
    };
    Counts Draw() {
        Frame();
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(Window::ReadFramePixels(rgba, w, h));
        Counts c;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
            if (r > 140 && g < 90 && b < 90) ++c.red;
            if (g > 140 && r < 90 && b < 90) ++c.green;
        }
        return c;
    }
};

TEST_F(WorldTextDepthTest, AWallHidesTheWorldTextBehindItAndOnlyThat) {
    TextMeshPro* label = Label(8.0f);
    GameObject* wall = Wall(5.0f);
    Counts behind = Draw();
    EXPECT_EQ(behind.red, 0) << "the label shows through the wall in front of it";

    // The same label with the wall gone, then with the wall behind it: drawn, so the first
    // check saw a hidden label and not a missing one.
    wall->SetActive(false);
    EXPECT_GT(Draw().red, 400);
    wall->SetActive(true);
    wall->transform()->SetPosition({0.0f, 0.0f, 11.0f});
    EXPECT_GT(Draw().red, 400) << "a wall behind the label must not hide it";
    (void)label;
}

TEST_F(WorldTextDepthTest, ATextPaintedOnAWallShowsOnItAndNotFromBehind) {
    // Flush with the wall's near face: the depth offset lets the text win against its wall.
    Wall(5.0f);
    TextMeshPro* painted = Label(4.9f, false);
    EXPECT_GT(Draw().red, 400);
    // On the far face it is behind the wall's own thickness.
    painted->transform()->SetPosition({0.0f, 0.0f, 5.1f});
    EXPECT_EQ(Draw().red, 0);
}

TEST_F(WorldTextDepthTest, TheScreenSpaceInterfaceDrawsOverWorldTexts) {
    Label(3.0f);
    ASSERT_GT(Draw().red, 400);
    // A green panel over the whole screen, on a screen-space canvas.
    Canvas* canvas = MakeCanvas("Hud", false);
    auto* rect = MakeRect("Panel", canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect->gameObject()->AddComponent<Image>()->color = {0.0f, 1.0f, 0.0f, 1.0f};
    Counts covered = Draw();
    EXPECT_EQ(covered.red, 0);
    EXPECT_GT(covered.green, kWidth * kHeight * 9 / 10);
}

} // namespace
