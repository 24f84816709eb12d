// The view ray: pointed object, reachable pointed object and hit point, and the reach set by
// camera modes.
#include "game/presentation/CameraModeManager.h"
#include "game/interaction/PlayerCrosshair.h"
#include "tests/game/player/PlayerFixture.h"

#include <glm/geometric.hpp>

namespace player_tests {
namespace {

// A marker component for the typed look-ups.
class Usable : public engine::Behaviour {};

// The view at (0, 1, 0) looking along +Z; a 1 m box whose near face is 4 m ahead.
class Crosshair : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        view = Make("View");
        view->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        target = Make("Target");
        // The box is 1 m deep and centred at 4.5, which puts its near face at 4.0, beyond the
        // starting reach of 3.
        target->transform()->SetPosition({0.0f, 1.0f, 4.5f});
        target->AddComponent<engine::BoxCollider>();
        target->AddComponent<Usable>();
        crosshair = Make("Crosshair")->AddComponent<game::PlayerCrosshair>();
        crosshair->rayCastSettings.originTransform = view->transform();
        // All bits set, so the ray takes in every layer.
        crosshair->rayCastSettings.layerMask = -1;
        crosshair->rayCastSettings.distance = 3.0f;
    }

    engine::GameObject* view = nullptr;
    engine::GameObject* target = nullptr;
    game::PlayerCrosshair* crosshair = nullptr;
};

TEST_F(Crosshair, AHitBeyondReachIsPointedButNotReachableAndWithinReachIsBoth) {
    Frame();
    EXPECT_EQ(crosshair->GetPointedAtObject(), target);
    EXPECT_EQ(crosshair->GetReachablePointedAtObject(), nullptr);
    EXPECT_NEAR(crosshair->GetPointedAtPosition().z, 4.0f, 0.02f);

    // A new reach takes effect with the next cast, so a frame has to pass before the answers
    // change.
    crosshair->SetRayLength(5.0f);
    Frame();
    EXPECT_EQ(crosshair->GetReachablePointedAtObject(), target);
    Usable* usable = nullptr;
    EXPECT_TRUE(crosshair->TryGetReachablePointedAtObjectOfType(usable));
    EXPECT_EQ(usable, target->GetComponent<Usable>());

    // The limit is inclusive: a reach of exactly the hit distance still reaches.
    float distance = glm::distance(view->transform()->position(), crosshair->GetPointedAtPosition());
    // The reach is taken from the measured hit distance and not written as 4, so the boundary is
    // tested with the value that the cast itself produces.
    crosshair->SetRayLength(distance);
    // Casts at once without waiting for a frame, with the view and the target unmoved since the
    // distance was measured.
    crosshair->UpdatePointedAtData();
    EXPECT_EQ(crosshair->GetReachablePointedAtObject(), target);
}

TEST_F(Crosshair, NothingHitClearsEveryAnswerAndTheHitPointIsZero) {
    // The target has to be reachable first, or the empty answers after the turn would prove
    // nothing.
    crosshair->SetRayLength(10.0f);
    Frame();
    ASSERT_EQ(crosshair->GetReachablePointedAtObject(), target);

    view->transform()->SetRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f)); // looking away
    Frame();
    // Starts out non-null, so the null check shows that a miss overwrites the caller's pointer and
    // does not merely leave it alone.
    engine::GameObject* out = target;
    EXPECT_FALSE(crosshair->TryGetPointedAtObject(out));
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(crosshair->TryGetReachablePointedAtObject(out));
    EXPECT_EQ(crosshair->GetPointedAtPosition(), glm::vec3(0.0f)) << "not the previous point";
    // Half a turn about Y takes the view from +Z to -Z.
    EXPECT_NEAR(crosshair->GetForwardVector().z, -1.0f, 1e-4f);
}

// Reachability can need two tests at once: the ray's length from the view, and the distance from a
// second origin to the hit point. Here the ray's reach of 10 is ample, so the second test decides.
TEST_F(Crosshair, TheSecondTestMeasuresFromItsOwnOriginAndTypedLookUpsStayOnTheHitObject) {
    crosshair->SetRayLength(10.0f);
    auto* body = Make("Body");
    body->transform()->SetPosition({0.0f, 1.0f, 2.0f}); // 2 m from the hit point
    crosshair->useMaxDistanceToObject = true;
    crosshair->countDistanceOrigin = body->transform();

    // The hit point at z 4 is 2 m from the body at z 2, so a limit of 1.5 refuses it and the later
    // limit of 2.5 accepts it. The pointed object is the same in both cases.
    crosshair->maxDistanceToObject = 1.5f;
    Frame();
    EXPECT_EQ(crosshair->GetPointedAtObject(), target);
    EXPECT_EQ(crosshair->GetReachablePointedAtObject(), nullptr);

    crosshair->maxDistanceToObject = 2.5f;
    Frame();
    EXPECT_EQ(crosshair->GetReachablePointedAtObject(), target);

    // A collider on a child: the component on the parent is not found through it.
    auto* part = Make("Part", target->transform());
    // The part's centre lands at z 3.5 and its radius is 0.3, so its surface at 3.2 is hit before
    // the box face at 4.0.
    part->transform()->SetLocalPosition({0.0f, 0.0f, -1.0f});
    part->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    Frame();
    ASSERT_EQ(crosshair->GetPointedAtObject(), part);
    Usable* usable = nullptr;
    EXPECT_FALSE(crosshair->TryGetPointedAtObjectOfType(usable));
    // The part is 3.2 m from the view and 1.2 m from the body, within both limits. The refusal
    // therefore comes from the missing component and not from distance.
    EXPECT_FALSE(crosshair->TryGetReachablePointedAtObjectOfType(usable));
}

TEST_F(Crosshair, EachCameraModeAppliesItsOwnReachFromTheNextCast) {
    auto* modesObject = Make("Camera Modes");
    game::CameraModeConfig* near = nullptr;
    game::CameraModeConfig* far = nullptr;
    {
        engine::BuildScope scope;
        near = Make("Near", modesObject->transform())->AddComponent<game::CameraModeConfig>();
        near->InteractionRayLength = 3.0f;
        far = Make("Far", modesObject->transform())->AddComponent<game::CameraModeConfig>();
        far->InteractionRayLength = 6.0f;
        auto* modes = modesObject->AddComponent<game::CameraModeManager>();
        modes->defaultConfig = near;
        modes->availableConfigs = {near, far};
        modes->playerCrosshair = crosshair;
    }
    // A reach of 100 would take in the target, so the null below shows that the default mode has
    // replaced it with its own 3.
    crosshair->SetRayLength(100.0f);
    Frame();
    EXPECT_EQ(crosshair->GetReachablePointedAtObject(), nullptr)
        << "the default mode's reach applies at start";

    game::CameraModeManager::ToggleCameraModeStatic(far);
    // The setting changes within the toggle call, while the pointed data still comes from the
    // previous cast until the next frame.
    EXPECT_FLOAT_EQ(crosshair->rayCastSettings.GetDistance(), 6.0f);
    Frame();
    EXPECT_EQ(crosshair->GetReachablePointedAtObject(), target);

    game::CameraModeManager::Instance()->Disable(view); // voted off, as at death
    game::CameraModeManager::ToggleCameraModeStatic(far);
    EXPECT_EQ(game::CameraModeManager::Instance()->ActiveConfig(), far) << "no switch while off";
}

} // namespace
} // namespace player_tests
