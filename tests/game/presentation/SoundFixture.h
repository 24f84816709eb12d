/*
 * Lets sound tests build clips, presets and a working sounds player entirely in code. SetUp
 * registers the asset types and a source template, and MakePlayer then names that template as its
 * pool's prefab, so a player can only be made after SetUp has run. The preset builders create
 * their assets in the AssetDatabase under a path. Templates and cached assets are shared beyond a
 * single test, so TearDown clears both.
 */
#pragma once

#include "engine/EngineAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/presentation/AudioSourcesQueuePool.h"
#include "game/presentation/SoundPresetDefault.h"
#include "game/presentation/SoundPresetRandom.h"
#include "game/presentation/SoundsPlayer.h"
#include "game/toolkit/GameAssets.h"
#include "tests/support/SceneAudio.h"
#include "tests/support/SceneFixture.h"

#include <string>
#include <vector>

namespace presentation_tests {

// A clean world with a template of one waiting audio source ("Test Source"), tone clips made
// on demand, and presets made in code as a designer would author them.
class SoundFixture : public testing_support::SceneFixture {
protected:
    // Registration and the pool's prefab name both use this constant, since the pool finds its
    // template by name.
    static constexpr const char* kSourceTemplate = "Test Source";

    void SetUp() override {
        SceneFixture::SetUp();
        engine::RegisterEngineAssetTypes();
        game::RegisterAssetTypes();
        engine::Templates::Register(kSourceTemplate, [](engine::GameObject& root) {
            // Play-on-awake is turned off, so a source made from the template stays silent until
            // something plays it.
            auto* source = root.AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
        });
    }
    // The scene goes first, so its objects are torn down while the templates and cached assets
    // they may use still exist.
    void TearDown() override {
        SceneFixture::TearDown();
        engine::Templates::Clear();
        engine::AssetDatabase::ClearCache();
    }

    // A tone of its own per name, `seconds` long.
    static engine::AudioClip* Tone(const std::string& name, float seconds = 0.5f) {
        engine::SynthSettings synth;
        synth.Length = seconds;
        return engine::AudioClip::Synthesize(name, synth);
    }
    // Keeps the order of the names, and each clip has Tone's default length of half a second.
    static std::vector<engine::AudioClip*> Tones(const std::vector<std::string>& names) {
        std::vector<engine::AudioClip*> out;
        for (const auto& n : names)
            out.push_back(Tone(n));
        return out;
    }

    game::SoundPresetDefault* OneClipPreset(engine::AudioClip* clip,
                                            const std::string& path = "Test/OneClip") {
        auto* preset = engine::AssetDatabase::Create<game::SoundPresetDefault>(path);
        preset->clip = clip;
        return preset;
    }
    // The two repeat rules are set independently, so a test can try either alone, both or neither.
    // Calls without a path share one default, so pass another to keep two presets apart.
    game::SoundPresetRandom* RandomPreset(std::vector<engine::AudioClip*> clips, bool dontRepeatTwice,
                                          bool exhaustive, const std::string& path = "Test/Random") {
        auto* preset = engine::AssetDatabase::Create<game::SoundPresetRandom>(path);
        preset->clips = std::move(clips);
        preset->dontRepeatTwice = dontRepeatTwice;
        preset->dontRepeatBeforeUsingAllClips = exhaustive;
        return preset;
    }

    // The sounds player with a pool of `poolSize` sources from the test template, under it.
    game::SoundsPlayer* MakePlayer(int poolSize, engine::AudioMixerGroup* defaultGroup = nullptr) {
        // The pool's template, parent and size and the player's link to it are all set before this
        // scope closes on return.
        engine::BuildScope scope;
        engine::GameObject* go = Make("Sounds Player");
        auto* pool = go->AddComponent<game::AudioSourcesQueuePool>();
        pool->instancePrefab.name = kSourceTemplate;
        pool->poolParent = go->transform();
        pool->poolSize = poolSize;
        auto* player = go->AddComponent<game::SoundsPlayer>();
        player->sourcesQueuePool = pool;
        player->defaultGroup = defaultGroup;
        return player;
    }
};

} // namespace presentation_tests
