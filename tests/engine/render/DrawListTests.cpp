/*
 * Checks what CollectDrawList gathers for a camera: which renderers pass the layer mask, the
 * active and enabled state and the view, which colour they are drawn with, and whether they go to
 * the opaque, transparent or outline part of the list. The fixture makes a new camera for a test,
 * Cube() places renderers around it, and Collect() gathers into an empty list. A DrawList is the
 * result of one gather, so a change to a renderer, material or camera shows after the next
 * Collect(). The quality level is static state that outlives a test, so it is reset on both sides.
 */
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Outline.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

class DrawListTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Screen::Reset();
        QualitySettings::Reset();
        camera = Make("Camera")->AddComponent<Camera>();
    }
    void TearDown() override {
        QualitySettings::Reset();
        SceneFixture::TearDown();
    }
    // The renderer belongs to the cube's game object, and tests reach that object through
    // gameObject(). Layer 0 is visible to a camera whose mask has not been changed.
    MeshRenderer* Cube(glm::vec3 pos, int layer = 0, Transform* parent = nullptr) {
        auto* go = CreatePrimitive(PrimitiveType::Cube, "Cube", parent);
        go->transform()->SetPosition(pos);
        go->SetLayer(layer);
        return go->GetComponent<MeshRenderer>();
    }
    // Starts from a new DrawList on each call, so counts such as meshCount() and culledByView
    // belong to this gather alone.
    DrawList Collect() {
        DrawList list;
        CollectDrawList(*camera, list);
        return list;
    }
    Camera* camera = nullptr;
};

} // namespace

TEST_F(DrawListTest, CullingMaskPicksRenderersByTheirObjectsLayer) {
    MeshRenderer* onDefault = Cube({0, 0, 10}, 0);
    MeshRenderer* onTrain = Cube({1, 0, 10}, 8);
    MeshRenderer* onPlayer = Cube({-1, 0, 10}, 10);

    // The camera's initial mask shows layers 0, 8 and 10 without being set up for them.
    EXPECT_EQ(Collect().meshCount(), 3u);

    // Bit n of the mask stands for layer n. Here bits 8 and 10 are set (256 + 1024 = 1280) and bit
    // 0 is clear, so the cube on layer 0 drops out.
    camera->cullingMask = (1 << 8) | (1 << 10);
    DrawList list = Collect();
    EXPECT_FALSE(list.Contains(onDefault));
    EXPECT_TRUE(list.Contains(onTrain));
    EXPECT_TRUE(list.Contains(onPlayer));

    // Moving an object to another layer takes effect at the next gather.
    onPlayer->gameObject()->SetLayer(0);
    onDefault->gameObject()->SetLayer(8);
    list = Collect();
    EXPECT_TRUE(list.Contains(onDefault));
    EXPECT_FALSE(list.Contains(onPlayer));

    camera->cullingMask = 0;
    EXPECT_EQ(Collect().meshCount(), 0u);
    // A 32-bit mask has bits 0 to 31. Layer 32 must be answered with false rather than by a shift
    // of 32, which C++ leaves undefined for a 32-bit value.
    EXPECT_FALSE(camera->IsLayerVisible(32));
}

TEST_F(DrawListTest, OnlyActiveEnabledRenderersInsideTheViewAreDrawn) {
    MeshRenderer* visible = Cube({0, 0, 10});
    // The disabled and the inactive cube stand beside the visible one, so their state is what
    // keeps them out, not their position.
    MeshRenderer* disabled = Cube({0, 1, 10});
    disabled->SetEnabled(false);
    MeshRenderer* inactive = Cube({0, -1, 10});
    inactive->gameObject()->SetActive(false);
    MeshRenderer* behind = Cube({0, 0, -10});
    // Ten units past the far plane is more than the cube can reach back: its corners lie about
    // 0.87 from its centre.
    MeshRenderer* beyondFar = Cube({0, 0, camera->farClipPlane + 10});
    // Big enough to reach into the view although its centre is outside it.
    MeshRenderer* large = Cube({30, 0, 10});
    // Scaled by 50, the cube spans x from 5 to 55 and z from -15 to 35. Its bounding radius is
    // about 43, more than the 30 units its centre lies to the side, so a test of the centre alone
    // would lose it.
    large->transform()->SetLocalScale({50, 50, 50});

    DrawList list = Collect();
    EXPECT_TRUE(list.Contains(visible));
    EXPECT_TRUE(list.Contains(large));
    EXPECT_FALSE(list.Contains(disabled));
    EXPECT_FALSE(list.Contains(inactive));
    EXPECT_FALSE(list.Contains(behind));
    EXPECT_FALSE(list.Contains(beyondFar));
    // Counts the cubes behind the camera and beyond the far plane. The disabled and inactive ones
    // are not counted as culled by the view, or this would be 4.
    EXPECT_EQ(list.culledByView, 2);
}

