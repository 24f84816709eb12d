/*
 * Checks Transform's pose arithmetic, its hierarchy rules and the two ways it reports change, then
 * a few maths helpers it is used with. The fixture's Make builds objects, optionally under a
 * parent, and the tests write through one transform and read the effect on others. Poses are
 * compared with a tolerance, while stamps, links and change lists must match exactly. The change
 * list is shared by all transforms and emptied by taking it, so the test that uses it drains it
 * first.
 */
#include "tests/support/SceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

#include <cmath>

using namespace engine;
using testing_support::SceneFixture;

namespace {
// Compares plain numbers per component. For angles this means that 359.9999 does not pass for 0.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

class TransformTest : public SceneFixture {};

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 in, out;
    };
    // Angles come back wrapped by whole turns: -10 + 360 = 350, 370 - 360 = 10 and -5 + 360 = 355.
    // The pitches stay well inside 90 degrees either way, where a rotation has a single natural
    // Euler reading.
    for (Case c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{0, -90, 0}, {0, 270, 0}}, Case{{30, 45, 60}, {30, 45, 60}},
                   Case{{-10, 370, -5}, {350, 10, 355}}, Case{{0, 180, 0}, {0, 180, 0}}}) {
        auto* t = Make()->transform();
        t->SetLocalEulerAngles(c.in);
        ExpectNear(t->localEulerAngles(), c.out);
    }
}

