// Named sounds and music: the audio manager's entries, and the small helpers that play a clip on
// a source of their own. What is heard is read from the audio system's voices.
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/AudioPlayer.h"
#include "game/presentation/SoundFX.h"
#include "game/presentation/SoundGroupData.h"
#include "tests/game/presentation/SoundFixture.h"

#include <algorithm>
#include <set>

namespace presentation_tests {
namespace {

using testing_support::NamedAudio;
using testing_support::VoiceWatch;

// The manager keeps its own copies of the entries passed to MakeManager, so tests read sources and
// flags through audio->sounds and audio->music, never through the local entry they started from.
class NamedSounds : public SoundFixture {
protected:
    // An audio manager whose entries are set before its creation step makes their sources.
    game::AudioManager* MakeManager(std::vector<game::Sound> sounds, std::vector<game::Music> music = {}) {
        // The scope closes as the function returns, so the lists are filled before the creation
        // step and the caller receives a manager whose sources already exist.
        engine::BuildScope scope;
        auto* audio = Make("Audio")->AddComponent<game::AudioManager>();
        audio->sounds = std::move(sounds);
        audio->music = std::move(music);
        return audio;
    }
    static bool Heard(const game::AudioEntry& entry) { return VoiceWatch::Audible(entry.Source()); }
    // Counts whole-message matches, not substrings: a line ending in "weld" is not counted for
    // "weld " with its trailing space.
    static std::size_t LinesWith(std::string_view text) {
        auto entries = engine::Log::Entries();
        return static_cast<std::size_t>(std::count_if(
            entries.begin(), entries.end(), [&](const engine::LogEntry& e) { return e.message == text; }));
    }
};

TEST_F(NamedSounds, EachEntryGetsASourceUnderSoundsOrMusicCarryingItsSettings) {
    game::Sound weld = NamedAudio<game::Sound>("weld");
    weld.volume = 0.4f;
    weld.pitch = 1.2f;
    engine::AudioMixer* mixer = engine::AudioMixer::Create("Test/Mixer");
    mixer->AddGroup("Master");
    // A group other than the first one added, so the check below shows that the entry's own choice
    // reaches the source.
    weld.audioMixerGroup = mixer->AddGroup("Effects");
    game::AudioManager* audio = MakeManager({weld}, {NamedAudio<game::Music>("tune")});

    engine::AudioSource* source = audio->sounds[0].Source();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject()->name, "weld");
    EXPECT_EQ(source->transform()->parent()->gameObject()->name, "Sounds");
    // The holder was left unset, so the manager made one and stored it in its own field.
    EXPECT_EQ(audio->soundsHolder.Get(), source->transform()->parent()->gameObject());
    EXPECT_EQ(source->clip, weld.clip);
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    EXPECT_FLOAT_EQ(source->pitch, 1.2f);
    EXPECT_FALSE(source->loop);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_EQ(source->outputAudioMixerGroup, weld.audioMixerGroup);

    engine::AudioSource* track = audio->music[0].Source();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->transform()->parent()->gameObject()->name, "Music");
    EXPECT_TRUE(track->loop) << "a track loops unless switched off";
    EXPECT_EQ(engine::Audio::VoiceCount(), 0u) << "nothing plays at creation";
}

TEST_F(NamedSounds, GivenHoldersMeanNoSourcesAreMade) {
    engine::GameObject* holder = Make("Own Holder");
    game::AudioManager* audio = nullptr;
    {
        engine::BuildScope scope;
        audio = Make("Audio")->AddComponent<game::AudioManager>();
        audio->sounds = {NamedAudio<game::Sound>("weld")};
        // Has to be set inside the scope: once the creation step has run, the sources would
        // already be made under a holder of the manager's own.
        audio->soundsHolder = holder;
    }
    EXPECT_EQ(audio->sounds[0].Source(), nullptr);
    audio->PlaySound("weld"); // a source-less entry plays nothing and does not fail
    EXPECT_EQ(engine::Audio::VoiceCount(), 0u);
}

TEST_F(NamedSounds, TheFirstEntryOfANameIsTheOnlyOnePlayedOrStopped) {
    game::AudioManager* audio = MakeManager(
        // The twin lasts longer, so it is a clip of its own: clips made with the same settings are shared.
        {NamedAudio<game::Sound>("weld"), NamedAudio<game::Sound>("weld", 0.6f), NamedAudio<game::Sound>("coins")});
    VoiceWatch* watch = testing_support::WatchVoices();
    audio->PlaySound("weld");
    // No frame runs between the play and the checks, so the voices are looked at by hand.
    watch->Look();
    EXPECT_TRUE(Heard(audio->sounds[0]));
    EXPECT_EQ(watch->Started(audio->sounds[0].clip), 1);
    EXPECT_EQ(watch->Started(audio->sounds[1].clip), 0);

    // The second "weld", started by hand, is out of reach of StopSound too.
    audio->sounds[1].Play();
    // The name leads to index 0 again, so the twin at index 1 plays on although it carries the
    // same name.
    audio->StopSound("weld");
    EXPECT_FALSE(Heard(audio->sounds[0]));
    EXPECT_TRUE(Heard(audio->sounds[1]));
}

