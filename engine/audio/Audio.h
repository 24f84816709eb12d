#pragma once

#include <cstddef>

namespace engine {

// The audio system: one frame-loop module that keeps the voices of every AudioSource, counts
// down delayed starts in scaled time and hands the voices to a back end.
//
// Back ends: the null device (the default; headless runs and tests) moves play positions on by
// each frame's unscaled time and makes no sound; the SDL device, opened by the windowed runner
// with InitDevice, mixes on SDL's audio thread. Game code cannot tell them apart.
class Audio {
public:
    // Opens the sound card through SDL. False (with a log line) when there is none; the null
    // device then stays in use. Call from the main thread, once a window is up.
    static bool InitDevice();
    static void ShutdownDevice();
    static bool hasDevice();

    // Output sample rate of the current back end (the null device reports 48000).
    static int outputSampleRate();

    // Voices currently held (playing, paused or waiting a delay). Tests and the summary.
    static std::size_t VoiceCount();

    // Mixes `frames` stereo frames of what is playing into `out` (2 × frames floats), moving
    // play positions on, exactly as the SDL callback does. Only without a device (tests).
    static void MixForTests(float* out, int frames, int sampleRate = 48000);

    // Makes sure the module is part of the frame (sources call it; safe to call again).
    static void EnsureRegistered();
};

} // namespace engine
