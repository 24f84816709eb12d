/*
 * Turns WAV bytes or waveform settings into interleaved float samples and owns the clips made from
 * them in code. Create, Synthesize and FromFile hand each new clip to one owning list and return a
 * raw pointer; the last two first look in a cache, so repeated requests share a clip. A clip read
 * as a data asset has its source set by Fields and its samples made by OnLoaded. New samples are
 * built in a separate ClipSamples and swapped into data_ only when complete, so a failed load
 * leaves the previous data standing.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoices.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>

namespace engine {
namespace {

using audio_detail::ClipSamples;

// Owns the clips that the two caches below point to. Growing the vector moves only the
// unique_ptrs, so the raw pointers handed out stay valid.
std::vector<std::unique_ptr<AudioClip>>& MadeClips() {
    static std::vector<std::unique_ptr<AudioClip>> clips;
    return clips;
}

// The transparent std::less<> lets FromFile look up a string_view without building a string first.
std::map<std::string, AudioClip*, std::less<>>& FileClips() {
    static std::map<std::string, AudioClip*, std::less<>> clips;
    return clips;
}

// Synthesised clips by what they were made from: a template built again and again (a trading
// table in every town) asks for the same sound each time and must not grow the run's memory.
struct SynthKey {
    std::string name;
    SynthSettings settings;
    // Null only while Synthesize is still building the clip.
    AudioClip* clip = nullptr;
};
std::vector<SynthKey>& SynthClips() {
    static std::vector<SynthKey> clips;
    return clips;
}

// Puts little-endian bytes together one by one, so neither alignment nor the host's byte order
// matters: 44 AC 00 00 gives 44100. The top byte is made unsigned before the shift to keep it out
// of an int's sign bit.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Must list the same names as the branches in MakeSynth, where any other name falls through to the
// sine.
bool KnownWave(const std::string& w) {
    return w == "sine" || w == "square" || w == "triangle" || w == "saw" || w == "noise";
}

std::shared_ptr<const ClipSamples> MakeSynth(const SynthSettings& s) {
    auto out = std::make_shared<ClipSamples>();
    out->channels = 1;
    out->frequency = s.SampleRate > 0 ? s.SampleRate : 44100;
    // Rounded to the nearest frame: 0.25 s at 44100 Hz gives 11025. A zero or negative length
    // gives an empty clip.
    const int frames = std::max(0, static_cast<int>(std::lround(std::max(0.0f, s.Length) * out->frequency)));
    out->data.resize(static_cast<std::size_t>(frames));
    const float f0 = s.Frequency;
    const float f1 = s.EndFrequency > 0 ? s.EndFrequency : s.Frequency;
    const float attack = std::max(0.0f, s.Attack) * out->frequency;
    const float release = std::max(0.0f, s.Release) * out->frequency;
    // The xorshift below can never leave zero, so a seed of 0 becomes 1.
    std::uint32_t noise = s.Seed ? s.Seed : 1u;
    double phase = 0; // in turns
    for (int i = 0; i < frames; ++i) {
        // Reaches exactly 1 on the last frame, where the sweep arrives at f1; a single frame would
        // otherwise divide by zero.
        const float t = frames > 1 ? static_cast<float>(i) / static_cast<float>(frames - 1) : 0.0f;
        const float freq = f0 + (f1 - f0) * t;
        float v;
        // Taking away the floor also wraps a negative phase, from a negative frequency, into the 0
        // to 1 turn.
        const float p = static_cast<float>(phase - std::floor(phase));
        if (s.Wave == "square") {
            v = p < 0.5f ? 1.0f : -1.0f;
        } else if (s.Wave == "triangle") {
            // Starts at the peak: p = 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
            v = 4.0f * std::fabs(p - 0.5f) - 1.0f;
        } else if (s.Wave == "saw") {
            v = 2.0f * p - 1.0f;
        } else if (s.Wave == "noise") {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            v = static_cast<float>(noise) / 2147483648.0f - 1.0f;
        } else {
            v = std::sin(2.0f * 3.14159265f * p);
        }
        // Adding up the phase keeps the wave unbroken while the pitch sweeps. At 441 Hz and 44100
        // frames a second each frame adds 0.01 turn.
        phase += static_cast<double>(freq) / out->frequency;
        // The lower of the two ramps wins, so attack and release may overlap in a short clip. With
        // both set, the first and last frames are silent, which avoids clicks.
        float env = 1.0f;
        if (attack > 0 && i < attack) env = std::min(env, static_cast<float>(i) / attack);
        const float fromEnd = static_cast<float>(frames - 1 - i);
        if (release > 0 && fromEnd < release) env = std::min(env, fromEnd / release);
        out->data[static_cast<std::size_t>(i)] = v * env * std::clamp(s.Volume, 0.0f, 1.0f);
    }
    return out;
}

} // namespace

// Walks the chunks first and decodes afterwards, so the format and data chunks may come in either
// order. The output parameters other than error are written only once every check has passed.
bool DecodeWav(const std::vector<std::uint8_t>& bytes, std::vector<float>& interleaved, int& channels,
               int& frequency, std::string& error) {
    const std::size_t n = bytes.size();
    const std::uint8_t* b = bytes.data();
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    int format = 0, bits = 0, fileChannels = 0, rate = 0, blockAlign = 0;
    bool haveFmt = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    while (pos + 8 <= n) {
        const std::uint8_t* chunk = b + pos;
        std::size_t size = ReadU32(chunk + 4);
        const std::size_t body = pos + 8;
        // The loop test guarantees body <= n, so this subtraction cannot wrap.
        if (size > n - body) size = n - body; // a truncated last chunk: take what is there
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = ReadU16(b + body);
            fileChannels = ReadU16(b + body + 2);
            rate = static_cast<int>(ReadU32(b + body + 4));
            blockAlign = ReadU16(b + body + 12);
            bits = ReadU16(b + body + 14);
            if (format == 0xFFFE && size >= 26) format = ReadU16(b + body + 24); // extensible: sub-format
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = b + body;
            dataSize = size;
        }
        // RIFF pads chunks to an even size: a 5-byte body moves on by 6. The pad may put pos one
        // past n, which the loop test handles.
        pos = body + size + (size & 1);
    }
    if (!haveFmt) {
        error = "no format chunk";
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool flt = format == 3 && (bits == 32 || bits == 64);
    if (!pcm && !flt) {
        error =
            "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
        return false;
    }
    // A rate too large for int has turned negative by now and is refused here too.
    if (fileChannels <= 0 || rate <= 0) {
        error = "no channels or no sample rate";
        return false;
    }
    const int bytesPerSample = bits / 8;
    // Raises a zero or too small block size to the packed frame size, so the division below has a
    // valid divisor and each frame's reads stay inside the data. A larger value is kept as the
    // stride. Leftover bytes short of a full frame are dropped.
    if (blockAlign < bytesPerSample * fileChannels) blockAlign = bytesPerSample * fileChannels;
    const std::size_t frames = dataSize / static_cast<std::size_t>(blockAlign);
    channels = std::min(fileChannels, 2);
    frequency = rate;
    interleaved.assign(frames * static_cast<std::size_t>(channels), 0.0f);
    for (std::size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            // The stride covers all the file's channels though at most two are read: six 16-bit
            // channels step 12 bytes and use offsets 0 and 2.
            const std::uint8_t* s = data + f * static_cast<std::size_t>(blockAlign) + c * bytesPerSample;
            float v = 0;
            if (flt && bits == 32) {
                std::uint32_t u = ReadU32(s);
                std::memcpy(&v, &u, 4);
            } else if (flt) {
                std::uint64_t u = ReadU32(s) | (std::uint64_t(ReadU32(s + 4)) << 32);
                double d;
                std::memcpy(&d, &u, 8);
                v = static_cast<float>(d);
            } else if (bits == 8) {
                // 8-bit WAV samples are unsigned around 128: 0 gives -1 and 128 gives 0.
                v = (static_cast<int>(s[0]) - 128) / 128.0f;
            } else if (bits == 16) {
                v = static_cast<std::int16_t>(ReadU16(s)) / 32768.0f;
            } else if (bits == 24) {
                std::int32_t i = s[0] | (s[1] << 8) | (s[2] << 16);
                // Extends the 24-bit sign into the top byte, so 0xFFFFFF becomes -1.
                if (i & 0x800000) i |= ~0xFFFFFF;
                v = i / 8388608.0f;
            } else {
                v = static_cast<std::int32_t>(ReadU32(s)) / 2147483648.0f;
            }
            // Has to come before the clamp, which would let NaN through. Infinities become silence
            // rather than full scale.
            if (!std::isfinite(v)) v = 0;
            interleaved[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                std::clamp(v, -1.0f, 1.0f);
        }
    }
    return true;
}

// Starting from an empty ClipSamples means data_ is not null, so the getters below need no check.
AudioClip::AudioClip() : data_(std::make_shared<ClipSamples>()) {}
AudioClip::~AudioClip() = default;

float AudioClip::length() const {
    return static_cast<float>(data_->length());
}
int AudioClip::samples() const {
    return static_cast<int>(data_->frames());
}
int AudioClip::channels() const {
    return data_->channels;
}
int AudioClip::frequency() const {
    return data_->frequency;
}

AudioClip* AudioClip::Create(std::string name, std::vector<float> interleaved, int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::move(name);
    auto d = std::make_shared<ClipSamples>();
    d->channels = std::clamp(channels, 1, 2);
    d->frequency = frequency > 0 ? frequency : 44100;
    d->data = std::move(interleaved);
    // Cuts a trailing partial frame: 7 stereo samples become 6.
    d->data.resize(d->data.size() - d->data.size() % static_cast<std::size_t>(d->channels));
    clip->data_ = std::move(d);
    AudioClip* raw = clip.get();
    MadeClips().push_back(std::move(clip));
    return raw;
}

AudioClip* AudioClip::Synthesize(std::string name, const SynthSettings& settings) {
    auto& cache = SynthClips();
    for (const SynthKey& made : cache)
        if (made.name == name && made.settings == settings) return made.clip;
    // The key copies the name before it is moved into the clip below. Nothing else is added to the
    // cache in between, so back() is still this entry when its clip is filled in.
    cache.push_back({name, settings, nullptr});
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::move(name);
    clip->hasSynth_ = true;
    clip->synth_ = settings;
    clip->data_ = MakeSynth(settings);
    AudioClip* raw = clip.get();
    MadeClips().push_back(std::move(clip));
    cache.back().clip = raw;
    return raw;
}

AudioClip* AudioClip::FromFile(std::string_view pathUnderAssets) {
    auto& cache = FileClips();
    if (auto it = cache.find(pathUnderAssets); it != cache.end()) return it->second;
    auto clip = std::make_unique<AudioClip>();
    std::string path(pathUnderAssets);
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name. The name is set
    // before OnLoaded because its log lines use it.
    clip->name = path.substr(path.find_last_of('/') + 1);
    clip->file_ = path;
    clip->OnLoaded();
    AudioClip* raw = clip.get();
    MadeClips().push_back(std::move(clip));
    // A clip whose file failed to load is cached as well, so later requests neither read nor log
    // again.
    cache[path] = raw;
    return raw;
}

void AudioClip::Fields(AssetFields& f) {
    f.Field("File", file_);
    if (f.reading()) {
        // When reading, the presence of the key decides; when writing, the key is left out for a
        // clip without a synth.
        hasSynth_ = f.Has("Synth");
        if (hasSynth_) f.Field("Synth", synth_);
    } else if (hasSynth_) {
        f.Field("Synth", synth_);
    }
}

void AudioClip::OnLoaded() {
    // A File takes precedence: when one is named, the Synth is not used, even if the file fails to
    // load.
    if (!file_.empty()) {
        const auto full = AssetDatabase::root() / file_;
        std::ifstream in(full, std::ios::binary);
        if (!in) {
            Log::Error("Audio clip '" + name + "': sound file '" + file_ + "' not found", this);
            return;
        }
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        auto d = std::make_shared<ClipSamples>();
        std::string error;
        if (!DecodeWav(bytes, d->data, d->channels, d->frequency, error)) {
            Log::Error("Audio clip '" + name + "': sound file '" + file_ + "' unreadable: " + error, this);
            return;
        }
        data_ = std::move(d);
        return;
    }
    if (hasSynth_) {
        if (!KnownWave(synth_.Wave))
            Log::Warning("Audio clip '" + name + "': unknown wave '" + synth_.Wave + "', playing a sine",
                         this);
        data_ = MakeSynth(synth_);
        return;
    }
    Log::Error("Audio clip '" + name + "': names neither a File nor a Synth", this);
}

void RegisterAudioAssetTypes() {
    AssetDatabase::RegisterType<AudioClip>("AudioClip");
    AssetDatabase::RegisterType<AudioMixer>("AudioMixer");
}

} // namespace engine