TEST_F(NamedSounds, PlayingAgainRestartsTheSameSource) {
    // One second long, so the clip is still playing at 0.3 s and the second play cuts it instead
    // of following its natural end.
    game::AudioManager* audio = MakeManager({NamedAudio<game::Sound>("coins", 1.0f)});
    VoiceWatch* watch = testing_support::WatchVoices();
    audio->PlaySound("coins");
    Step(0.3f);
    audio->PlaySound("coins");
    watch->Look();
    EXPECT_EQ(watch->Started(audio->sounds[0].clip), 2);
    EXPECT_EQ(VoiceWatch::Audible(audio->sounds[0].clip), 1) << "one source: the first play was cut";
    // Without a restart the source would stand at about 0.3 s.
    EXPECT_LT(audio->sounds[0].Source()->time(), 0.05f);
}

TEST_F(NamedSounds, AnUnknownNameIsLoggedAndPlaysNothing) {
    game::AudioManager* audio =
        MakeManager({NamedAudio<game::Sound>("weld")}, {NamedAudio<game::Music>("tune")});
    // A track is started first so that the failed PlayMusic further down has something it could
    // wrongly stop.
    audio->PlayMusic("tune");
    // Wrong case, a trailing space and a wholly different word: names must match exactly.
    for (const char* name : {"Weld", "weld ", "unknown"}) {
        // Clearing per name lets the counts start at zero: PlaySound writes the line once, then
        // StopSound writes the same line again, making two.
        engine::Log::Clear();
        audio->PlaySound(name);
        EXPECT_EQ(LinesWith(std::string("Неправильное имя звук ") + name), 1u) << name;
        audio->StopSound(name);
        EXPECT_EQ(LinesWith(std::string("Неправильное имя звук ") + name), 2u) << name;
    }
    EXPECT_FALSE(Heard(audio->sounds[0]));

    audio->PlayMusic("Tune");
    EXPECT_TRUE(engine::Log::Contains("Неправильное имя музыки Tune"));
    EXPECT_TRUE(Heard(audio->music[0])) << "the current track keeps playing";

    engine::AudioSource* own = Make("Own")->AddComponent<engine::AudioSource>();
    // The variant with a given source reports an unknown name with a message of its own, at error
    // level.
    audio->PlaySound("nothing", own);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "clip 'nothing' not found"));
    EXPECT_FALSE(own->isPlaying());
}

TEST_F(NamedSounds, AnEntrysClipPlaysOnAGivenSourceWithLoopingOff) {
    game::AudioManager* audio = MakeManager({NamedAudio<game::Sound>("coins")});
    engine::AudioSource* own = Make("Own")->AddComponent<engine::AudioSource>();
    own->playOnAwake = false;
    // The source starts out looping another clip, so both the loop flag and the clip have to be
    // replaced. Left on, the flag would make a one-shot effect repeat.
    own->loop = true;
    own->clip = Tone("hum");
    own->Play();
    audio->PlaySound("coins", own);
    EXPECT_FALSE(own->loop);
    EXPECT_EQ(own->clip, audio->sounds[0].clip);
    EXPECT_TRUE(VoiceWatch::Holds(own, audio->sounds[0].clip));
    EXPECT_FALSE(Heard(audio->sounds[0])) << "the entry's own source stays quiet";
}

TEST_F(NamedSounds, PauseAndResumeBringBackExactlyTheEffectsThatWerePlaying) {
    // The four effects cover the cases: weld and coins play when the pause comes, grab_item starts
    // during it and buy_item never plays. Clips of 2 s outlast the 0.8 s stepped here, so silence
    // is never just a clip that ran out.
    game::AudioManager* audio =
        MakeManager({NamedAudio<game::Sound>("weld", 2.0f), NamedAudio<game::Sound>("coins", 2.0f),
                     NamedAudio<game::Sound>("grab_item", 2.0f), NamedAudio<game::Sound>("buy_item", 2.0f)},
                    {NamedAudio<game::Music>("tune", 2.0f)});
    audio->PlayMusic("tune");
    audio->PlaySound("weld");
    audio->PlaySound("coins");
    Step(0.2f);

    audio->Pause();
    EXPECT_FALSE(Heard(audio->music[0]));
    EXPECT_FALSE(Heard(audio->sounds[0]));
    EXPECT_FALSE(Heard(audio->sounds[1]));
    EXPECT_TRUE(audio->sounds[0].HasPaused);
    EXPECT_TRUE(audio->sounds[1].HasPaused);
    EXPECT_FALSE(audio->sounds[3].HasPaused) << "not playing at Pause";
    // About 0.2 s in, the time stepped before the pause.
    const float heldAt = audio->sounds[0].Source()->time();
    Step(0.5f);
    EXPECT_FLOAT_EQ(audio->sounds[0].Source()->time(), heldAt) << "a paused effect stands still";

    // Started while paused: UnPause leaves it as it is.
    audio->PlaySound("grab_item");
    audio->UnPause();
    EXPECT_TRUE(Heard(audio->music[0]));
    EXPECT_TRUE(Heard(audio->sounds[0]));
    EXPECT_TRUE(Heard(audio->sounds[1]));
    EXPECT_TRUE(Heard(audio->sounds[2]));
    EXPECT_FALSE(Heard(audio->sounds[3]));
    // The marks belong to one pause only; one left set would still call an effect paused after it
    // has resumed.
    for (const game::Sound& s : audio->sounds)
        EXPECT_FALSE(s.HasPaused) << s.name;
    Step(0.1f);
    EXPECT_GT(audio->sounds[0].Source()->time(), heldAt) << "resumed from where it was held";
}

