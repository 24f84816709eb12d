/*
 * Checks the audio code from decibel conversion and mixer groups through source playback to WAV
 * decoding, without a sound card. Most playback tests use clips of one constant sample value, so
 * the first mixed frame directly shows the gain that source, group, mixer and listener position
 * produce. Time moves only when a test steps frames, which is how delays, loops and clip ends are
 * reached. Helpers build WAV bytes in memory for the decoder, and one fixture writes them to a
 * temporary asset folder to test clips loaded from files.
 */
#include "tests/support/SceneFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/AssetJson.h"
#include "engine/core/FrameLoop.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoices.h"
#include "engine/core/Time.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

using namespace engine;

namespace {

// A clip whose every sample is `level`: what comes out of the mixer is then the gain itself.
AudioClip* Constant(float seconds, float level = 1.0f, int rate = 48000) {
    // One channel, with seconds times rate samples: 0.5 s at 48000 Hz gives 24000.
    return AudioClip::Create("constant", std::vector<float>(static_cast<std::size_t>(seconds * rate), level),
                             1, rate);
}

// 16-bit PCM or 32-bit float WAV bytes from interleaved samples.
std::vector<std::uint8_t> Wav(const std::vector<float>& samples, int channels, int rate, int bits,
                              int format = 1) {
    std::vector<std::uint8_t> out;
    // WAV numbers are little-endian, so the lowest byte goes out first, whatever the byte order of
    // the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * (bits / 8));
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    u32(36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(static_cast<std::uint16_t>(format));
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame over all channels. For 16-bit stereo at 22050 Hz
    // these are 88200 and 4.
    u32(static_cast<std::uint32_t>(rate * channels * bits / 8));
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(static_cast<std::uint16_t>(bits));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(dataBytes);
    for (float s : samples) {
        if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so -1 is stored as 1, 0 as 128
            // and 1 as 255.
            out.push_back(static_cast<std::uint8_t>(std::lround(s * 127.0f) + 128));
        } else if (bits == 16) {
            // Goes through the signed type first so that negative samples keep their two's
            // complement bits: -1 becomes -32767, stored as 0x8001.
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))));
        } else {
            std::uint32_t u;
            // Copies the float's bit pattern instead of converting its value; a cast would turn
            // 0.5 into 0.
            std::memcpy(&u, &s, 4);
            u32(u);
        }
    }
    return out;
}

// A data asset naming a mixer group, as sound presets do.
struct GroupHolder : DataAsset {
    AudioMixerGroup* group = nullptr;
    void Fields(AssetFields& f) override { f.Field("Group", group); }
};

class AudioTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterAudioAssetTypes();
        // Listener volume and pause are static, so a value left by an earlier test would otherwise
        // scale or silence what this one measures.
        AudioListener::SetVolume(1.0f);
        AudioListener::SetPause(false);
    }

    AudioSource* MakeSource(AudioClip* clip, const std::string& name = "Source") {
        auto* s = Make(name)->AddComponent<AudioSource>();
        s->clip = clip;
        return s;
    }

    // Left and right of the first mixed frame.
    std::pair<float, float> MixedLevel() {
        // Sixteen stereo frames, left and right interleaved. One frame is enough to read the gain
        // because the test clips are constant.
        float buffer[2 * 16];
        Audio::MixForTests(buffer, 16);
        return {buffer[0], buffer[1]};
    }
};

TEST(Decibels, LinearToDecibelsIsFlooredAtMinus80) {
    struct Case {
        float linear, decibels;
    };
    // The decibel value is 20 times the base-10 logarithm of the gain, so halving costs 6.0206 dB.
    // Zero, negative and NaN inputs have no usable logarithm and must come out as the floor too.
    const Case cases[] = {
        {1.0f, 0.0f},    {0.5f, -6.0206f}, {0.1f, -20.0f},
        {2.0f, 6.0206f}, {1e-5f, -80.0f}, // -100 dB is below the floor
        {0.0f, -80.0f},  {-1.0f, -80.0f},  {std::numeric_limits<float>::quiet_NaN(), -80.0f}};
    for (auto& c : cases)
        EXPECT_NEAR(LinearToDecibels(c.linear), c.decibels, 1e-3f) << c.linear;
}

