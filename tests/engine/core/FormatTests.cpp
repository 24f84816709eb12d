/*
 * Pins the exact text Format and ToFixed produce, and the bounds, queue and repeatability of
 * Random. The tests of Random begin with a seed, because the generator is shared static state and
 * earlier draws would shift the sequence. Queued integers are the one case where exact draws are
 * expected.
 */
#include "engine/core/Format.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FormatTest, GameFormatsAreCultureInvariant) {
    struct Case {
        std::string got, want;
    };
    // Doubled braces print literally, so {{{0}}} yields {x}. Rounding -0.04 to one decimal gives
    // zero, which must lose its minus sign.
    for (auto& c : {
             Case{Format("{0:D2}:{1:D2}", 7, 5), "07:05"},
             Case{Format("{0:F0}m", 1234.6f), "1235m"},
             Case{Format("{0:F1}", 2.26), "2.3"},
             Case{Format("{0}", 12.5f), "12.5"},
             Case{Format("{0}", 35.0f), "35"},
             Case{Format("{0}", 0.1f), "0.1"},
             Case{Format("{0} {1}", true, false), "True False"},
             Case{Format("$ {0}", 1000000), "$ 1000000"},
             Case{Format("{{{0}}}", "x"), "{x}"},
             Case{ToFixed(-0.04, 1), "0.0"},
         })
        EXPECT_EQ(c.got, c.want);
}

TEST(RandomTest, RangesFollowTheGameRules) {
    Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        // The upper bound is excluded for integers but allowed for floats.
        ASSERT_TRUE(v >= 0 && v < 3);
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_TRUE(f >= 1.0f && f <= 2.0f);
        int r = Random::Range(9, 1); // reversed: swapped
        ASSERT_TRUE(r >= 1 && r < 9);
    }
    // An empty range returns its bound instead of failing.
    EXPECT_EQ(Random::Range(4, 4), 4);
    // Queued values are handed out in order by the next integer draws; these four fit the 0 to 9
    // range used below.
    Random::QueueInts({3, 0, 7, 1});
    std::string code;
    for (int i = 0; i < 4; ++i) code += std::to_string(Random::Range(0, 10));
    EXPECT_EQ(code, "3071");
}

TEST(RandomTest, SameSeedSameSequence) {
    Random::InitState(99);
    std::vector<int> a;
    for (int i = 0; i < 8; ++i) a.push_back(Random::Range(0, 1000));
    Random::InitState(99);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::Range(0, 1000), a[static_cast<std::size_t>(i)]);
}
