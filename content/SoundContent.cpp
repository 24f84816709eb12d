#include "content/SoundContent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/journey/Locomotive.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/AudioSourcesQueuePool.h"
#include "game/presentation/SoundPresetRandom.h"
#include "game/presentation/SoundRepeater.h"
#include "game/presentation/SoundsPlayer.h"
#include "game/toolkit/PositionFollower.h"

#include <cmath>
#include <vector>

namespace content {

namespace {

constexpr const char* kSourceTemplate = "Sounds Player Source";
constexpr const char* kPlayerTemplate = "Sounds Player";
constexpr const char* kMusicName = "Prairie";

engine::AudioMixerGroup* Group(const char* name) {
    engine::AudioMixer* mixer = GameMixer();
    return mixer ? mixer->FindGroup(name) : nullptr;
}

// ---- The prairie tune ----

// A plucked folk tune in G over a soft bass, eight bars at 96 beats a minute, made once. Notes
// ring past the bar line and wrap round to the start, so the loop has no seam.
struct Note {
    int key; // MIDI number; 0 rests
    float beats;
};

float Frequency(int key) {
    return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f);
}

void Pluck(std::vector<float>& out, int rate, float at, float frequency, float level, float decay,
           bool bright) {
    const int from = static_cast<int>(at * static_cast<float>(rate));
    const int length = static_cast<int>(decay * 5.0f * static_cast<float>(rate));
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float phase = std::fmod(t * frequency, 1.0f);
        // Triangle with a touch of its octave for the melody, a plain sine for the bass.
        float wave = bright ? 1.0f - 4.0f * std::abs(phase - 0.5f) +
                                  0.25f * std::sin(4.0f * engine::Mathf::PI * t * frequency)
                            : std::sin(2.0f * engine::Mathf::PI * phase);
        const float envelope = std::min(1.0f, t / 0.006f) * std::exp(-t / decay);
        out[static_cast<std::size_t>(from + i) % out.size()] += level * wave * envelope;
    }
}

engine::AudioClip* PrairieTune() {
    static const Note melody[] = {
        {62, 0.5f}, {67, 0.5f}, {71, 1},    {69, 0.5f}, {67, 0.5f}, {64, 1}, // bar 1
        {62, 1},    {64, 0.5f}, {67, 0.5f}, {69, 2},                         // bar 2
        {71, 0.5f}, {74, 0.5f}, {76, 1},    {74, 0.5f}, {71, 0.5f}, {69, 1}, // bar 3
        {67, 1},    {69, 0.5f}, {71, 0.5f}, {67, 2},                         // bar 4
        {74, 0.5f}, {76, 0.5f}, {79, 1},    {76, 0.5f}, {74, 0.5f}, {71, 1}, // bar 5
        {69, 1},    {71, 0.5f}, {74, 0.5f}, {76, 2},                         // bar 6
        {74, 0.5f}, {71, 0.5f}, {69, 1},    {67, 0.5f}, {64, 0.5f}, {62, 1}, // bar 7
        {64, 1},    {69, 0.5f}, {71, 0.5f}, {67, 1},    {0, 1},              // bar 8
    };
    // Two bass notes a bar: G, D, Em, G, G, C, C-D, D-G.
    static const int bass[] = {43, 50, 50, 45, 40, 47, 43, 50, 43, 50, 48, 43, 48, 50, 50, 43};
    constexpr int kRate = 22050;
    constexpr float kBeat = 60.0f / 96.0f;
    constexpr float kBars = 8.0f;
    std::vector<float> samples(static_cast<std::size_t>(kBars * 4.0f * kBeat * kRate), 0.0f);
    float beat = 0.0f;
    for (const Note& n : melody) {
        if (n.key) Pluck(samples, kRate, beat * kBeat, Frequency(n.key), 0.32f, 0.35f, true);
        beat += n.beats;
    }
    for (std::size_t i = 0; i < std::size(bass); ++i)
        Pluck(samples, kRate, static_cast<float>(i) * 2.0f * kBeat, Frequency(bass[i]), 0.3f, 0.6f, false);
    return engine::AudioClip::Create(kMusicName, std::move(samples), 1, kRate);
}

// ---- Templates ----