TEST(Decibels, DecibelsToLinearInvertsAboveTheFloorAndIsSilentAtIt) {
    EXPECT_FLOAT_EQ(DecibelsToLinear(0.0f), 1.0f);
    EXPECT_NEAR(DecibelsToLinear(-6.0206f), 0.5f, 1e-4f);
    EXPECT_NEAR(DecibelsToLinear(LinearToDecibels(0.3f)), 0.3f, 1e-5f);
    // Exactly 0, not the 0.0001 that the formula gives for -80 dB, so the lowest setting is true
    // silence.
    EXPECT_EQ(DecibelsToLinear(-80.0f), 0.0f);
    EXPECT_EQ(DecibelsToLinear(-std::numeric_limits<float>::infinity()), 0.0f);
}

TEST_F(AudioTest, ExposedParameterHoldsDecibelsClampedToItsRange) {
    auto* mixer = AudioMixer::Create("Test/Mixer");
    auto* master = mixer->AddGroup("Master");
    mixer->ExposeVolume("MasterVolume", master);

    // Starts at a value the mixer cannot hold, so reading 0 proves that GetFloat wrote it.
    float v = 123.0f;
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", v));
    EXPECT_EQ(v, 0.0f);

    struct Case {
        float set, expected;
    };
    // The range is -80 to 20 dB. Values outside it are clamped, not refused: SetFloat still
    // returns true, and NaN lands on the floor.
    const Case cases[] = {{20.0f * std::log10(0.5f), -6.0206f},
                          {-20.0f, -20.0f},
                          {-std::numeric_limits<float>::infinity(), -80.0f}, // a volume of 0
                          {-200.0f, -80.0f},
                          {std::numeric_limits<float>::quiet_NaN(), -80.0f},
                          {50.0f, 20.0f}};
    for (auto& c : cases) {
        ASSERT_TRUE(mixer->SetFloat("MasterVolume", c.set));
        ASSERT_TRUE(mixer->GetFloat("MasterVolume", v));
        EXPECT_NEAR(v, c.expected, 1e-3f) << c.set;
    }
    // Clearing drops the value that was set, here the 20 dB of the last case, and brings back the
    // group's initial 0 dB.
    ASSERT_TRUE(mixer->ClearFloat("MasterVolume"));
    mixer->GetFloat("MasterVolume", v);
    EXPECT_EQ(v, 0.0f);
}

TEST_F(AudioTest, UnknownParameterIsRefusedWithOneWarning) {
    auto* mixer = AudioMixer::Create("Test/Mixer");
    mixer->AddGroup("Master");
    EXPECT_FALSE(mixer->SetFloat("Nope", -10.0f));
    float v = 7.0f;
    EXPECT_FALSE(mixer->GetFloat("Nope", v));
    // A failed read must leave the caller's variable as it was. The set and the get of the same
    // unknown name share one warning.
    EXPECT_EQ(v, 7.0f);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Log::Contains("Nope"));
}

