/*
 * Runs images through whole frames and through asset loading and saving. Sprites are looked up by
 * name, and a name that has not been registered yet still gives an object that images and assets
 * can hold until the real sprite arrives.
 */
#include "tests/engine/ui/UiFixture.h"
#include "engine/core/Log.h"
#include "engine/core/AssetJson.h"
#include "engine/core/Resources.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

class ImageTest : public UiFixture {};

TEST_F(ImageTest, FillAmountIsClampedToZeroOne) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("Bar", canvas->transform(), {100, 10});
    const std::pair<float, float> cases[] = {
        {0.25f, 0.25f}, {-0.5f, 0.0f}, {1.7f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (auto [input, stored] : cases) {
        image->SetFillAmount(input);
        EXPECT_FLOAT_EQ(image->fillAmount(), stored) << input;
    }
}

TEST_F(ImageTest, MissingSpriteIsLoggedOnceByNameWhileShown) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("Icon", canvas->transform(), {64, 64});
    image->SetSprite("Icons/Lantern");
    image->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(Log::Contains("Icons/Lantern")) << "hidden images report nothing";

    image->gameObject()->SetActive(true);
    // Three frames pass but one warning is expected, so the report is not repeated per frame.
    Frames(3);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Sprite 'Icons/Lantern' is missing"));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(image->rectTransform(), {960, 540}))
        << "it still takes part in layout and hit testing";

    // Registered later (content may load after the assets that name it): no longer missing.
    Sprite* s = Sprite::Register("Icons/Lantern", Sprite::Shape::Ellipse, Colors::yellow, {32, 48});
    // Registering fills in the object the image already holds, so the pointer stays the same and
    // no second SetSprite is needed.
    EXPECT_EQ(s, image->sprite);
    EXPECT_FALSE(s->isMissing());
    image->SetNativeSize();
    EXPECT_NEAR(image->rectTransform()->rect().width, 32, 1e-4f);
    EXPECT_NEAR(image->rectTransform()->rect().height, 48, 1e-4f);
}

class IconAsset : public DataAsset {
public:
    Sprite* icon = nullptr;
    // Starts from a looked-up sprite, so the null check after loading shows that the JSON null was
    // written over it.
    Sprite* none = Sprite::Find("Placeholder");
    void Fields(AssetFields& f) override {
        f.Field("Icon", icon);
        f.Field("None", none);
    }
};

TEST_F(ImageTest, DataAssetsNameSpritesByName) {
    AssetDatabase::RegisterType<IconAsset>("UiTestIconAsset");
    auto* asset = dynamic_cast<IconAsset*>(AssetDatabase::LoadFromText(
        "Tests/Icon", R"({"type": "UiTestIconAsset", "Icon": "Icons/Coal", "None": null})"));
    ASSERT_NE(asset, nullptr);
    // The test never registers this name; equal names give the same object, so comparing pointers
    // is enough.
    EXPECT_EQ(asset->icon, Sprite::Find("Icons/Coal"));
    EXPECT_EQ(asset->none, nullptr);
    AssetJson saved = SaveAsset(*asset);
    EXPECT_EQ(saved["Icon"], "Icons/Coal");
    EXPECT_TRUE(saved["None"].is_null());
}

} // namespace