void BuildPlayerSource(engine::GameObject& root) {
    auto* source = root.AddComponent<engine::AudioSource>();
    // Waits in the pool until a sound is played on it; each preset sets its level and blend.
    source->playOnAwake = false;
    source->minDistance = 2.0f;
    source->maxDistance = 60.0f;
    source->outputAudioMixerGroup = EffectsGroup();
}

void BuildSoundsPlayer(engine::GameObject& root) {
    auto* pool = root.AddComponent<game::AudioSourcesQueuePool>();
    pool->instancePrefab.name = kSourceTemplate;
    pool->poolParent = root.transform();
    pool->poolSize = 16;
    auto* player = root.AddComponent<game::SoundsPlayer>();
    player->sourcesQueuePool = pool;
    player->defaultGroup = EffectsGroup();
}

// ---- The scene's parts ----

void BuildAudioManager() {
    engine::GameObject* go = engine::GameObject::Create("Audio Manager");
    auto* audio = go->AddComponent<game::AudioManager>();
    audio->masterMixer = GameMixer();
    auto add = [&](const char* name, const char* clip, float volume) {
        game::Sound s;
        s.name = name;
        s.clip = engine::Resources::Load<engine::AudioClip>(std::string("Sounds/Effects/") + clip);
        s.volume = volume;
        s.audioMixerGroup = EffectsGroup();
        audio->sounds.push_back(s);
    };
    // A falling metallic clank for welding, the same rising for unwelding, soft pops for taking
    // and giving back, a bright clink for coins, a rising blip for a purchase, a dry click for
    // an empty chamber.
    add("weld", "Weld", 0.8f);
    add("unweld", "Unweld", 0.8f);
    add("grab_item", "GrabItem", 0.9f);
    add("withdraw_item", "WithdrawItem", 0.9f);
    add("coins", "Coins", 0.8f);
    add("buy_item", "BuyItem", 0.7f);
    add("revolver_no_ammo", "RevolverNoAmmo", 0.9f);

    game::Music tune;
    tune.name = kMusicName;
    // Made once: clips made in code live for the whole run, and the scene is built again at
    // every restart.
    static engine::AudioClip* const prairie = PrairieTune();
    tune.clip = prairie;
    tune.volume = 0.35f;
    tune.audioMixerGroup = MusicGroup();
    audio->music.push_back(tune);
    // The designer's start hook: the tune starts with the first frame.
    audio->Invoke([audio] { audio->PlayMusic(kMusicName); }, 0.0f);
}

// Birds that keep to the trees beside the track wherever the train has got to; each call stays
// where it was made, so a moving train leaves it behind.
void BuildBirds(game::Locomotive* locomotive) {
    auto* preset = engine::Resources::Load<game::SoundPresetRandom>("Sounds/Presets/Birds");
    const glm::vec3 offsets[] = {{-14.0f, 5.0f, 6.0f}, {13.0f, 6.0f, -10.0f}};
    const glm::vec2 waits[] = {{1.5f, 5.0f}, {2.5f, 7.0f}};
    for (std::size_t i = 0; i < std::size(offsets); ++i) {
        engine::GameObject* birds = engine::GameObject::Create("Birds");
        if (locomotive) {
            auto* follower = birds->AddComponent<game::PositionFollower>();
            follower->followingTransform = birds->transform();
            follower->followedTransform = locomotive->transform();
            follower->followOffset = offsets[i];
            birds->transform()->SetPosition(locomotive->transform()->position() + offsets[i]);
        }
        auto* repeater = birds->AddComponent<game::SoundRepeater>();
        repeater->soundPreset = preset;
        repeater->inBetweenRepeatsDelayRange = waits[i];
        repeater->playOnStart = true;
    }
}

} // namespace

engine::AudioMixer* GameMixer() {
    return engine::Resources::Load<engine::AudioMixer>("Audio/GameMixer");
}
engine::AudioMixerGroup* EffectsGroup() {
    return Group("Effects");
}
engine::AudioMixerGroup* MusicGroup() {
    return Group("Music");
}

void RegisterSoundTemplates() {
    engine::Templates::Register(kSourceTemplate, BuildPlayerSource);
    engine::Templates::Register(kPlayerTemplate, BuildSoundsPlayer);
}

void BuildSounds(game::Locomotive* locomotive) {
    engine::BuildScope scope;
    BuildAudioManager();
    engine::Templates::Instantiate(kPlayerTemplate);
    BuildBirds(locomotive);
}

} // namespace content