TEST_F(AudioTest, MixerAssetBuildsGroupsUnderTheMasterAndGainsMultiply) {
    auto* mixer = dynamic_cast<AudioMixer*>(AssetDatabase::LoadFromText("Audio/TestMixer", R"({
        "type": "AudioMixer",
        "Groups": [ { "Name": "Master" }, { "Name": "SFX", "Parent": "Master", "Volume": -6.0206 },
                    { "Name": "Music" } ],
        "Parameters": [ { "Name": "MasterVolume", "Group": "Master", "Value": 0 } ] })"));
    ASSERT_NE(mixer, nullptr);
    auto* sfx = mixer->FindGroup("SFX");
    auto* music = mixer->FindGroup("Music");
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(sfx->audioMixer(), mixer);
    EXPECT_EQ(sfx->parent(), mixer->masterGroup());
    EXPECT_EQ(music->parent(), mixer->masterGroup()); // no parent named: under the master
    EXPECT_NEAR(sfx->EffectiveGain(), 0.5f, 1e-4f);

    // Gains multiply down the tree: 0.5 for the master times 0.5 for SFX is 0.25, while Music has
    // only the master's 0.5.
    mixer->SetFloat("MasterVolume", -6.0206f);
    EXPECT_NEAR(sfx->EffectiveGain(), 0.25f, 1e-4f);
    EXPECT_NEAR(music->EffectiveGain(), 0.5f, 1e-4f);
    mixer->SetFloat("MasterVolume", -80.0f);
    EXPECT_EQ(sfx->EffectiveGain(), 0.0f);

    // A group is referred to by the mixer's asset path, a colon and the group name. Loading
    // resolves that to the very same group object and saving writes the same text back. A group
    // the mixer lacks makes the whole load fail.
    AssetDatabase::RegisterType<GroupHolder>("GroupHolder");
    auto* holder = dynamic_cast<GroupHolder*>(AssetDatabase::LoadFromText(
        "Test/Holder", R"({ "type": "GroupHolder", "Group": "Audio/TestMixer:SFX" })"));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->group, sfx);
    EXPECT_EQ(SaveAsset(*holder)["Group"], "Audio/TestMixer:SFX");
    EXPECT_EQ(AssetDatabase::LoadFromText("Test/Holder2",
                                          R"({ "type": "GroupHolder", "Group": "Audio/TestMixer:Voice" })"),
              nullptr);
}

TEST_F(AudioTest, MixerAssetWithAnUnknownParentIsRefusedNamingTheField) {
    auto* a = AssetDatabase::LoadFromText("Audio/BadMixer", R"({
        "type": "AudioMixer",
        "Groups": [ { "Name": "Master" }, { "Name": "SFX", "Parent": "Effects" } ] })");
    // The parent Effects is never declared. The load returns null and the error gives the index of
    // the group at fault.
    EXPECT_EQ(a, nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Groups[1].Parent"));
}

TEST_F(AudioTest, WhatIsHeardFollowsSourceVolumeGroupAndMixerParameter) {
    auto* mixer = AudioMixer::Create("Test/Mixer");
    auto* master = mixer->AddGroup("Master");
    auto* sfx = mixer->AddGroup("SFX", master);
    mixer->ExposeVolume("MasterVolume", master);

    auto* source = MakeSource(Constant(1.0f));
    source->outputAudioMixerGroup = sfx;
    source->Play();

    auto [l, r] = MixedLevel();
    EXPECT_NEAR(l, 1.0f, 1e-4f);
    EXPECT_NEAR(r, 1.0f, 1e-4f);

    mixer->SetFloat("MasterVolume", LinearToDecibels(0.5f));
    EXPECT_NEAR(MixedLevel().first, 0.5f, 1e-3f);

    // The source's own volume multiplies with the mixer: 0.5 times 0.5 is 0.25.
    source->volume = 0.5f;
    EXPECT_NEAR(MixedLevel().first, 0.25f, 1e-3f);

    mixer->SetFloat("MasterVolume", LinearToDecibels(0.0f));
    EXPECT_EQ(MixedLevel().first, 0.0f);

    // Volume and mixer go back to full gain first, so that mute alone accounts for the silence.
    source->volume = 1.0f;
    mixer->SetFloat("MasterVolume", 0.0f);
    source->mute = true;
    EXPECT_EQ(MixedLevel().first, 0.0f);
}

TEST_F(AudioTest, PositionedSourceFallsOffWithDistanceAndPansToItsSide) {
    Make("Ears")->AddComponent<AudioListener>(); // at the origin, facing +Z: +X is to the right
    auto* source = MakeSource(Constant(1.0f));
    source->transform()->SetPosition({5, 0, 0});
    source->spatialBlend = 1.0f;
    source->minDistance = 1.0f;
    source->Play();

    auto [l, r] = MixedLevel();
    EXPECT_NEAR(r, 0.2f, 1e-3f); // 1 m / 5 m, fully to the right
    EXPECT_NEAR(l, 0.0f, 1e-3f);

    // With no spatial blend the position is ignored, and both ears get full level although the
    // source is still 5 m away.
    source->spatialBlend = 0.0f;
    auto [l2, r2] = MixedLevel();
    EXPECT_NEAR(l2, 1.0f, 1e-4f);
    EXPECT_NEAR(r2, 1.0f, 1e-4f);
}