TEST_F(DrawListTest, MaterialCopiesArePerRenderer) {
    auto* shared = AssetDatabase::Create<Material>("Test/Render/SharedPaint");
    shared->color = {0.2f, 0.4f, 0.6f, 1};
    MeshRenderer* a = Cube({0, 0, 10});
    MeshRenderer* b = Cube({1, 0, 10});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // material() is more than a getter: the first call gives this renderer its own copy of the
    // shared material, so the colour is written to the copy and the asset keeps its own.
    a->material()->color = Colors::red;
    EXPECT_NE(a->material(), shared);
    EXPECT_EQ(a->material(), a->material()); // one copy, made once
    EXPECT_EQ(shared->color, Color(0.2f, 0.4f, 0.6f, 1));

    DrawList list = Collect();
    EXPECT_EQ(list.Find(a)->color, Colors::red);
    // Nothing has called material() on b yet, so it still draws with the shared material.
    EXPECT_EQ(list.Find(b)->color, shared->color);

    b->material()->color = Colors::blue;
    EXPECT_EQ(a->material()->color, Colors::red);

    // A new shared material replaces the copy.
    a->SetSharedMaterial(shared);
    // Setting a shared material drops the copy, and the red written through material() is lost
    // with it.
    EXPECT_FALSE(a->hasMaterialInstance());
    EXPECT_EQ(Collect().Find(a)->color, shared->color);

    // A renderer without any material draws white, and its copy starts white.
    MeshRenderer* bare = Cube({-1, 0, 10});
    // The gather comes before the material() call, so this covers drawing while there is no
    // material and no copy.
    EXPECT_EQ(Collect().Find(bare)->color, Colors::white);
    EXPECT_EQ(bare->material()->color, Colors::white);
}

TEST_F(DrawListTest, SeeThroughColoursGoToTheBlendedPass) {
    auto* go = Make("Sprite");
    go->transform()->SetPosition({0, 0, 5});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    // An alpha below 1 is what sends the sprite to the blended pass. The cube has no material,
    // draws opaque white and stays in the other one.
    sprite->color = {1, 1, 1, 0.5f};
    MeshRenderer* solid = Cube({1, 0, 10});

    DrawList list = Collect();
    // The batches are indexed by primitive type, and a sprite is drawn as a quad. Within a batch,
    // renderers and instances run in parallel: instances[0] holds the colour of renderers[0].
    const auto& quads = list.transparent[static_cast<std::size_t>(PrimitiveType::Quad)];
    ASSERT_EQ(quads.renderers.size(), 1u);
    EXPECT_EQ(quads.renderers[0], sprite);
    EXPECT_FLOAT_EQ(quads.instances[0].color.a, 0.5f);
    EXPECT_EQ(list.opaque[static_cast<std::size_t>(PrimitiveType::Cube)].renderers[0], solid);

    sprite->color.a = 1.0f;
    EXPECT_TRUE(Collect().opaque[static_cast<std::size_t>(PrimitiveType::Quad)].renderers.size() == 1u);
}

TEST_F(DrawListTest, MaterialAssetsReadColoursFromJson) {
    auto* m = dynamic_cast<Material*>(AssetDatabase::LoadFromText(
        "Test/Render/Brick",
        R"({"type": "Material", "color": [0.5, 0.25, 0.125], "skyTopColor": [0, 0, 1, 0.5]})"));
    ASSERT_NE(m, nullptr);
    // Three numbers give an opaque colour, with alpha filled in as 1. Four numbers keep the alpha
    // they name, 0.5 for the sky colour.
    EXPECT_EQ(m->color, Color(0.5f, 0.25f, 0.125f, 1.0f));
    EXPECT_EQ(m->skyTopColor, Color(0, 0, 1, 0.5f));

    Log::Clear();
    // One element of the wrong type fails the whole asset: the result is null, not a material with
    // part of its colour read, and the log names the field.
    EXPECT_EQ(AssetDatabase::LoadFromText("Test/Render/Bad", R"({"type": "Material", "color": [1, "x", 0]})"),
              nullptr);
    EXPECT_TRUE(Log::Contains("color"));
}

TEST_F(DrawListTest, OutlinesGatherRenderersExceptThoseMarkedOnTheirOwnObject) {
    auto* root = Make("Chest");
    root->transform()->SetPosition({0, 0, 10});
    auto* body = root->AddComponent<MeshRenderer>();
    auto* lid = Cube({0, 1, 10}, 0, root->transform());
    auto* marked = Cube({0, 2, 10}, 0, root->transform());
    marked->gameObject()->AddComponent<ExcludeFromOutline>();
    auto* underMarked = Cube({0, 3, 10}, 0, marked->transform());
    auto* hiddenChild = Cube({0, 4, 10}, 0, root->transform());
    hiddenChild->gameObject()->SetActive(false);

    auto* outline = root->AddComponent<Outline>();
    auto gathered = outline->renderers();
    auto has = [&](Renderer* r) { return std::find(gathered.begin(), gathered.end(), r) != gathered.end(); };
    EXPECT_TRUE(has(body));
    EXPECT_TRUE(has(lid));
    EXPECT_FALSE(has(marked));
    EXPECT_TRUE(has(underMarked)); // the marker is not inherited
    EXPECT_TRUE(has(hiddenChild)); // gathered; drawn once active

    // Adds up the sizes of the outline groups of a new gather, so each call reflects the state at
    // that moment.
    auto outlined = [&] {
        std::size_t n = 0;
        for (auto& o : Collect().outlines)
            n += o.size();
        return n;
    };
    // Five renderers hang under the root. The marked one is not gathered and the hidden child is
    // inactive, which leaves body, lid and underMarked.
    EXPECT_EQ(outlined(), 3u);
    outline->SetEnabled(false);
    EXPECT_EQ(outlined(), 0u);
    outline->SetEnabled(true);
    QualitySettings::SetQualityLevel(0); // "Very Low" draws no outlines
    EXPECT_EQ(outlined(), 0u);
    QualitySettings::SetQualityLevel(3);

    Object::Destroy(lid->gameObject());
    Frame();
    // The lid is gone after the frame. Body, underMarked and hiddenChild are still gathered, and
    // the inactive one is again not drawn, hence 3 here and 2 below.
    EXPECT_EQ(outline->renderers().size(), 3u);
    EXPECT_EQ(outlined(), 2u);
}
