/*
 * Runs virtual cameras through whole frames and checks where the real camera ends up. The fixture
 * supplies a tagged main camera; a test adds virtual cameras with a priority, a position and a
 * field of view, steps one or more frames, and compares the main camera with the expected winner.
 * Camera expectations are read after a frame, because that is when the choice and the pose are
 * brought up to date. The blend time is static state in CameraBrain, so teardown resets it. The
 * last test leaves cameras aside and checks reparenting under a scaled parent.
 */
#include "tests/support/SceneFixture.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class CameraRigTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto* go = Make("Main Camera");
        go->SetTag("MainCamera");
        main = go->AddComponent<Camera>();
    }
    void TearDown() override {
        // The default blend is static and outlives the fixture. Left at the 1 second set by the
        // blend test, it would leave the camera part way in tests that expect a cut after one
        // frame.
        CameraBrain::SetDefaultBlend(0.0f);
        SceneFixture::TearDown();
    }

    VirtualCamera* MakeVirtual(const std::string& name, int priority, glm::vec3 position, float fov) {
        auto* v = Make(name)->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        v->transform()->SetPosition(position);
        v->fieldOfView = fov;
        return v;
    }

    void ExpectMainAt(const VirtualCamera* v) {
        // Rotations are compared by the angle between them, because a quaternion and its negation
        // describe the same rotation yet differ in every non-zero component.
        EXPECT_NEAR(glm::distance(main->transform()->position(), v->transform()->position()), 0.0f, 1e-4f);
        EXPECT_NEAR(Quat::Angle(main->transform()->rotation(), v->transform()->rotation()), 0.0f, 1e-2f);
        EXPECT_FLOAT_EQ(main->fieldOfView, v->fieldOfView);
    }

    // Borrowed from the scene object made in SetUp; the fixture never deletes it. It must not be
    // used once that object has been destroyed.
    Camera* main = nullptr;
};

TEST_F(CameraRigTest, HighestPriorityDrivesTheMainCamera) {
    auto* a = MakeVirtual("A", 10, {1, 0, 0}, 50.0f);
    auto* b = MakeVirtual("B", 20, {0, 5, 0}, 70.0f);
    // Gives b a rotation of its own, so that copying just the position and field of view would
    // fail the check.
    b->transform()->SetEulerAngles({10, 90, 0});
    Frame();
    ExpectMainAt(b);
    EXPECT_TRUE(b->IsLive());
    EXPECT_FALSE(a->IsLive());

    a->SetPriority(30);
    Frame();
    ExpectMainAt(a);

    a->SetEnabled(false);
    Frame();
    ExpectMainAt(b);

    b->gameObject()->SetActive(false); // none left: the main camera stays where it was
    Frame();
    // b is deactivated, not destroyed, so its transform can still be read as the reference.
    ExpectMainAt(b);
    EXPECT_EQ(CameraBrain::ActiveVirtualCamera(), nullptr);
}

TEST_F(CameraRigTest, AmongEqualsTheNewestPreferredWins) {
    auto* a = MakeVirtual("A", 10, {1, 0, 0}, 40.0f);
    auto* b = MakeVirtual("B", 10, {2, 0, 0}, 45.0f);
    Frame();
    ExpectMainAt(b); // made (and enabled) last

    // Both priorities are 10, so only recency can decide; without this call b would keep the tie.
    a->Prioritize();
    Frame();
    ExpectMainAt(a);

    b->SetPriority(10); // an unchanged priority is no new preference
    Frame();
    ExpectMainAt(a);

    // No frame runs between the two calls, so the new preference has to come from enabling itself,
    // not from a frame that saw b missing.
    b->SetEnabled(false);
    b->SetEnabled(true); // enabling again makes it the newest
    Frame();
    ExpectMainAt(b);
}

TEST_F(CameraRigTest, ActivationIsAnnouncedWithTheOutgoingCamera) {
    auto* a = MakeVirtual("A", 10, {1, 0, 0}, 40.0f);
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> changes;
    CameraBrain::cameraActivated().AddListener(
        main, [&](VirtualCamera* in, VirtualCamera* out) { changes.emplace_back(in, out); });
    Frame();
    auto* b = MakeVirtual("B", 11, {2, 0, 0}, 45.0f);
    Frames(3);
    // Four frames run but two entries are expected: an announcement marks a change, not a frame.
    ASSERT_EQ(changes.size(), 2u);
    // The cast lets make_pair deduce a pointer type; a bare nullptr would give a pair of a
    // different type.
    EXPECT_EQ(changes[0], std::make_pair(a, static_cast<VirtualCamera*>(nullptr)));
    EXPECT_EQ(changes[1], std::make_pair(b, a));
}

