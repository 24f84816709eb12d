#pragma once

#include <cstddef>

namespace engine {

// The audio system: one frame-loop module that keeps the voices of every AudioSource, counts
// down delayed starts in scaled time and hands the voices to a back end.
//
// Back ends: the null device (the default; headless runs and tests) moves play positions on by
// each frame's unscaled time and makes no sound; the SDL device, asked for by the windowed runner
// with Start(AudioOutput::SoundCard), mixes on SDL's audio thread. Game code cannot tell them apart.
enum class AudioOutput { NullDevice, SoundCard };

class Audio {
public:
    // Starts the module: it joins the frame (every source starts it on first use; safe to call
    // again, keeping the output it has). With SoundCard it also opens the sound card through
    // SDL: false (with a log line) when there is none, and the null device stays in use. Ask
    // for the card from the main thread, once a window is up.
    static bool Start(AudioOutput output = AudioOutput::NullDevice);
    // Closes the sound card, if open, and leaves the frame.
    static void Stop();
    static bool hasDevice();

    // Output sample rate of the current back end (the null device reports 48000).
    static int outputSampleRate();

    // Voices currently held (playing, paused or waiting a delay). Tests and the summary.
    static std::size_t VoiceCount();

    // Mixes `frames` stereo frames of what is playing into `out` (2 × frames floats), moving
    // play positions on, exactly as the SDL callback does. Only without a device (tests).
    static void MixForTests(float* out, int frames, int sampleRate = 48000);
};

} // namespace engine