TEST_F(NamedSounds, OneTrackAtATimeAndTheSameNameRestartsIt) {
    game::Music quiet = NamedAudio<game::Music>("quiet", 3.0f);
    quiet.volume = 0.3f;
    game::AudioManager* audio = MakeManager({}, {quiet, NamedAudio<game::Music>("loud", 3.0f)});
    audio->StopMusic(); // nothing started yet: nothing happens
    EXPECT_EQ(audio->CurrentMusic(), nullptr);

    // Moves the source away from the entry's 0.3, so the check after PlayMusic proves the volume
    // was written anew.
    audio->music[0].Source()->volume = 1.0f; // the entry's volume is written again at each start
    audio->PlayMusic("quiet");
    EXPECT_FLOAT_EQ(audio->music[0].Source()->volume, 0.3f);
    Step(0.5f);
    // The same name is not ignored as already playing: the track goes back from about 0.5 s to its
    // start.
    audio->PlayMusic("quiet");
    EXPECT_LT(audio->music[0].Source()->time(), 0.05f) << "from the beginning";

    audio->PlayMusic("loud");
    // CurrentMusic points at the element inside the music vector, so adding tracks while holding
    // that pointer could leave it dangling.
    EXPECT_EQ(audio->CurrentMusic(), &audio->music[1]);
    EXPECT_FALSE(Heard(audio->music[0]));
    EXPECT_TRUE(Heard(audio->music[1]));
    audio->StopMusic();
    EXPECT_FALSE(Heard(audio->music[1]));
}

TEST_F(NamedSounds, AGroupsRandomClipComesFromItsListAndAnEmptyListGivesNone) {
    auto* group = engine::AssetDatabase::Create<game::SoundGroupData>("Test/Group");
    EXPECT_EQ(group->GetRandomClip(), nullptr);
    // Either level is accepted, but the two together must give exactly one line for the empty
    // list.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning) + engine::Log::Count(engine::LogLevel::Error),
              1u);

    group->sounds = Tones({"a", "b", "c"});
    std::set<engine::AudioClip*> seen;
    // With even draws, the chance that 60 of them miss a given clip of three is (2/3)^60, about 3
    // in 100 billion, so the test does not fail by bad luck.
    for (int i = 0; i < 60; ++i)
        seen.insert(group->GetRandomClip());
    // Equal sets check both directions: nothing outside the list was drawn, and no clip in it was
    // left out.
    EXPECT_EQ(seen, std::set<engine::AudioClip*>(group->sounds.begin(), group->sounds.end()));
}

TEST_F(NamedSounds, AnAudioPlayerPutsTheClipOnItsOwnSource) {
    engine::GameObject* go = Make("Player");
    engine::AudioSource* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* player = go->AddComponent<game::AudioPlayer>();
    // The player was given no source, so it has to find the one on its own object.
    ASSERT_EQ(player->AudioSource(), source);
    engine::AudioClip* clip = Tone("bell");
    player->Play(clip);
    EXPECT_TRUE(VoiceWatch::Holds(source, clip));
    EXPECT_TRUE(VoiceWatch::Audible(source));
}

TEST_F(NamedSounds, AnEffectObjectGoesOnceItsClipIsHeardOutAndAtOnceWithoutOne) {
    auto makeFx = [&](const char* name) {
        engine::GameObject* go = Make(name);
        go->AddComponent<engine::AudioSource>()->playOnAwake = false;
        return go->AddComponent<game::SoundFX>();
    };
    game::SoundFX* fx = makeFx("Bang");
    // The object is destroyed during the test. The Ref then reads as false, where a raw pointer
    // would dangle.
    engine::Ref<engine::GameObject> bang = fx->gameObject();
    engine::AudioClip* clip = Tone("bang", 0.5f);
    fx->Play(clip);
    EXPECT_TRUE(VoiceWatch::Audible(fx->audioSource.Get()));
    // The clip lasts 0.5 s: at 0.4 s the object must still be there, and at 0.6 s it must be gone.
    Step(0.4f);
    EXPECT_TRUE(bang);
    Step(0.2f);
    EXPECT_FALSE(bang);

    game::SoundFX* silent = makeFx("Silent");
    engine::Ref<engine::GameObject> quiet = silent->gameObject();
    // A null clip has no length to wait for, so a single frame is enough for the object to go.
    silent->Play(nullptr);
    Frame();
    EXPECT_FALSE(quiet) << "with nothing to play it does not wait for ever";
}

} // namespace
} // namespace presentation_tests
