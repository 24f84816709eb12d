// The SDL audio back end. The only file of the audio module that sees SDL.
#include "engine/audio/AudioVoices.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace engine::audio_detail {
namespace {

SDL_AudioDeviceID g_device = 0;
VoiceList* g_list = nullptr;
int g_rate = 48000;

// SDL's audio thread. Holds the voice lock only while it mixes one buffer.
void Callback(void* /*user*/, Uint8* stream, int length) {
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = length / static_cast<int>(2 * sizeof(float));
    std::memset(stream, 0, static_cast<std::size_t>(length));
    if (!g_list) return;
    {
        std::lock_guard lock(g_list->mutex);
        if (!g_list->holdAll) g_list->Mix(out, frames, g_rate);
    }
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace

bool OpenSdlDevice(VoiceList* list, int& sampleRate, std::string& error) {
    if (g_device) {
        sampleRate = g_rate;
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    SDL_AudioSpec have{};
    g_list = list;
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!g_device) {
        error = SDL_GetError();
        g_list = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_rate = have.freq;
    sampleRate = g_rate;
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void CloseSdlDevice() {
    if (!g_device) return;
    SDL_CloseAudioDevice(g_device); // waits for the callback to return
    g_device = 0;
    g_list = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace engine::audio_detail