TEST_F(AudioTest, StartJoinsTheFrameOnceStopLeavesItAndASourceStartsItAgain) {
    // Audio must be out of the frame loop before the modules are counted, or the count would
    // already include it and the comparisons would be off by one.
    Audio::Stop(); // whatever set-up may have started
    const std::size_t before = FrameLoop::modules().size();
    EXPECT_TRUE(Audio::Start());
    EXPECT_TRUE(Audio::Start());
    EXPECT_EQ(FrameLoop::modules().size(), before + 1) << "a second Start joins nothing more";
    EXPECT_FALSE(Audio::hasDevice()) << "the null device unless the sound card is asked for";
    Audio::Stop();
    EXPECT_EQ(FrameLoop::modules().size(), before);

    // The first source to play starts the module again, and the frame moves its voice on.
    auto* source = MakeSource(Constant(1.0f));
    source->PlayDelayed(0.5f);
    EXPECT_EQ(FrameLoop::modules().size(), before + 1);
    // Of the 0.6 s, the delay takes 0.5, which leaves the clip about 0.1 s in.
    Step(0.6f);
    EXPECT_NEAR(source->time(), 0.1f, 0.05f);
}

TEST_F(AudioTest, PlayDelayedWaitsScaledSecondsThenPlaysToTheClipsEnd) {
    Time::SetTimeScale(0.5f);
    auto* source = MakeSource(Constant(1.0f));
    source->PlayDelayed(0.5f); // 0.5 scaled seconds: one unscaled second at half speed

    EXPECT_TRUE(source->isPlaying()); // waiting counts as playing
    // At half speed this is 0.45 scaled seconds, just short of the 0.5 s delay, so the clip
    // position must still be 0.
    Step(0.9f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    Step(0.6f); // 1.5 s: half a second into the clip (the clip plays at real speed)
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.05f);

    // One second went on the delay, so the clip is 0.9 s in and has not ended.
    Step(0.4f); // 1.9 s
    EXPECT_TRUE(source->isPlaying());
    Step(0.2f); // 2.1 s: past the end
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

TEST_F(AudioTest, PlayRestartsAndLoopingWrapsAroundTheEnd) {
    auto* source = MakeSource(Constant(1.0f));
    source->Play();
    Step(0.6f);
    EXPECT_NEAR(source->time(), 0.6f, 0.02f);
    // Playing again rewinds the voice in use instead of adding a second one, hence the count of 1.
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Audio::VoiceCount(), 1u);

    source->loop = true;
    // From 0, 1.25 s in a 1 s clip wraps once and ends at 0.25.
    Step(1.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseResumes) {
    auto* source = MakeSource(Constant(1.0f));
    source->Play();
    Step(0.3f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Longer than the whole clip: if time ran on during the pause, the source would finish here.
    Step(2.0f);
    EXPECT_NEAR(source->time(), 0.3f, 0.02f);
    EXPECT_EQ(MixedLevel().first, 0.0f);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 0.3 s before the pause plus 0.6 makes 0.9, still inside the 1 s clip. The next 0.2 s passes
    // its end.
    Step(0.6f);
    EXPECT_TRUE(source->isPlaying());
    Step(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotLayersOverTheMainClipAndStopEndsBoth) {
    auto* source = MakeSource(Constant(2.0f, 0.5f));
    auto* blip = Constant(0.5f, 0.25f);
    // The second argument scales this one shot only: 0.25 times 0.5 gives 0.125. It counts as
    // playing although the main clip's time stays at 0.
    source->PlayOneShot(blip, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f); // the main clip is not playing
    EXPECT_NEAR(MixedLevel().first, 0.125f, 1e-3f);
    Step(0.6f);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(blip);
    // The two voices add up: 0.5 from the main clip and 0.25 from the one shot.
    EXPECT_NEAR(MixedLevel().first, 0.75f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

TEST_F(AudioTest, OnlyAnActiveEnabledSourcePlays) {
    auto* source = MakeSource(Constant(1.0f));
    source->playOnAwake = true;
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    // Play on an inactive source starts nothing and leaves a warning, so a missing sound can be
    // traced in the log.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "disabled audio source"));

    source->gameObject()->SetActive(true); // play on awake: plays again when enabled
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, SwappingTheClipStopsTheOldOne) {
    auto* source = MakeSource(Constant(1.0f));
    source->Play();
    source->clip = Constant(1.0f, 0.5f);
    // The swap is noticed in the frame update, not at the assignment. Play then starts the new
    // clip, whose level of 0.5 tells it from the old one.
    Frame();
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_NEAR(MixedLevel().first, 0.5f, 1e-4f);
}

TEST_F(AudioTest, DestroyedSourceLeavesNoVoiceBehind) {
    auto* source = MakeSource(Constant(5.0f));
    // A looping voice never ends by itself, and the one shot lasts 5 s, so only the source's
    // destruction can bring the count to 0 after one frame.
    source->loop = true;
    source->Play();
    source->PlayOneShot(Constant(5.0f));
    EXPECT_EQ(Audio::VoiceCount(), 2u);
    Object::Destroy(source->gameObject());
    Frame();
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

TEST_F(AudioTest, SynthesisedClipHasItsLengthAndStaysWithinItsVolume) {
    for (const char* wave : {"sine", "square", "triangle", "saw", "noise"}) {
        SynthSettings s;
        s.Wave = wave;
        s.Length = 0.25f;
        s.Volume = 0.4f;
        s.SampleRate = 8000;
        auto* clip = AudioClip::Synthesize(wave, s);
        // 0.25 s at 8000 Hz is 2000 samples.
        EXPECT_EQ(clip->samples(), 2000) << wave;
        EXPECT_NEAR(clip->length(), 0.25f, 1e-6f) << wave;
        float peak = 0;
        for (float v : clip->data()->data)
            peak = std::max(peak, std::fabs(v));
        // The volume bounds the peak, with a little room for rounding. The lower bound of half the
        // volume catches a wave that comes out silent or far too quiet.
        EXPECT_LE(peak, 0.4f + 1e-5f) << wave;
        EXPECT_GT(peak, 0.2f) << wave;
    }
}

TEST_F(AudioTest, ASynthesisedClipIsMadeOncePerNameAndSettings) {
    SynthSettings s;
    s.Frequency = 1320.0f;
    s.EndFrequency = 1760.0f;
    AudioClip* clip = AudioClip::Synthesize("Chime", s);
    // The same name with equal settings returns the same clip object. A change in either, such as
    // the doubled length below, makes a new one.
    EXPECT_EQ(AudioClip::Synthesize("Chime", s), clip);
    EXPECT_NE(AudioClip::Synthesize("Other Chime", s), clip);
    s.Length *= 2.0f;
    AudioClip* longer = AudioClip::Synthesize("Chime", s);
    EXPECT_NE(longer, clip);
    EXPECT_NEAR(longer->length(), 2.0f * clip->length(), 1e-6f);
}

TEST_F(AudioTest, SynthesisedClipFromAnAsset) {
    auto* clip = dynamic_cast<AudioClip*>(AssetDatabase::LoadFromText(
        "Sounds/Blip",
        R"({ "type": "AudioClip", "Synth": { "Wave": "noise", "Length": 0.5, "SampleRate": 1000 } })"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 500);
    EXPECT_EQ(clip->frequency(), 1000);
}

// One parameter set for the decoder test; the label becomes part of the test's name. Format 1 is
// integer PCM and 3 is IEEE float, as in the WAV header.
struct WavCase {
    const char* label;
    int channels, bits, format;
};

class WavDecodeTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavDecodeTest, DecodesSamplesChannelsAndRate) {
    const auto& c = GetParam();
    // Six values divide evenly into one or two channels. The decoder returns them interleaved, so
    // the output size is 6 for stereo as well, not 3.
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 0.25f, 1.0f, -1.0f};
    auto bytes = Wav(samples, c.channels, 22050, c.bits, c.format);
    std::vector<float> out;
    int channels = 0, rate = 0;
    std::string error;
    ASSERT_TRUE(DecodeWav(bytes, out, channels, rate, error)) << error;
    EXPECT_EQ(channels, c.channels);
    EXPECT_EQ(rate, 22050);
    ASSERT_EQ(out.size(), samples.size());
    // The coarse 8-bit steps need a wider margin. A full-scale sample read back as 127/128 is off
    // by about 0.008, within 0.01 but far outside the limit used for the other formats.
    const float tolerance = c.bits == 8 ? 1.0f / 100 : 1.0f / 30000;
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_NEAR(out[i], samples[i], tolerance) << i;
}

INSTANTIATE_TEST_SUITE_P(Formats, WavDecodeTest,
                         ::testing::Values(WavCase{"pcm8_mono", 1, 8, 1}, WavCase{"pcm16_stereo", 2, 16, 1},
                                           WavCase{"float32_mono", 1, 32, 3}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(WavDecode, RefusesWhatIsNotAWaveFile) {
    std::vector<float> out;
    int channels = 0, rate = 0;
    std::string error;
    const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'};
    EXPECT_FALSE(DecodeWav(text, out, channels, rate, error));
    EXPECT_FALSE(error.empty());

    auto noData = Wav({0.5f}, 1, 8000, 16);
    // The RIFF header takes 12 bytes and the format chunk 24, so the cut at 36 falls right before
    // the data chunk.
    noData.resize(36); // header and format only
    EXPECT_FALSE(DecodeWav(noData, out, channels, rate, error));
    EXPECT_EQ(error, "no data chunk");

    // Only the format number differs from a valid 16-bit file, so the refusal comes from that
    // field.
    auto adpcm = Wav({0.5f, 0.5f}, 1, 8000, 16, 2);
    EXPECT_FALSE(DecodeWav(adpcm, out, channels, rate, error));
}

class ClipFileTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The asset root is shared static state. It is saved here and put back in TearDown, so
        // that later tests do not look in this test's folder.
        oldRoot_ = AssetDatabase::root();
        AssetDatabase::SetRoot(dataDir() / "assets");
        std::filesystem::create_directories(dataDir() / "assets" / "Sounds");
    }
    void TearDown() override {
        AssetDatabase::SetRoot(oldRoot_);
        AudioTest::TearDown();
    }
    std::filesystem::path oldRoot_;
};

TEST_F(ClipFileTest, ClipAssetReadsItsWaveFile) {
    auto bytes = Wav(std::vector<float>(4000, 0.5f), 1, 8000, 16);
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the asset is loaded.
    std::ofstream(dataDir() / "assets" / "Sounds" / "tick.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto* clip = dynamic_cast<AudioClip*>(
        AssetDatabase::LoadFromText("Sounds/Tick", R"({ "type": "AudioClip", "File": "Sounds/tick.wav" })"));
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-6f);
    EXPECT_EQ(AudioClip::FromFile("Sounds/tick.wav")->samples(), 4000);
    // Asking for the same path twice must give the same clip object, not a second decoded copy.
    EXPECT_EQ(AudioClip::FromFile("Sounds/tick.wav"), AudioClip::FromFile("Sounds/tick.wav"));
}

TEST_F(ClipFileTest, MissingClipFileIsLoggedByNameAndPlaysNothing) {
    auto* clip = dynamic_cast<AudioClip*>(
        AssetDatabase::LoadFromText("Sounds/Gone", R"({ "type": "AudioClip", "File": "Sounds/gone.wav" })"));
    ASSERT_NE(clip, nullptr); // the asset stays usable, so whatever names it still loads
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Sounds/gone.wav"));
    EXPECT_EQ(clip->length(), 0.0f);

    auto* source = MakeSource(clip);
    // A clip of length 0 starts no voice, either as the main clip or as a one shot.
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

} // namespace
