/*
 * Moves voices through their clips, either while mixing them into an output buffer (Mix) or
 * silently by elapsed time (Advance). Both step through AdvanceVoice, which alone handles looping
 * and the end of a clip. Neither takes the list's lock.
 */
#include "engine/audio/AudioVoices.h"

#include <cmath>

namespace engine::audio_detail {

void AdvanceVoice(Voice& v, double clipFrames) {
    if (!v.clip) {
        v.finished = true;
        return;
    }
    const double total = static_cast<double>(v.clip->frames());
    if (total <= 0) {
        v.finished = true;
        return;
    }
    v.position += clipFrames;
    // Leaves the position below the frame count, which Mix relies on when it indexes the samples.
    if (v.position < total) return;
    if (v.loop) {
        // Keeps the overshoot so loops stay in time: position 98 plus 5 in a 100-frame clip lands
        // on 3.
        v.position = std::fmod(v.position, total);
    } else {
        v.position = 0;
        v.finished = true;
    }
}

void VoiceList::Advance(double seconds) {
    for (auto& vp : voices) {
        Voice& v = *vp;
        if (!v.Audible()) continue;
        AdvanceVoice(v, seconds * v.clip->frequency * v.pitch);
    }
}

void VoiceList::Mix(float* out, int frames, int deviceFrequency) {
    if (deviceFrequency <= 0) return;
    for (auto& vp : voices) {
        Voice& v = *vp;
        if (!v.Audible()) continue;
        const ClipSamples& c = *v.clip;
        const std::int64_t total = c.frames();
        // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device at pitch 1 moves 0.5.
        const double step = static_cast<double>(c.frequency) / deviceFrequency * v.pitch;
        const int ch = c.channels;
        for (int i = 0; i < frames && !v.finished; ++i) {
            // Linear interpolation between the two frames around the play position.
            const std::int64_t i0 = static_cast<std::int64_t>(v.position);
            std::int64_t i1 = i0 + 1;
            // The last frame blends into the first when looping, otherwise into itself, so no read
            // passes the end.
            if (i1 >= total) i1 = v.loop ? 0 : i0;
            const float frac = static_cast<float>(v.position - static_cast<double>(i0));
            float left, right;
            const float* a = &c.data[static_cast<std::size_t>(i0 * ch)];
            const float* b = &c.data[static_cast<std::size_t>(i1 * ch)];
            left = a[0] + (b[0] - a[0]) * frac;
            // Mono feeds both sides; channels past the second are not read.
            right = ch > 1 ? a[1] + (b[1] - a[1]) * frac : left;
            out[2 * i] += left * v.gainLeft;
            out[2 * i + 1] += right * v.gainRight;
            AdvanceVoice(v, step);
        }
    }
}

} // namespace engine::audio_detail
