#include "tests/support/SceneAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/presentation/AudioManager.h"

namespace testing_support {

game::AudioManager* MakeAudio(std::initializer_list<const char*> soundNames) {
    engine::BuildScope scope;
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    for (const char* name : soundNames) {
        game::Sound s;
        s.name = name;
        engine::SynthSettings synth;
        synth.Length = 0.5f;
        s.clip = engine::AudioClip::Synthesize(name, synth);
        audio->sounds.push_back(s);
    }
    return audio;
}

} // namespace testing_support