TEST_F(CameraRigTest, FollowAndLookAtPlaceTheVirtualCamera) {
    auto* target = Make("Player");
    target->transform()->SetPosition({3, 0, 10});
    auto* v = MakeVirtual("Follow", 10, {0, 0, 0}, 60.0f);
    v->SetFollow(target->transform());
    v->followOffset = {0, 2, -4};
    v->SetLookAt(target->transform());
    Frame();
    // Target (3, 0, 10) plus offset (0, 2, -4) gives (3, 2, 6). From there the target lies at (0,
    // -2, 4), the direction tested next.
    EXPECT_NEAR(glm::distance(main->transform()->position(), glm::vec3(3, 2, 6)), 0.0f, 1e-4f);
    const glm::vec3 toTarget = glm::normalize(glm::vec3(0, -2, 4));
    // The dot product of two unit vectors reaches 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(main->transform()->forward(), toTarget), 1.0f, 1e-4f);

    Object::Destroy(target);
    // Destruction is deferred, so the first frame carries it out and the second is the first to
    // run entirely without the target.
    Frames(2); // a lost target leaves the camera where it last stood
    EXPECT_NEAR(glm::distance(main->transform()->position(), glm::vec3(3, 2, 6)), 0.0f, 1e-4f);
}

TEST_F(CameraRigTest, BlendEasesFromTheOldViewToTheNewOne) {
    CameraBrain::SetDefaultBlend(1.0f);
    auto* a = MakeVirtual("A", 10, {0, 0, 0}, 40.0f);
    Frame(0.1f);
    ExpectMainAt(a); // the first camera is cut to
    auto* b = MakeVirtual("B", 20, {10, 0, 0}, 80.0f);
    Frame(0.1f); // the switch: the blend starts here
    // Five steps of 0.1 s are half of the 1 s blend. Smooth step at 0.5 is 3 * 0.25 - 2 * 0.125 =
    // 0.5, so x is 5 of 10 and the field of view is 40 + 0.5 * 40 = 60.
    Frames(5, 0.1f);
    EXPECT_TRUE(CameraBrain::IsBlending());
    EXPECT_NEAR(main->transform()->position().x, 5.0f, 1e-3f); // smooth step at half way
    EXPECT_NEAR(main->fieldOfView, 60.0f, 1e-3f);
    Frames(5, 0.1f);
    EXPECT_FALSE(CameraBrain::IsBlending());
    ExpectMainAt(b);
}

TEST_F(CameraRigTest, NoMainCameraIsHarmless) {
    Object::Destroy(main->gameObject());
    // Lets the deferred destruction take effect before a virtual camera exists.
    Frame();
    auto* v = MakeVirtual("A", 10, {1, 2, 3}, 40.0f);
    Frames(2);
    EXPECT_EQ(CameraBrain::ActiveVirtualCamera(), v);
}

TEST_F(CameraRigTest, RigUnderAScaledParentKeepsItsPoseAndUnitWorldScale) {
    auto* seat = Make("Seat");
    seat->transform()->SetPosition({5, 1, 0});
    seat->transform()->SetEulerAngles({0, 90, 0});
    seat->transform()->SetLocalScale({2, 4, 0.5f});
    auto* rig = Make("Rig");
    rig->transform()->SetPosition({1, 2, 3});
    rig->transform()->SetEulerAngles({0, 30, 0});
    const glm::quat rotation = rig->transform()->rotation();

    SetParentKeepWorldWithInverseScale(rig->transform(), seat->transform());
    EXPECT_EQ(rig->transform()->parent(), seat->transform());
    EXPECT_NEAR(glm::distance(rig->transform()->position(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(Quat::Angle(rig->transform()->rotation(), rotation), 0.0f, 1e-2f);
    // The local scale is the inverse of the seat's, axis by axis: 1/2, 1/4 and 1/0.5. Multiplied
    // by the seat's scale it gives a world scale of 1.
    const glm::vec3 local = rig->transform()->localScale();
    EXPECT_NEAR(local.x, 0.5f, 1e-6f);
    EXPECT_NEAR(local.y, 0.25f, 1e-6f);
    EXPECT_NEAR(local.z, 2.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(rig->transform()->lossyScale(), glm::vec3(1)), 0.0f, 1e-5f);

    // Detaching has to reset the scale as well, or the inverse (0.5, 0.25, 2) would become the
    // rig's world scale.
    SetParentKeepWorldWithInverseScale(rig->transform(), nullptr);
    EXPECT_EQ(rig->transform()->parent(), nullptr);
    EXPECT_EQ(rig->transform()->localScale(), glm::vec3(1));
    EXPECT_NEAR(glm::distance(rig->transform()->position(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
}

} // namespace
