#include "tests/support/SceneAudio.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/presentation/AudioManager.h"

namespace testing_support {

game::AudioManager* MakeAudio(std::initializer_list<const char*> soundNames) {
    engine::BuildScope scope;
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    for (const char* name : soundNames)
        audio->sounds.push_back(NamedAudio<game::Sound>(name));
    return audio;
}

} // namespace testing_support
