// Sound presets: the clip choice rules, the pitch spread and the settings as a designer writes
// them in an asset. Plays go through the sounds player, so what is checked is what a pooled
// source was given.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/presentation/PositionSound.h"
#include "game/presentation/SoundPresetSettings.h"
#include "tests/game/presentation/SoundFixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace presentation_tests {
namespace {

// Adds no state of its own. TEST_F groups the cases below under this name, and gtest builds a
// fresh instance for each of them.
class SoundPresets : public SoundFixture {};

using Clips = std::vector<engine::AudioClip*>;

// One choice rule: the preset's list (letters name clips; a letter listed twice is the same
// clip twice), its flags, how many components play it in turn, and what the played sequence
// must show.
struct ChoiceCase {
    // Put on the trace stack by ChoiceRules, so a failure inside a check function names the row it
    // came from.
    const char* rule;
    std::string list;
    bool dontRepeatTwice;
    // When this and dontRepeatTwice are both set, only the exhaustive rule is expected to hold, so
    // a clip may come up twice where one round ends and the next begins.
    bool exhaustive;
    // Play i goes to user i % users, so this must be at least 1.
    int users;
    // Checks that want every clip to come up need enough plays for that. With 90 uniform,
    // independent picks from three clips, the chance of missing one is practically zero.
    int plays;
    // Receives the clips in the order they were played, with a null entry for each play whose
    // choice was empty.
    std::function<void(const Clips& list, const Clips& played)> check;
};

// Collapses duplicates and drops the order, so the list "aab" becomes the two clips a and b.
std::set<engine::AudioClip*> Distinct(const Clips& clips) {
    return {clips.begin(), clips.end()};
}

// Cuts the plays into consecutive blocks of n and compares each block with the list as sets. That
// proves a permutation only while the list's clips are all different. The list must not be empty,
// because the step would then be 0 and the loop would not advance. With "abc" and 30 plays the
// blocks start at 0, 3, 6 and so on up to 27, and a shorter tail would be skipped.
void EveryRunOfAllDistinctClipsIsAPermutation(const Clips& list, const Clips& played) {
    const std::size_t n = list.size();
    for (std::size_t start = 0; start + n <= played.size(); start += n) {
        Clips run(played.begin() + static_cast<long>(start), played.begin() + static_cast<long>(start + n));
        EXPECT_EQ(Distinct(run), Distinct(list)) << "run from play " << start;
    }
}

// Compares neighbours across the whole sequence, whichever user played them. With two users taking
// turns this holds only if the memory of the last clip lives in the shared preset.
void NeverTwiceInARow(const Clips&, const Clips& played) {
    for (std::size_t i = 1; i < played.size(); ++i)
        EXPECT_NE(played[i], played[i - 1]) << "play " << i;
}

void NeverNoneAndOnlyFromTheList(const Clips& list, const Clips& played) {
    for (engine::AudioClip* c : played) {
        // A fatal failure returns from this helper alone, so the loop over the cases carries on
        // with the next row.
        ASSERT_NE(c, nullptr);
        EXPECT_NE(std::find(list.begin(), list.end(), c), list.end());
    }
    EXPECT_EQ(Distinct(played), Distinct(list)) << "every clip of the list comes up";
}

TEST_F(SoundPresets, ChoiceRules) {
    // The no-repeat rows "a" and "aa" leave out NeverTwiceInARow, since with a single distinct
    // clip a repeat can't be avoided and playing it again is expected over silence.
    const std::vector<ChoiceCase> cases = {
        {"random", "abc", false, false, 1, 90, NeverNoneAndOnlyFromTheList},
        {"exhaustive", "abc", false, true, 1, 30,
         [](const Clips& l, const Clips& p) {
             NeverNoneAndOnlyFromTheList(l, p);
             EveryRunOfAllDistinctClipsIsAPermutation(l, p);
         }},
        {"both flags: only the exhaustive rule", "abcd", true, true, 1, 40,
         EveryRunOfAllDistinctClipsIsAPermutation},
        {"no repeat, shared by two users", "abc", true, false, 2, 60,
         [](const Clips& l, const Clips& p) {
             NeverNoneAndOnlyFromTheList(l, p);
             NeverTwiceInARow(l, p);
         }},
        {"a single clip, no repeat", "a", true, false, 1, 5, NeverNoneAndOnlyFromTheList},
        {"a single clip, exhaustive", "a", false, true, 1, 5, NeverNoneAndOnlyFromTheList},
        {"a duplicate clip, exhaustive", "aab", false, true, 1, 30, NeverNoneAndOnlyFromTheList},
        {"a duplicate clip, no repeat", "aa", true, false, 1, 5, NeverNoneAndOnlyFromTheList},
        {"an empty list, random", "", false, false, 1, 3,
         [](const Clips&, const Clips& p) { EXPECT_EQ(p, Clips(3, nullptr)); }},
        {"an empty list, exhaustive", "", false, true, 1, 3,
         [](const Clips&, const Clips& p) { EXPECT_EQ(p, Clips(3, nullptr)); }},
        {"an empty list, no repeat", "", true, false, 1, 3,
         [](const Clips&, const Clips& p) { EXPECT_EQ(p, Clips(3, nullptr)); }},
    };
    game::SoundsPlayer* player = MakePlayer(4);
    // Kept across the cases, so a letter stands for the same clip in every row and twice in "aab"
    // for the same pointer.
    std::map<char, engine::AudioClip*> tones;
    int n = 0;
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.rule);
        Clips list;
        for (char letter : c.list) {
            if (!tones.count(letter)) tones[letter] = Tone(std::string(1, letter));
            list.push_back(tones[letter]);
        }
        auto* preset =
            RandomPreset(list, c.dontRepeatTwice, c.exhaustive, "Test/Choice" + std::to_string(n++));
        std::vector<game::PositionSound*> users;
        for (int u = 0; u < c.users; ++u) {
            auto* user = Make("User")->AddComponent<game::PositionSound>();
            // All users of a row point at one preset, which is what makes the choice memory shared
            // between them.
            user->soundPreset = preset;
            users.push_back(user);
        }
        Clips played;
        for (int i = 0; i < c.plays; ++i) {
            engine::AudioSource* source = player->PlaySound(users[static_cast<std::size_t>(i % c.users)]);
            ASSERT_NE(source, nullptr) << "a source is taken even when the choice is empty";
            // Read straight after the play, because the pool has four sources and the fourth play
            // after this one puts another clip on the same source.
            played.push_back(source->clip);
            if (!source->clip) {
                EXPECT_FALSE(source->isPlaying()) << "an empty choice plays silence";
            }
        }
        c.check(list, played);
    }
}

