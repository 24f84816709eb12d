/*
 * Writes small JSON assets under the fixture's data directory, loads them, and checks the
 * resulting objects or the logged errors. A type lists its fields once in Fields, and both loading
 * and SaveAsset go through that list; Validate can then reject values that parsed correctly. The
 * asset root and cache are static, so SetUp points them at the test folder and TearDown puts them
 * back. A failed load returns null and logs the file and the reason.
 */
#include "tests/support/SceneFixture.h"

#include "engine/core/AssetJson.h"
#include "engine/core/Resources.h"

#include <fstream>

using namespace engine;
using testing_support::SceneFixture;

namespace {
// A nested record rather than an asset: it has a field list but needs no "type" key in the file.
struct Entry {
    std::string name;
    int weight = 1;
    void Fields(AssetFields& f) {
        f.Field("name", name);
        f.Field("weight", weight);
    }
};

class Tuning : public DataAsset {
public:
    // A field missing from the file keeps its default. A non-zero default makes it visible if
    // loading reset the field instead.
    int count = 3;
    float speed = 1.5f;
    bool loud = false;
    std::string label = "none";
    glm::vec3 offset{0};
    std::vector<Entry> entries;
    // Written in the file as an asset path and resolved to the shared loaded object; stays null
    // when absent.
    Tuning* fallback = nullptr;
    TemplateRef prefab;
    void Fields(AssetFields& f) override {
        f.Field("count", count);
        f.Field("speed", speed);
        f.Field("loud", loud);
        f.Field("label", label);
        f.Field("offset", offset);
        f.Field("entries", entries);
        f.Field("fallback", fallback);
        f.Field("prefab", prefab);
    }
    void Validate(AssetFields& f) override {
        // An error raised here makes the whole load fail, just as a parse error does: a count of
        // -1 yields null.
        if (count < 0) f.Error("count", "must not be negative");
    }
};
} // namespace

class ResourcesTest : public SceneFixture {
protected:
    std::filesystem::path root;
    void SetUp() override {
        SceneFixture::SetUp();
        root = dataDir() / "assets";
        // An ofstream does not create folders, so Write relies on these being there.
        std::filesystem::create_directories(root / "Resources/Tuning/Sub");
        AssetDatabase::SetRoot(root);
        // Drops assets cached by an earlier test, which could otherwise be returned in place of a
        // file just written under the same path.
        AssetDatabase::ClearCache();
        AssetDatabase::RegisterType<Tuning>("Tuning");
    }
    void TearDown() override {
        AssetDatabase::ClearCache();
        // The root is static, so later tests in the same program would otherwise look in this
        // test's folder.
        AssetDatabase::SetRoot(STOKER_ASSETS_DIR);
        SceneFixture::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a load reads it.
        std::ofstream(root / (path + ".json")) << text;
    }
};

TEST_F(ResourcesTest, LoadsFieldsNestedRecordsAndReferencesOnceShared) {
    Write("Resources/Tuning/Base", R"({"type": "Tuning", "count": 9})");
    Write("Resources/Tuning/Main", R"({"type": "Tuning", "speed": 2.5, "loud": true, "label": "hi",
        "offset": [1, 2, 3], "entries": [{"name": "a", "weight": 4}, {"name": "b"}],
        "fallback": "Resources/Tuning/Base", "prefab": "House"})");
    auto* main = Resources::Load<Tuning>("Tuning/Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->count, 3); // missing field keeps its default
    EXPECT_FLOAT_EQ(main->speed, 2.5f);
    EXPECT_TRUE(main->loud);
    EXPECT_EQ(main->offset, glm::vec3(1, 2, 3));
    ASSERT_EQ(main->entries.size(), 2u);
    EXPECT_EQ(main->entries[0].weight, 4);
    EXPECT_EQ(main->entries[1].weight, 1);
    ASSERT_NE(main->fallback, nullptr);
    EXPECT_EQ(main->fallback->count, 9);
    EXPECT_EQ(main->prefab.name, "House");
    // The reference gave the path from the asset root, while Load takes it relative to Resources.
    // Both must lead to the same cached object.
    EXPECT_EQ(Resources::Load<Tuning>("Tuning/Base"), main->fallback); // one shared object
}

TEST_F(ResourcesTest, BadAssetsNameTheFileAndFieldAndLoadNothing) {
    struct Case {
        const char* name;
        const char* text;
        const char* expect;
    };
    // Each case breaks one thing and names the text the log must hold. Nested errors carry the
    // index, as in entries[0].name, and a file that is itself well formed still fails when its
    // reference cannot be loaded.
    for (auto c : {
             Case{"WrongType", R"({"type": "Tuning", "count": "many"})", "field 'count': expected an integer"},
             Case{"Nested", R"({"type": "Tuning", "entries": [{"name": 5}]})", "field 'entries[0].name'"},
             Case{"NotJson", R"({"type": "Tuning", )", "not valid JSON"},
             Case{"NoType", R"({"count": 1})", "field 'type'"},
             Case{"Unknown", R"({"type": "Nope"})", "unknown asset type 'Nope'"},
             Case{"Invalid", R"({"type": "Tuning", "count": -1})", "field 'count': must not be negative"},
             Case{"BadRef", R"({"type": "Tuning", "fallback": "Resources/Tuning/Missing"})", "Missing.json"},
         }) {
        // Cleared for each case, so a message left by an earlier one cannot satisfy the checks.
        Log::Clear();
        Write(std::string("Resources/Tuning/") + c.name, c.text);
        EXPECT_EQ(Resources::Load<Tuning>(std::string("Tuning/") + c.name), nullptr) << c.name;
        EXPECT_TRUE(Log::Contains(std::string("Tuning/") + c.name + ".json")) << c.name;
        EXPECT_TRUE(Log::Contains(c.expect)) << c.name;
    }
    Log::Clear();
    EXPECT_EQ(Resources::Load<Tuning>("Tuning/Absent"), nullptr);
    EXPECT_TRUE(Log::Contains("Tuning/Absent.json"));
}

TEST_F(ResourcesTest, LoadAllWalksSubfoldersInPathOrderAndSkipsBadOnes) {
    Write("Resources/Tuning/B", R"({"type": "Tuning", "label": "b"})");
    Write("Resources/Tuning/Sub/A", R"({"type": "Tuning", "label": "sub"})");
    Write("Resources/Tuning/A", R"({"type": "Tuning", "label": "a"})");
    Write("Resources/Tuning/Broken", R"({"type": "Tuning", "loud": 3})");
    // The files were written as B, Sub/A, A, so the order A, B, Sub/A must come from sorting.
    // Broken holds a number where a bool belongs and is left out without failing the rest: four
    // files, three results.
    auto all = Resources::LoadAll<Tuning>("Tuning/");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->label, "a");
    EXPECT_EQ(all[1]->label, "b");
    EXPECT_EQ(all[2]->label, "sub");
}

TEST_F(ResourcesTest, OneFieldListServesWritingToo) {
    // The text is parsed directly, without a file on disk; the path serves as the asset's name.
    auto* t = AssetDatabase::LoadFromText("Resources/Tuning/Text",
                                          R"({"type": "Tuning", "count": 4, "entries": [{"name": "x", "weight": 2}]})");
    ASSERT_NE(t, nullptr);
    // Saving walks the same Fields list, so the values return under the names they were read from.
    auto j = SaveAsset(*t);
    EXPECT_EQ(j["count"], 4);
    EXPECT_EQ(j["entries"][0]["weight"], 2);
    EXPECT_EQ(j["prefab"], nullptr);
}