// At rest forward is +Z, right is +X and up is +Y. A yaw of 90 carries +Z onto +X; a pitch of 90
// carries it onto -Y and leaves right alone, since +X is the axis of that turn.
TEST_F(TransformTest, YawTurnsForwardTowardsRightAndPitchLooksDown) {
    auto* t = Make()->transform();
    t->SetEulerAngles({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    t->SetEulerAngles({90, 0, 0});
    ExpectNear(t->forward(), {0, -1, 0});
    ExpectNear(t->right(), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseUnlessAskedNot) {
    auto* parent = Make("p")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    auto* child = Make("c")->transform();
    child->SetPosition({10, 0, 5});
    // By default the world pose is kept and the local one is recomputed. The offset from the
    // parent is (0, 0, 5); undoing the 90 degree yaw gives (-5, 0, 0), and dividing by the scale
    // of 2 gives (-2.5, 0, 0). The local scale becomes 0.5 so that the world scale stays 1.
    child->SetParent(parent);
    ExpectNear(child->position(), {10, 0, 5});
    ExpectNear(child->lossyScale(), {1, 1, 1});
    ExpectNear(child->localPosition(), {-2.5f, 0, 0});

    parent->SetPosition({0, 0, 0});
    ExpectNear(child->position(), {0, 0, 5}); // world values current right after the write

    auto* other = Make("o")->transform();
    // With false the local pose is kept instead, so the new child jumps to the parent's origin.
    other->SetParent(parent, false);
    ExpectNear(other->localPosition(), {0, 0, 0});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, ParentingUnderItsOwnChildIsRefused) {
    auto* a = Make("a")->transform();
    auto* b = Make("b", a)->transform();
    // Accepting this would close a loop, a under b under a. The call is refused with a log message
    // and both existing links stay as they were.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(Log::Contains("descendant"));
}

TEST_F(TransformTest, SiblingIndexIsClamped) {
    auto* p = Make("p")->transform();
    auto* a = Make("a", p)->transform();
    auto* b = Make("b", p)->transform();
    auto* c = Make("c", p)->transform();
    // The order goes from a, b, c to c, a, b, as -3 is clamped to 0. Then 99 is clamped to the
    // last place, 2, giving c, b, a with b in the middle.
    c->SetSiblingIndex(-3);
    EXPECT_EQ(p->GetChild(0), c);
    a->SetSiblingIndex(99);
    EXPECT_EQ(p->GetChild(2), a);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, ParentingUnderAnInactiveParentDeactivates) {
    auto* parent = Make("p");
    parent->SetActive(false);
    auto* child = Make("c");
    child->transform()->SetParent(parent->transform());
    // The child's own flag is untouched; just the combined state follows the parent, so the two
    // must be read separately.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

// The pose stamp is what physics trusts to skip a still collider: every kind of write must
// change it for the written transform and all below it, and nothing else may.
TEST_F(TransformTest, ThePoseStampChangesWithEveryWriteAtOrAboveAndOnlyThen) {
    // The tree is root over mid and aside, with leaf under mid; elsewhere is a separate root.
    // Writes go to mid or root, so leaf is below each of them and elsewhere is below none.
    auto* root = Make("root")->transform();
    auto* mid = Make("mid", root)->transform();
    auto* leaf = Make("leaf", mid)->transform();
    auto* aside = Make("aside", root)->transform();
    auto* elsewhere = Make("elsewhere")->transform();
    struct Write {
        const char* name;
        Transform* at;
        void (*write)(Transform*);
    };
    // The writes run in this order on one tree and nothing is reset in between, so each starts
    // from the pose the previous one left.
    const Write writes[] = {
        {"SetLocalPosition", mid, [](Transform* t) { t->SetLocalPosition({1, 2, 3}); }},
        {"SetLocalRotation", mid, [](Transform* t) { t->SetLocalRotation(Quat::Euler({0, 30, 0})); }},
        {"SetLocalScale", mid, [](Transform* t) { t->SetLocalScale({2, 2, 2}); }},
        {"SetLocalEulerAngles", mid, [](Transform* t) { t->SetLocalEulerAngles({10, 0, 0}); }},
        {"SetPosition", root, [](Transform* t) { t->SetPosition({5, 0, 0}); }},
        {"SetRotation", root, [](Transform* t) { t->SetRotation(Quat::Euler({0, 0, 15})); }},
        {"Rotate in its own space", mid, [](Transform* t) { t->Rotate({0, 5, 0}); }},
        {"Rotate in the world", mid, [](Transform* t) { t->Rotate({0, 5, 0}, Space::World); }},
        {"Translate", root, [](Transform* t) { t->Translate({0, 1, 0}); }},
        {"SetPositionAndRotation", mid,
         [](Transform* t) { t->SetPositionAndRotation({1, 1, 1}, Quat::Euler({0, 45, 0})); }},
        {"LookAt", mid, [](Transform* t) { t->LookAt({0, 0, 50}); }},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.name);
        // Taken afresh for each write, so a change is credited to the write just made and not to
        // an earlier one.
        const std::uint64_t leafBefore = leaf->poseVersion(), asideBefore = aside->poseVersion(),
                            elsewhereBefore = elsewhere->poseVersion();
        w.write(w.at);
        EXPECT_NE(leaf->poseVersion(), leafBefore);
        EXPECT_EQ(elsewhere->poseVersion(), elsewhereBefore);
        // A write to root moves aside as well, so its stamp may be held to its old value just when
        // mid was written.
        if (w.at == mid) { // a sibling of the written
            EXPECT_EQ(aside->poseVersion(), asideBefore);
        }
    }

    // Both at once land where the two writes one after the other do.
    auto* twin = Make("twin", aside)->transform();
    // leaf and twin hang under different parents, one of them scaled and turned by the writes
    // above, so equal world poses need different local ones.
    const glm::vec3 p(4, -2, 7);
    const glm::quat q = Quat::Euler({10, 70, -5});
    leaf->SetPositionAndRotation(p, q);
    twin->SetPosition(p);
    twin->SetRotation(q);
    ExpectNear(leaf->position(), twin->position(), 1e-5f);
    // q and -q are the same rotation, so the dot product may be 1 or -1; the absolute value
    // accepts both.
    EXPECT_NEAR(std::fabs(glm::dot(leaf->rotation(), twin->rotation())), 1.0f, 1e-6f);

    // Reading leaves it; a new parent changes it, with the world pose kept or not.
    const std::uint64_t still = leaf->poseVersion();
    (void)leaf->position();
    (void)leaf->rotation();
    (void)leaf->lossyScale();
    EXPECT_EQ(leaf->poseVersion(), still);
    leaf->SetParent(aside);
    EXPECT_NE(leaf->poseVersion(), still);
    const std::uint64_t moved = leaf->poseVersion();
    leaf->SetParent(elsewhere, false);
    EXPECT_NE(leaf->poseVersion(), moved);
}

// A watched transform is listed once however often it changes until the list is taken; a
// change above it, a new parent or a new layer lists it; a destroyed one leaves a null.
TEST_F(TransformTest, TheChangeFeedListsEachWatchedTransformOnceAfterAnyChange) {
    auto* root = Make("root")->transform();
    auto* leaf = Make("leaf", root)->transform();
    auto* other = Make("other", root)->transform();
    Make("unwatched", root); // moves with the others but is never watched, so never listed
    auto* doomed = Make("doomed")->transform();
    // Its address serves as the watcher; the number in it is never read here. A non-null watcher
    // puts a transform on the feed and null takes it off.
    int record = 0;
    for (Transform* t : {leaf, other, doomed})
        t->SetWatcher(&record);
    std::vector<Transform*> taken;
    // Drains what the set-up itself may have listed. The second take must then find nothing, which
    // shows that taking empties the list.
    Transform::TakeChanges(taken);
    Transform::TakeChanges(taken);
    EXPECT_TRUE(taken.empty()) << "nothing changed since the last take";

    // Two writes above leaf and one on it still give one entry for leaf. root changed too but has
    // no watcher, so it is absent.
    root->SetPosition({1, 0, 0});
    root->Rotate({0, 10, 0});
    leaf->SetLocalScale({2, 2, 2});
    Transform::TakeChanges(taken);
    EXPECT_EQ(taken, (std::vector<Transform*>{leaf, other}));
    EXPECT_EQ(taken.front()->watcher(), &record);

    struct Change {
        const char* name;
        void (*change)(Transform* leaf, Transform* doomed);
    };
    // Each entry must list leaf alone, so becoming a parent does not list doomed. The first keeps
    // leaf's world pose and is reported all the same. The second takes leaf out from under doomed
    // again, before doomed is destroyed further down.
    const Change changes[] = {
        {"a new parent", [](Transform* l, Transform* d) { l->SetParent(d); }},
        {"back, local pose kept", [](Transform* l, Transform*) { l->SetParent(nullptr, false); }},
        {"a new layer", [](Transform* l, Transform*) { l->gameObject()->SetLayer(5); }},
        {"a write", [](Transform* l, Transform*) { l->SetLocalPosition({0, 3, 0}); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.change(leaf, doomed);
        Transform::TakeChanges(taken);
        EXPECT_EQ(taken, std::vector<Transform*>{leaf});
    }

    // doomed was watched last but is changed first here, and its slot comes first in the result:
    // the list follows the order of change, not the order of watching.
    doomed->SetPosition({0, 0, 9});
    leaf->SetPosition({0, 0, 9});
    Object::Destroy(doomed->gameObject());
    // Runs a frame so that the destruction is complete before the list is taken; the slot then
    // holds null instead of a dangling pointer.
    Frames(1);
    Transform::TakeChanges(taken);
    EXPECT_EQ(taken, (std::vector<Transform*>{nullptr, leaf}));

    leaf->SetWatcher(nullptr);
    leaf->SetPosition({0, 0, 1});
    Transform::TakeChanges(taken);
    EXPECT_TRUE(taken.empty()) << "no longer watched";
}

TEST(MathTest, RotateTowardsReturnsTheTargetExactlyWithinTheStep) {
    glm::quat from = Quat::Euler(0, 0, 0), to = Quat::Euler(0, 30, 0);
    // A step of 45 covers the 30 degrees between the two, so the result must be bit-equal to the
    // target. Callers can then test for arrival with ==. A step of 10 stops 10 degrees from the
    // start.
    EXPECT_EQ(Quat::RotateTowards(from, to, 45.0f), to);
    EXPECT_NEAR(Quat::Angle(Quat::RotateTowards(from, to, 10.0f), from), 10.0f, 1e-3f);
    // Both wrap into the positive range, where std::fmod and % would give -1 for a negative input.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_EQ(Mathf::Mod(-1, 5), 4);
    // Turning from +Z to +X about +Y counts as positive, the same sense as a positive yaw.
    EXPECT_NEAR(Vec::SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.0f, 1e-3f);
}

TEST(MathTest, CurvesEvaluateClampedWithHermiteTangents) {
    // The line runs from (0, 0) to (2, 4), so time 1 gives 2. Times before the first key or after
    // the last hold that key's value.
    AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(3), 4);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat tangents at both ends the curve is 3t² - 2t³: 0.5 at the midpoint, but about 0.028
    // at t = 0.1, well below the straight line.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
}