TEST_F(SoundPresets, TheRandomMemoryStartsEmptyWhenTheAssetLoads) {
    const std::string text = R"({ "type": "SoundPresetRandom", "clips": [], "dontRepeatTwice": true })";
    auto* preset =
        dynamic_cast<game::SoundPresetRandom*>(engine::AssetDatabase::LoadFromText("Test/Loaded", text));
    ASSERT_NE(preset, nullptr);
    // The asset is loaded with an empty list and gets its clips here, so GetClip has something to
    // choose and remember.
    preset->clips = Tones({"x", "y"});
    preset->GetClip();
    // Shows that the memory was filled, without which the checks after OnLoaded would pass even if
    // it cleared nothing.
    ASSERT_NE(preset->LastUsedClip(), nullptr);
    preset->OnLoaded();
    EXPECT_EQ(preset->LastUsedClip(), nullptr);
    EXPECT_TRUE(preset->UsedClips().empty());
}

TEST_F(SoundPresets, PitchSpreadStaysWithinItsBoundsBothEndsIncluded) {
    game::SoundPresetSettings settings;
    settings.pitch = 1.0f;
    settings.randomizePitch = true;
    settings.randomizePitchBounds = {-0.1f, 0.1f};
    // Both starting values lie outside the range 0.9 to 1.1, so the first draw replaces them.
    float low = 2.0f, high = 0.0f;
    for (int i = 0; i < 300; ++i) {
        const float p = settings.GetPitch();
        ASSERT_GE(p, 0.9f - 1e-6f);
        ASSERT_LE(p, 1.1f + 1e-6f);
        low = std::min(low, p);
        high = std::max(high, p);
    }
    // Staying inside the bounds would also be true of a constant pitch. These two checks require
    // the draws to reach the outer quarters of the range on both sides.
    EXPECT_LT(low, 0.95f);
    EXPECT_GT(high, 1.05f);
    // Random draws would hardly ever land on the ends, so they are forced: 0 gives 1.0 - 0.1 = 0.9
    // and 1 gives 1.0 + 0.1 = 1.1.
    engine::Random::QueueValues({0.0f, 1.0f});
    EXPECT_FLOAT_EQ(settings.GetPitch(), 0.9f);
    EXPECT_FLOAT_EQ(settings.GetPitch(), 1.1f);

    // The bounds stay set, so the flag alone has to switch the spread off.
    settings.randomizePitch = false;
    EXPECT_FLOAT_EQ(settings.GetPitch(), 1.0f) << "no spread unless asked";
}

TEST_F(SoundPresets, SettingsAndClipsAreReadFromTheAsset) {
    // The mixer, its group and the clip are made before the preset is loaded, because the preset's
    // text refers to them by path, the group as "Test/Mixer:Effects".
    engine::AudioMixer* mixer = engine::AudioMixer::Create("Test/Mixer");
    mixer->AddGroup("Master");
    engine::AudioMixerGroup* effects = mixer->AddGroup("Effects");
    engine::AssetDatabase::LoadFromText("Test/Clip",
                                        R"({ "type": "AudioClip", "Synth": { "Length": 0.2 } })");
    const std::string text = R"({
        "type": "SoundPresetDefault",
        "clip": "Test/Clip",
        "soundPresetSettings": { "mixerGroup": "Test/Mixer:Effects", "volume": 0.5, "spatialBlend": 1,
                                 "pitch": 0.8, "randomizePitch": true, "randomizePitchBounds": [-0.2, 0.3] }
    })";
    auto* preset =
        dynamic_cast<game::SoundPresetDefault*>(engine::AssetDatabase::LoadFromText("Test/Door", text));
    ASSERT_NE(preset, nullptr);
    ASSERT_NE(preset->clip, nullptr);
    EXPECT_FLOAT_EQ(preset->clip->length(), 0.2f);
    const game::SoundPresetSettings& s = preset->GetSettings();
    EXPECT_EQ(s.GetMixerGroup(), effects);
    EXPECT_FLOAT_EQ(s.GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(s.GetSpatialBlend(), 1.0f);
    // The flag and the bounds are compared instead of GetPitch, which would return a random value
    // between 0.6 and 1.1 here.
    EXPECT_TRUE(s.randomizePitch);
    EXPECT_EQ(s.randomizePitchBounds, glm::vec2(-0.2f, 0.3f));

    // A defaults-only record is flat, full level, unshifted, on the default group.
    game::SoundPresetSettings plain;
    // Null means that no group was chosen, and the sounds player then uses its own defaultGroup.
    EXPECT_EQ(plain.GetMixerGroup(), nullptr);
    EXPECT_FLOAT_EQ(plain.GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(plain.GetSpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(plain.GetPitch(), 1.0f);
}

} // namespace
} // namespace presentation_tests
