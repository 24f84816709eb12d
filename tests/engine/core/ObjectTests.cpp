/*
 * Checks how long references to scene objects stay valid, and what the lookup functions return and
 * in which order. Handles are taken before a Destroy and read after the frame that carries it out,
 * in one test also before it. The lookup tests build small sets or hierarchies, where inactive
 * objects are left out unless the call passes true.
 */
#include "tests/support/SceneFixture.h"

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"

using namespace engine;
using testing_support::SceneFixture;

namespace {
// A plain interface with no engine base class, so handles and lookups are also tried on a type
// that knows nothing of components.
struct IMarker {
    virtual ~IMarker() = default;
    virtual int Value() const = 0;
};
class Marked : public Behaviour, public IMarker {
public:
    int Value() const override { return 7; }
};
} // namespace

class HandleTest : public SceneFixture {};

TEST_F(HandleTest, DestroyedObjectReadsNoneOnlyAfterTheFrame) {
    auto* go = Make("a");
    auto* c = go->AddComponent<Marked>();
    Ref<GameObject> goRef(go);
    Ref<Marked> cRef(c);
    // The interface is a second base, so its address can differ from the component's; the handle
    // must still follow the component's lifetime.
    Ref<IMarker> iRef(static_cast<IMarker*>(c));

    Object::Destroy(go);
    // Still readable for the rest of the frame.
    EXPECT_TRUE(goRef);
    EXPECT_EQ(iRef->Value(), 7);
    Frame();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(cRef);
    EXPECT_FALSE(iRef);
}

TEST_F(HandleTest, ReusedSlotDoesNotReviveStaleHandle) {
    auto* first = Make("first");
    Ref<GameObject> stale(first);
    // Slot and id are copied now, because first may not be read after the frame that destroys it.
    auto slot = first->HandleSlot();
    auto id = first->GetInstanceID();
    Object::Destroy(first);
    Frame();

    // Make objects until one lands in the freed slot.
    GameObject* reuse = nullptr;
    // The freed slot need not be the next one handed out, so up to 16 objects are tried; the
    // assertion below stops the test if none lands there.
    for (int i = 0; i < 16 && !reuse; ++i) {
        auto* g = Make("n");
        if (g->HandleSlot() == slot) reuse = g;
    }
    ASSERT_NE(reuse, nullptr);
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_NE(reuse->GetInstanceID(), id);
    // Ids keep growing even when a slot is reused, so the new occupant can be told from the old
    // one.
    EXPECT_GT(reuse->GetInstanceID(), id);
}

TEST_F(HandleTest, DestroyingParentDestroysChildren) {
    auto* parent = Make("p");
    auto* child = Make("c", parent->transform());
    auto* grandchild = Make("g", child->transform());
    // Handles on two levels show that destruction reaches the whole subtree, not just direct
    // children.
    Ref<GameObject> c(child), g(grandchild);
    Object::Destroy(parent);
    Frame();
    EXPECT_FALSE(c);
    EXPECT_FALSE(g);
}

TEST_F(HandleTest, FindObjectsOfTypeOrdersByObjectIdAndSkipsInactiveAndDestroyed) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c");
    auto* d = Make("d");
    // Attach in another order than the objects were made.
    auto* mc = c->AddComponent<Marked>();
    auto* ma = a->AddComponent<Marked>();
    auto* mb = b->AddComponent<Marked>();
    d->AddComponent<Marked>();
    d->SetActive(false);
    auto* e = Make("e");
    e->AddComponent<Marked>();
    // No frame follows, so e still exists; being marked for destruction is enough to be skipped.
    Object::Destroy(e);

    // Components were attached in the order c, a, b, yet the result follows the order in which the
    // objects were made: a, b, c.
    auto found = FindObjectsOfType<IMarker>();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], static_cast<IMarker*>(ma));
    EXPECT_EQ(found[1], static_cast<IMarker*>(mb));
    EXPECT_EQ(found[2], static_cast<IMarker*>(mc));
    // Passing true adds the inactive d, but not e.
    EXPECT_EQ(FindObjectsOfType<Marked>(true).size(), 4u);
}

TEST_F(HandleTest, ComponentLookupInParentsAndChildren) {
    auto* root = Make("root");
    auto* mid = Make("mid", root->transform());
    auto* leaf = Make("leaf", mid->transform());
    auto* onRoot = root->AddComponent<Marked>();
    EXPECT_EQ(leaf->GetComponentInParent<Marked>(), onRoot);
    EXPECT_EQ(leaf->GetComponent<Marked>(), nullptr);

    auto* onLeaf = leaf->AddComponent<Marked>();
    mid->SetActive(false);
    // The search starts at an inactive object, so the leaf's component is hidden although the leaf
    // itself was never switched off.
    EXPECT_EQ(mid->GetComponentInChildren<Marked>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Marked>(true), onLeaf);
    // The starting object counts too: one on the root and one on the leaf.
    EXPECT_EQ(root->GetComponentsInChildren<Marked>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Marked>().size(), 1u);
}
