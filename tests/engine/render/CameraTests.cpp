/*
 * Checks how a camera turns world points into pixels and back, and how the set of cameras is
 * chosen and ordered. Projection depends on the camera's pose and on the global Screen size, so
 * the fixture resets Screen before and after each test; the expected pixels assume 1920 by 1080.
 * In a screen point, x and y are pixels and z is the depth in metres along the view direction.
 */
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/SceneFixture.h"

#include <cmath>

using engine::Camera;

namespace {

class CameraTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Screen::Reset();
    }
    void TearDown() override {
        engine::Screen::Reset();
        SceneFixture::TearDown();
    }
    Camera* MakeCamera(glm::vec3 pos = {0, 0, 0}, glm::vec3 euler = {0, 0, 0}) {
        auto* go = Make("Camera");
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

// The one tolerance applies to pixels and metres alike, so by default it allows a hundredth of
// either.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tol = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

} // namespace

TEST_F(CameraTest, WorldToScreenInFrontGivesPixelsFromBottomLeftAndDepth) {
    Camera* cam = MakeCamera();
    // The 30 degrees are half of a 60-degree vertical field of view, giving about 5.77 m. A point
    // that high at 10 m lands on the top row, 1080; the width follows by the aspect ratio.
    const float edge = 10.0f * std::tan(glm::radians(30.0f)); // half the view height at 10 m
    const float aspect = 1920.0f / 1080.0f;
    struct Case {
        glm::vec3 world, screen;
    } cases[] = {
        {{0, 0, 10}, {960, 540, 10}},
        {{0, edge, 10}, {960, 1080, 10}},
        {{0, -edge, 10}, {960, 0, 10}},
        {{edge * aspect, 0, 10}, {1920, 540, 10}},
        {{-edge * aspect * 0.5f, edge * 0.5f, 10}, {480, 810, 10}},
        {{0, 0, 20}, {960, 540, 20}},
    };
    for (const auto& c : cases)
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
}

TEST_F(CameraTest, PointsBehindHaveNegativeDepthAndMirroredPixels) {
    // The screen markers rely on this: a target behind and to the left projects to the right
    // half with negative z, and flipping it about the centre points back to the left.
    Camera* cam = MakeCamera();
    // Dividing by a negative depth flips both axes: -2 / -10 equals 2 / 10, so this point shares
    // its pixel with {2, 1, 10} and differs only in the sign of z.
    glm::vec3 s = cam->WorldToScreenPoint({-2, -1, -10});
    EXPECT_NEAR(s.z, -10.0f, 1e-4f);
    EXPECT_GT(s.x, 960.0f);
    EXPECT_GT(s.y, 540.0f);
    glm::vec3 front = cam->WorldToScreenPoint({2, 1, 10});
    ExpectNear(s, {front.x, front.y, -10});

    // A point in the camera's own plane stays finite.
    glm::vec3 side = cam->WorldToScreenPoint({1, 0, 0});
    // The depth is 0 here, so a plain division by it would give infinity.
    EXPECT_TRUE(std::isfinite(side.x) && std::isfinite(side.y));
}

TEST_F(CameraTest, ProjectionFollowsTheCameraPoseAndTheScreenSize) {
    Camera* cam = MakeCamera({5, 2, 0}, {0, 90, 0}); // looking along +X
    ExpectNear(cam->WorldToScreenPoint({15, 2, 0}), {960, 540, 10});
    glm::vec3 right = cam->WorldToScreenPoint({15, 2, -3}); // -Z is to the camera's right
    EXPECT_GT(right.x, 960.0f);

    // The camera already exists, so it must read the size at each call: the same point moves from
    // the centre of the old screen to that of the new one.
    engine::Screen::SetSize(800, 600);
    EXPECT_EQ(cam->pixelWidth(), 800);
    EXPECT_EQ(cam->pixelHeight(), 600);
    ExpectNear(cam->WorldToScreenPoint({15, 2, 0}), {400, 300, 10});
}

TEST_F(CameraTest, ScreenPointsAndRaysGoBackToTheWorld) {
    Camera* cam = MakeCamera({1, 3, -4}, {20, 30, 0});
    for (glm::vec3 p : {glm::vec3(2, 2, 5), glm::vec3(-3, 5, 8), glm::vec3(1, 3, 20)}) {
        glm::vec3 s = cam->WorldToScreenPoint(p);
        // The z of the screen point carries the depth, without which a pixel would name a whole
        // line of points.
        ExpectNear(cam->ScreenToWorldPoint(s), p);
        engine::Ray ray = cam->ScreenPointToRay(s);
        // The ray through that pixel passes through the point.
        glm::vec3 toPoint = p - ray.origin;
        // Projecting onto the ray finds the nearest point on it wherever the ray starts, provided
        // the direction has unit length.
        float along = glm::dot(toPoint, ray.direction);
        ExpectNear(ray.GetPoint(along), p);
    }
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created first, so creation order alone would pick it; only the tag keeps it from being the
    // main camera.
    Camera* untagged = MakeCamera();
    Camera* a = MakeCamera();
    a->gameObject()->SetTag("MainCamera");
    Camera* b = MakeCamera();
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::main(), a);
    engine::Object::Destroy(a->gameObject());
    EXPECT_EQ(Camera::main(), nullptr); // destroyed this frame already reads as gone
    (void)untagged;
}

// The camera with the higher depth is created first, so the expected order can come only from
// depth. The disabled one is left out.
TEST_F(CameraTest, AllCamerasDrawInDepthOrder) {
    Camera* late = MakeCamera();
    late->depth = 5;
    Camera* early = MakeCamera();
    early->depth = -1;
    Camera* off = MakeCamera();
    off->SetEnabled(false);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], early);
    EXPECT_EQ(all[1], late);
}
