#pragma once

#include "engine/core/Resources.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace audio_detail {
struct ClipSamples;
}

// A short sound made in code where the game has no recording: one waveform with an optional
// pitch sweep and a linear attack and release.
struct SynthSettings {
    std::string Wave = "sine"; // "sine", "square", "triangle", "saw", "noise"
    float Frequency = 440.0f;  // Hz at the start
    float EndFrequency = 0.0f; // Hz at the end; 0 keeps Frequency
    float Length = 0.25f;      // seconds
    float Volume = 0.5f;       // peak amplitude, 0..1
    float Attack = 0.005f;     // seconds of fade-in
    float Release = 0.05f;     // seconds of fade-out at the end
    std::uint32_t Seed = 1;    // the noise pattern (the game's Random is left alone)
    int SampleRate = 44100;    // of the made clip

    bool operator==(const SynthSettings&) const = default;

    void Fields(AssetFields& f) {
        f.Field("Wave", Wave);
        f.Field("Frequency", Frequency);
        f.Field("EndFrequency", EndFrequency);
        f.Field("Length", Length);
        f.Field("Volume", Volume);
        f.Field("Attack", Attack);
        f.Field("Release", Release);
        f.Field("Seed", Seed);
        f.Field("SampleRate", SampleRate);
    }
};

// Sound data. As a data asset it names either a WAV file under assets/ or a synthesised sound:
//   { "type": "AudioClip", "File": "Sounds/coins.wav" }
//   { "type": "AudioClip", "Synth": { "Wave": "noise", "Length": 0.3 } }
// A file that is missing or unreadable is logged with its name; the clip then stays empty
// (length 0) and plays nothing. Clips are never destroyed.
class AudioClip : public DataAsset {
public:
    AudioClip();
    ~AudioClip() override;

    // Seconds.
    float length() const;
    // Frames (one sample per channel).
    int samples() const;
    int channels() const;
    int frequency() const;
    bool empty() const { return samples() == 0; }

    // Clips made in code live for the whole run.
    static AudioClip* Create(std::string name, std::vector<float> interleaved, int channels, int frequency);
    // Made once per name and settings, then shared: asking again returns the same clip.
    static AudioClip* Synthesize(std::string name, const SynthSettings& settings);
    // A WAV file under assets/ (e.g. "Sounds/coins.wav"), read once and shared; a missing or
    // unreadable file gives an empty clip and one log line naming it.
    static AudioClip* FromFile(std::string_view pathUnderAssets);

    void Fields(AssetFields& f) override;
    void OnLoaded() override;

    // Engine-internal: what the voices play.
    const std::shared_ptr<const audio_detail::ClipSamples>& data() const { return data_; }

private:
    std::string file_;
    bool hasSynth_ = false;
    SynthSettings synth_;
    std::shared_ptr<const audio_detail::ClipSamples> data_;
};

// Reads a RIFF/WAVE file's bytes (PCM 8/16/24/32-bit, float 32/64-bit, mono or more channels;
// more than two are cut to the first two). False with `error` set when it cannot.
bool DecodeWav(const std::vector<std::uint8_t>& bytes, std::vector<float>& interleaved, int& channels,
               int& frequency, std::string& error);

// Registers "AudioClip" and "AudioMixer" with the asset database (safe to call again).
void RegisterAudioAssetTypes();

} // namespace engine
