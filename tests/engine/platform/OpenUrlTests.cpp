/*
 * Checks which links OpenURL passes on and which it refuses. A recorder set by the fixture
 * collects each link that gets through, so a test compares that list, the return value and the
 * log.
 */
#include "tests/support/SceneFixture.h"
#include "engine/platform/OpenUrl.h"

using namespace engine;

namespace {

// Every case runs with a recorder in place, so no browser is ever started.
class OpenUrlTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        SetOpenUrlRecorder([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        // The recorder captures this fixture, so it has to be removed before the fixture goes
        // away.
        SetOpenUrlRecorder(nullptr);
        SceneFixture::TearDown();
    }
    std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, WebLinksAreHandedOverAsGiven) {
    for (const char* url :
         {"https://example.com/game?ref=stoker&x=1", "http://example.com", "HTTPS://Example.com/A B"}) {
        // Emptied for each link, so a size of 1 means this link was handed over exactly once.
        opened.clear();
        EXPECT_TRUE(OpenURL(url)) << url;
        ASSERT_EQ(opened.size(), 1u) << url;
        // The capitals and the space must survive: the scheme is matched without regard to case,
        // but the link is not rewritten.
        EXPECT_EQ(opened[0], url);
    }
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0u);
}

TEST_F(OpenUrlTest, OtherSchemesAndMalformedLinksAreRefusedWithALogLine) {
    const char* refused[] = {"ftp://example.com/file",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "mailto:someone@example.com",
                             "xdg-open://x",
                             "-https://example.com",
                             " https://example.com",
                             "https:example.com",
                             "http://",
                             "https:///etc/passwd",
                             "https://example.com/\nrm -rf",
                             ""};
    for (const char* url : refused) {
        // Without this, a warning from an earlier link would satisfy the check for the next one.
        Log::Clear();
        EXPECT_FALSE(IsOpenableUrl(url)) << url;
        EXPECT_FALSE(OpenURL(url)) << url;
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "OpenURL refused")) << url;
    }
    EXPECT_TRUE(opened.empty());
}

} // namespace
