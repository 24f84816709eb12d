#pragma once

// Engine-internal: the voices the audio back ends play. Not for game code.
//
// The main thread owns every voice's settings and the list itself; a back end (the SDL callback
// thread, or the null device on the main thread) reads the settings and moves play positions.
// Both sides hold VoiceList's lock while they touch voices, so a voice is never half-updated.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class AudioListener;
} // namespace engine

namespace engine::audio_detail {

// A clip's samples, interleaved float in [-1, 1]. Immutable once made, shared by every voice
// that plays it, so a voice can outlive the clip asset that handed it over.
struct ClipSamples {
    std::vector<float> data;
    int channels = 1;
    int frequency = 44100;
    std::int64_t frames() const {
        return channels > 0 ? static_cast<std::int64_t>(data.size()) / channels : 0;
    }
    double length() const { return frequency > 0 ? static_cast<double>(frames()) / frequency : 0.0; }
};

struct Voice {
    std::shared_ptr<const ClipSamples> clip;
    double position = 0; // in clip frames
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    bool finished = false;
    float gainLeft = 1.0f, gainRight = 1.0f;
    // Scaled seconds left before the voice starts (PlayDelayed); counted by the main thread.
    double delay = 0;
    // Who made it: an AudioSource's handle. A voice whose owner is gone is dropped.
    std::uint32_t ownerSlot = 0, ownerGeneration = 0;

    bool Audible() const { return !finished && !paused && delay <= 0 && clip && clip->frames() > 0; }
};

class VoiceList {
public:
    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    // Everything held (AudioListener's pause): nothing is heard and positions stand still.
    bool holdAll = false;

    // Adds `frames` frames of the voices into `out` (stereo interleaved, not cleared), moving
    // their positions on. Caller holds the lock.
    void Mix(float* out, int frames, int deviceFrequency);
    // Moves positions on by `seconds` without producing sound (the null device).
    void Advance(double seconds);
};

// Moves one voice on by `clipFrames` frames, looping or finishing at the end.
void AdvanceVoice(Voice& v, double clipFrames);

// The one voice list of the process, and the sources whose voices it holds.
VoiceList& Voices();
void RegisterSource(AudioSource* source);
void UnregisterSource(AudioSource* source);
void RegisterListener(AudioListener* listener);
void UnregisterListener(AudioListener* listener);
const std::vector<AudioListener*>& Listeners();
// Master level (AudioListener::volume), read by the main thread when gains are worked out.
float& MasterVolume();

// The SDL back end (AudioDeviceSdl.cpp): mixes `list` on SDL's audio thread.
bool OpenSdlDevice(VoiceList* list, int& sampleRate, std::string& error);
void CloseSdlDevice();

} // namespace engine::audio_detail
