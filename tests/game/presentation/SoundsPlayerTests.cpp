// The sounds player and what is built on it: presets played at positions on a pool of sources
// taken in turn, the repeaters and loopers, background music, the extra pools and the footstep
// surface look-up. What is heard is read from the audio system's voices.
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/presentation/AudioSourcesTakeReturnPool.h"
#include "game/presentation/BGMusic.h"
#include "game/presentation/PositionSound.h"
#include "game/presentation/SoundRepeater.h"
#include "game/presentation/SourceLooper.h"
#include "game/presentation/SourceLooper1.h"
#include "game/presentation/StepSoundConfig.h"
#include "game/presentation/StepSurfaceRaycaster.h"
#include "game/presentation/SurfaceSoundContainer.h"
#include "game/presentation/TransformsTakeReturnPool.h"
#include "tests/game/presentation/SoundFixture.h"

#include <set>

namespace presentation_tests {
namespace {

using testing_support::VoiceWatch;

// Adds mixer groups on demand to the sound fixture, so a test can name the same group when it sets
// up a preset and again when it checks the source.
class SoundsPlayerTest : public SoundFixture {
protected:
    // Makes the mixer at the first call and looks a name up before adding it. Repeated calls with
    // one name therefore return the same pointer, which the comparisons below depend on.
    engine::AudioMixerGroup* Group(const char* name) {
        if (!mixer_) {
            mixer_ = engine::AudioMixer::Create("Test/Mixer");
            mixer_->AddGroup("Master");
        }
        if (auto* g = mixer_->FindGroup(name)) return g;
        return mixer_->AddGroup(name);
    }

private:
    // Null until a test asks for a group, so tests that don't care about routing run without this
    // mixer.
    engine::AudioMixer* mixer_ = nullptr;
};

TEST_F(SoundsPlayerTest, APresetsSettingsClipAndPlaceGoOntoTheSource) {
    // The player's default group differs from the preset's group, so the check on the output shows
    // that the preset's choice wins.
    game::SoundsPlayer* player = MakePlayer(4, Group("Default"));
    engine::AudioClip* clip = Tone("door");
    auto* preset = OneClipPreset(clip);
    preset->soundPresetSettings.mixerGroup = Group("Effects");
    // These values differ from the defaults of a settings record (volume 1, blend 0, pitch 1), so
    // a setting that wasn't passed on to the source would be noticed.
    preset->soundPresetSettings.volume = 0.4f;
    preset->soundPresetSettings.spatialBlend = 1.0f;
    preset->soundPresetSettings.pitch = 1.3f;

    engine::AudioSource* source = player->PlaySound(preset, {3.0f, 1.0f, -2.0f}, nullptr, 0.0f);
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(source->pitch, 1.3f);
    EXPECT_EQ(source->outputAudioMixerGroup, Group("Effects"));
    EXPECT_EQ(source->transform()->position(), glm::vec3(3.0f, 1.0f, -2.0f));
    EXPECT_EQ(source->transform()->parent(), nullptr) << "no parent: at the scene root";
    EXPECT_TRUE(VoiceWatch::Holds(source, clip));
    EXPECT_TRUE(VoiceWatch::Audible(source));

    // Attached to a parent, keeping the world position it was given.
    engine::GameObject* cart = Make("Cart");
    cart->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The cart stands at x = 10 and the sound is placed at x = 11, which leaves an offset of 1.
    // When the cart moves to 20 the source must follow to 21.
    engine::AudioSource* riding = player->PlaySound(preset, {11.0f, 2.0f, 0.0f}, cart->transform(), 0.0f);
    EXPECT_EQ(riding->transform()->parent(), cart->transform());
    EXPECT_EQ(riding->transform()->position(), glm::vec3(11.0f, 2.0f, 0.0f));
    cart->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    EXPECT_EQ(riding->transform()->position(), glm::vec3(21.0f, 2.0f, 0.0f));
}

TEST_F(SoundsPlayerTest, NoGroupGivenFallsBackToTheDefaultGroup) {
    game::SoundsPlayer* player = MakePlayer(2, Group("Default"));
    auto* preset = OneClipPreset(Tone("tick"));
    EXPECT_EQ(player->PlaySound(preset)->outputAudioMixerGroup, Group("Default"));
    // With no group on the preset and none on the player, the source is still taken and its output
    // is null.
    player->defaultGroup = nullptr;
    EXPECT_EQ(player->PlaySound(preset)->outputAudioMixerGroup, nullptr) << "no default: straight out";
}

TEST_F(SoundsPlayerTest, APoolOfFourIsReusedInOrderAndTheFifthPlayCutsTheFirst) {
    game::SoundsPlayer* player = MakePlayer(4);
    // Created before the first play so that it sees every voice.
    VoiceWatch* watch = testing_support::WatchVoices();
    std::vector<engine::AudioClip*> clips = Tones({"one", "two", "three", "four", "five"});
    std::vector<engine::AudioSource*> used;
    for (std::size_t i = 0; i < 4; ++i)
        used.push_back(player->PlaySound(OneClipPreset(clips[i], "Test/P" + std::to_string(i))));
    EXPECT_EQ(std::set<engine::AudioSource*>(used.begin(), used.end()).size(), 4u);
    // A precondition for the cut-off check: if the first clip had already ended, its silence later
    // would prove nothing.
    EXPECT_TRUE(VoiceWatch::Audible(used[0])) << "still playing when the pool comes round";

    engine::AudioSource* fifth = player->PlaySound(OneClipPreset(clips[4], "Test/P4"));
    // No frame runs between the play and the checks, so the watch is told to look now.
    watch->Look();
    EXPECT_EQ(fifth, used[0]);
    EXPECT_TRUE(VoiceWatch::Holds(fifth, clips[4]));
    // The fifth clip took over the first source, so the first clip has no voice left, while clips
    // two to four play on untouched.
    EXPECT_EQ(VoiceWatch::Audible(clips[0]), 0) << "the oldest use is cut off";
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(VoiceWatch::Audible(clips[i]), 1) << i;
    // Five plays have been made and there are still four voices, one for each source of the pool.
    EXPECT_EQ(engine::Audio::VoiceCount(), 4u) << "no source was made while playing";
    // The sixth play gets the second source, so the order carries on after the wrap instead of
    // starting over.
    EXPECT_EQ(player->PlaySound(OneClipPreset(clips[0], "Test/P5")), used[1]);
}

TEST_F(SoundsPlayerTest, ADelayedPlayStartsHalfASecondLaterAndReturnsItsSourceAtOnce) {
    game::SoundsPlayer* player = MakePlayer(2);
    engine::AudioClip* clip = Tone("late", 1.0f);
    engine::AudioSource* source = player->PlaySound(OneClipPreset(clip), glm::vec3(0.0f), nullptr, 0.5f);
    ASSERT_NE(source, nullptr);
    // The clip is already on the source during the delay, although nothing is heard yet.
    EXPECT_TRUE(VoiceWatch::Holds(source, clip));
    EXPECT_EQ(VoiceWatch::Audible(clip), 0);
    // 0.45 s is just short of the 0.5 s delay, and the next 0.1 s brings the total to 0.55 s, just
    // past it.
    Step(0.45f);
    EXPECT_EQ(VoiceWatch::Audible(clip), 0);
    Step(0.1f);
    EXPECT_EQ(VoiceWatch::Audible(clip), 1);
    // The playback time should be near 0.05 s. Had the clip been running silently since the call,
    // it would be near 0.55 s.
    EXPECT_LT(source->time(), 0.1f) << "it starts from the clip's beginning";
}

TEST_F(SoundsPlayerTest, AMissingPresetOrPositionComponentWarnsAndTakesNoSource) {
    game::SoundsPlayer* player = MakePlayer(2);
    // The cast picks the overload, since a plain nullptr would fit several forms of PlaySound.
    EXPECT_EQ(player->PlaySound(static_cast<game::SoundPresetBase*>(nullptr)), nullptr);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Warning, "PlaySound called with no soundPreset selected!"));
    EXPECT_EQ(player->PlaySound(static_cast<game::PositionSound*>(nullptr)), nullptr);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Warning, "PlaySound called with no positionSound selected!"));
    const auto& pool = player->sourcesQueuePool->GetAllPoolObjects();
    // The first valid play gets the pool's first entry, which shows that neither of the refused
    // calls used up a turn. An empty clip choice is different: it does take a source.
    EXPECT_EQ(player->PlaySound(OneClipPreset(Tone("a"))), pool[0].Get()) << "the pool did not move on";
}

TEST_F(SoundsPlayerTest, ABareClipKeepsWhateverTheSourcesLastUseLeft) {
    // With one source in the pool, the bare clip must land on the source that the preset has just
    // set up.
    game::SoundsPlayer* player = MakePlayer(1);
    auto* preset = OneClipPreset(Tone("first"));
    // The arguments are volume, spatial blend and pitch in that order, as the checks further down
    // read them back.
    preset->soundPresetSettings = game::SoundPresetSettings(0.3f, 1.0f, 1.5f);
    preset->soundPresetSettings.mixerGroup = Group("Effects");
    engine::GameObject* cart = Make("Cart");
    player->PlaySound(preset, glm::vec3(1.0f), cart->transform(), 0.0f);

    engine::AudioClip* bare = Tone("bare");
    // A bare clip brings only itself and a position. Volume, blend, pitch, group and even the
    // parent stay as the preset's play left them, while the position given is still reached in
    // world space.
    engine::AudioSource* source = player->PlaySound(bare, {4.0f, 0.0f, 4.0f});
    EXPECT_TRUE(VoiceWatch::Holds(source, bare));
    EXPECT_TRUE(VoiceWatch::Audible(source));
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);
    EXPECT_EQ(source->outputAudioMixerGroup, Group("Effects"));
    EXPECT_EQ(source->transform()->parent(), cart->transform());
    EXPECT_EQ(source->transform()->position(), glm::vec3(4.0f, 0.0f, 4.0f));
}

TEST_F(SoundsPlayerTest, TryPlayNeedsAPlayerAndWarnsWithoutOne) {
    auto* preset = OneClipPreset(Tone("ping"));
    // No player has been made yet, so the static form has nothing to play on and returns null.
    EXPECT_EQ(game::SoundsPlayer::TryPlaySound(preset, glm::vec3(0.0f), nullptr, 0.0f), nullptr);
    // Has to be checked before the preset's own TryPlay below, which does write a warning.
    EXPECT_EQ(engine::Log::Entries().size(), 0u) << "the static form is silent";
    preset->TryPlay();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning,
                                      "Playing attempt failed! SoundsPlayer instance doesnt exist!"));
    EXPECT_EQ(engine::Audio::VoiceCount(), 0u);

    // From here on the same two calls succeed, because the new player is the one that Instance
    // returns.
    game::SoundsPlayer* player = MakePlayer(2);
    EXPECT_EQ(game::SoundsPlayer::Instance(), player);
    preset->TryPlay();
    EXPECT_EQ(VoiceWatch::Audible(preset->clip), 1);
    engine::AudioSource* at = game::SoundsPlayer::TryPlaySound(preset, {0.0f, 0.0f, 7.0f}, nullptr, 0.0f);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->transform()->position(), glm::vec3(0.0f, 0.0f, 7.0f));
}

TEST_F(SoundsPlayerTest, APositionSoundPlaysAtItsPointAndRidesAlongWhenAsked) {
    game::SoundsPlayer* player = MakePlayer(4);
    engine::GameObject* door = Make("Door");
    door->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    engine::GameObject* hinge = Make("Hinge", door->transform());
    // Two up from a door at x = 5, so the hinge's world position is (5, 2, 0).
    hinge->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
    auto* sound = door->AddComponent<game::PositionSound>();
    sound->soundPreset = OneClipPreset(Tone("creak"));

    EXPECT_EQ(sound->GetPlayPosition(), glm::vec3(5.0f, 0.0f, 0.0f));
    // Null tells the player not to attach the source. The component's own transform is returned
    // only once connectSoundToTransform is set.
    EXPECT_EQ(sound->GetPlayPositionTransform(), nullptr);
    sound->connectSoundToTransform = true;
    EXPECT_EQ(sound->GetPlayPositionTransform(), door->transform());
    // An explicit point replaces the component's own transform, both for the position and for what
    // the source is attached to.
    sound->soundPositionTransform = hinge->transform();
    EXPECT_EQ(sound->GetPlayPosition(), glm::vec3(5.0f, 2.0f, 0.0f));
    EXPECT_EQ(sound->GetPlayPositionTransform(), hinge->transform());

    engine::AudioSource* source = player->PlaySound(sound);
    EXPECT_EQ(source->transform()->parent(), hinge->transform());
    EXPECT_EQ(source->transform()->position(), glm::vec3(5.0f, 2.0f, 0.0f));
    sound->connectSoundToTransform = false;
    sound->TryPlay();
    // The first play is still sounding on another source of the pool, so the second makes two. The
    // preset has a single clip, so GetClip returns the one that was played.
    EXPECT_EQ(VoiceWatch::Audible(sound->soundPreset->GetClip()), 2);
}

TEST_F(SoundsPlayerTest, ASourceLostWithTheObjectItRodeOnIsMadeAgainSoThePoolKeepsItsSize) {
    game::SoundsPlayer* player = MakePlayer(3);
    auto* preset = OneClipPreset(Tone("hum"));
    engine::GameObject* section = Make("Section");
    engine::AudioSource* lost = player->PlaySound(preset, glm::vec3(0.0f), section->transform(), 0.0f);
    // The reference turns false once the source is gone. The raw pointer is kept only to compare
    // addresses, which happens before the next frame removes the object.
    engine::Ref<engine::AudioSource> lostRef = lost;

    // The section goes this frame: its source must not be handed out, now or later.
    engine::Object::Destroy(section);
    // These two plays use the second and third sources, so the next one comes round to the place
    // of the lost source.
    player->PlaySound(preset);
    player->PlaySound(preset);
    engine::AudioSource* replaced = player->PlaySound(preset);
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, lost);
    // Checked before Frame, because a source already marked for removal would look usable now and
    // vanish a moment later.
    EXPECT_FALSE(replaced->IsDestroyRequested());
    Frame();
    EXPECT_FALSE(lostRef) << "the old source went with its section";
    EXPECT_TRUE(VoiceWatch::Audible(replaced));

    std::set<engine::AudioSource*> seen;
    // Six plays are two full rounds of a pool of three. Exactly three different sources must turn
    // up, so the replacement took the lost one's place and nothing was added beside it.
    for (int i = 0; i < 6; ++i) {
        engine::AudioSource* s = player->PlaySound(preset);
        ASSERT_NE(s, nullptr);
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen.count(replaced));
    EXPECT_FALSE(replaced->playOnAwake) << "made from the pool's template";
    for (const auto& r : player->sourcesQueuePool->GetAllPoolObjects())
        EXPECT_TRUE(r) << "every pool entry is alive";
}

TEST_F(SoundsPlayerTest, ARepeaterPlaysAtOnceThenAfterEachRandomWaitWhereItStands) {
    MakePlayer(4);
    VoiceWatch* watch = testing_support::WatchVoices();
    engine::AudioClip* clip = Tone("tweet", 0.1f);
    game::SoundRepeater* repeater = nullptr;
    {
        // All of the repeater's fields are filled inside the build scope, before the first frame
        // runs.
        engine::BuildScope scope;
        repeater = Make("Birds")->AddComponent<game::SoundRepeater>();
        repeater->soundPreset = OneClipPreset(clip);
        repeater->inBetweenRepeatsDelayRange = {1.0f, 3.0f};
        repeater->playOnStart = true;
    }
    // A queued value picks a point in the range 1 to 3: 0.5 gives 1 + 0.5 * 2 = 2, and 0 gives the
    // lower end.
    engine::Random::QueueValues({0.5f, 0.0f}); // waits of 2 s, then 1 s
    Frame();
    EXPECT_EQ(watch->Started(clip), 1) << "the first sound plays at once";
    repeater->transform()->SetPosition({0.0f, 0.0f, 9.0f});
    // The steps stop just before and just after each due time: 1.9 s is short of the 2 s wait, 0.2
    // s more passes it, and another 1.05 s covers the 1 s wait.
    Step(1.9f);
    EXPECT_EQ(watch->Started(clip), 1);
    Step(0.2f);
    EXPECT_EQ(watch->Started(clip), 2);
    Step(1.05f);
    EXPECT_EQ(watch->Started(clip), 3);

    // Started again: one loop, not two.
    repeater->StartLoop();
    watch->Look();
    EXPECT_EQ(watch->Started(clip), 4);
    engine::Random::QueueValues({1.0f});
    repeater->StopLoop();
    // Four seconds is longer than the longest wait of 3 s, so a loop that was still alive would
    // have played again.
    Step(4.0f);
    EXPECT_EQ(watch->Started(clip), 4) << "stopped";
}

TEST_F(SoundsPlayerTest, ASourceLooperReplaysItsOwnSourceAtAShiftedPitchOnceStarted) {
    engine::GameObject* go = Make("Clock");
    auto* own = go->AddComponent<engine::AudioSource>();
    own->playOnAwake = false;
    // Set on purpose, so that the check after the first frame shows the looper switching it off. A
    // source that loops by itself would leave no pauses between repeats.
    own->loop = true;
    engine::AudioClip* clip = Tone("tock", 0.1f);
    auto* looper = go->AddComponent<game::SourceLooper>();
    looper->clipToLoop = clip;
    // With both ends equal the wait is exactly 0.5 s, whatever the random value.
    looper->inbetweenRepeatsDelayRange = {0.5f, 0.5f};
    looper->pitchRange = {-0.2f, 0.2f};
    VoiceWatch* watch = testing_support::WatchVoices();
    Frame();
    EXPECT_FALSE(own->loop);
    EXPECT_EQ(own->clip, clip);
    EXPECT_EQ(watch->Started(clip), 0) << "it waits for StartLoop";

    looper->StartLoop();
    watch->Look();
    EXPECT_EQ(watch->Started(clip), 1);
    // The range is an offset from a pitch of 1, so -0.2 to 0.2 allows 0.8 to 1.2.
    EXPECT_GE(own->pitch, 0.8f);
    EXPECT_LE(own->pitch, 1.2f);
    // 1.05 s covers the repeats due at 0.5 s and 1.0 s, which with the first start makes three.
    Step(1.05f);
    EXPECT_EQ(watch->Started(clip), 3);
    looper->StopLoop();
    Step(1.0f);
    EXPECT_EQ(watch->Started(clip), 3);
}

TEST_F(SoundsPlayerTest, ASourceLooper1PlaysThePresetsClipsBareAtItsPointFromTheFirstFrame) {
    game::SoundsPlayer* player = MakePlayer(2);
    // The pool's first entry is the one that the next play takes, so it can be prepared and
    // inspected directly.
    engine::AudioSource* first = player->sourcesQueuePool->GetAllPoolObjects()[0].Get();
    // A marker value: if it is still there after the play, the looper passed on the clip alone and
    // not the preset's settings.
    first->volume = 0.25f;
    VoiceWatch* watch = testing_support::WatchVoices();
    std::vector<engine::AudioClip*> clips = Tones({"drip", "drop"});
    auto* preset = RandomPreset(clips, true, false);
    preset->soundPresetSettings.volume = 0.9f; // a bare clip does not take it
    engine::GameObject* point = Make("Point");
    point->transform()->SetPosition({2.0f, 0.0f, 2.0f});
    {
        engine::BuildScope scope;
        auto* looper = Make("Cave")->AddComponent<game::SourceLooper1>();
        looper->soundPreset = preset;
        looper->inbetweenRepeatsDelayRange = {0.5f, 0.5f};
        looper->soundPosition = point->transform();
    }
    // StartLoop isn't called anywhere in this test; the first frame is enough to set this looper
    // going.
    Frame();
    // Which of the two clips comes first is random, so the starts are added up.
    EXPECT_EQ(watch->Started(clips[0]) + watch->Started(clips[1]), 1);
    EXPECT_EQ(first->transform()->position(), glm::vec3(2.0f, 0.0f, 2.0f));
    EXPECT_FLOAT_EQ(first->volume, 0.25f);
    Step(0.55f);
    EXPECT_EQ(watch->Started(clips[0]) + watch->Started(clips[1]), 2);
    // Two starts from two clips without a repeat can only be one of each.
    EXPECT_EQ(watch->Started(clips[0]), 1) << "the preset's rule still holds: no clip twice in a row";
}

TEST_F(SoundsPlayerTest, BackgroundMusicSwitchesTheClipOnItsSource) {
    engine::GameObject* go = Make("Music");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* music = go->AddComponent<game::BGMusic>();
    Frame();
    engine::AudioClip* day = Tone("day");
    engine::AudioClip* night = Tone("night");
    music->ChangeBGMusic(day);
    EXPECT_TRUE(VoiceWatch::Holds(source, day));
    music->ChangeBGMusic(night);
    EXPECT_TRUE(VoiceWatch::Holds(source, night));
    // The day clip was still playing when the night clip replaced it on the one source, so it must
    // have no voice left.
    EXPECT_EQ(VoiceWatch::Audible(day), 0);
}

TEST_F(SoundsPlayerTest, TakeReturnPoolsOfSourcesAndOfPlacedObjects) {
    engine::Templates::Register("Marker", [](engine::GameObject&) {});
    // Builds a pool of two markers inside a build scope, so the size, template name and flag are
    // in place before the pool is used.
    auto makeMarkers = [&](bool disableOnSpawn) {
        engine::BuildScope scope;
        auto* pool = Make("Markers")->AddComponent<game::TransformsTakeReturnPool>();
        pool->instancePrefab.name = "Marker";
        pool->poolSize = 2;
        pool->disableOnSpawn = disableOnSpawn;
        return pool;
    };
    for (bool off : {true, false}) {
        game::TransformsTakeReturnPool* markers = makeMarkers(off);
        ASSERT_EQ(markers->GetAllPoolObjects().size(), 2u);
        for (const auto& m : markers->GetAllPoolObjects())
            EXPECT_EQ(m->activeSelf(), !off);
        engine::GameObject* taken = nullptr;
        EXPECT_TRUE(markers->TakeObject(taken));
        // With two entries the first take returns index 1, so objects are lent from the end of the
        // list.
        EXPECT_EQ(taken, markers->GetAllPoolObjects()[1].Get());
    }

    game::AudioSourcesTakeReturnPool* sources = nullptr;
    {
        engine::BuildScope scope;
        sources = Make("Sources")->AddComponent<game::AudioSourcesTakeReturnPool>();
        sources->instancePrefab.name = kSourceTemplate;
        sources->poolSize = 1;
    }
    engine::AudioSource* lent = nullptr;
    ASSERT_TRUE(sources->TakeObject(lent));
    // The only source is already lent, so the take fails. The pool doesn't grow, and it doesn't
    // reuse a lent source as the sounds player's queue does.
    EXPECT_FALSE(sources->TakeObject(lent));
    // The pool's own entry is handed back, not lent, since that variable was also the output
    // argument of the failed take.
    sources->ReturnObject(sources->GetAllPoolObjects()[0].Get());
    EXPECT_TRUE(sources->TakeObject(lent));
}

TEST_F(SoundsPlayerTest, TheStepSurfaceIsTheMarkedOneTheDefaultOrNone) {
    auto* gravel = engine::AssetDatabase::Create<game::StepSoundConfig>("Test/Gravel");
    auto* grass = engine::AssetDatabase::Create<game::StepSoundConfig>("Test/Grass");
    gravel->stepSound = OneClipPreset(Tone("crunch"));
    EXPECT_EQ(gravel->GetStepSound(), gravel->stepSound);

    engine::GameObject* path = Make("Path");
    path->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    path->AddComponent<engine::BoxCollider>();
    // The path is marked with a surface config, while the field has only a collider. That is the
    // difference between the gravel and the default result.
    path->AddComponent<game::SurfaceSoundContainer>()->soundConfig = gravel;
    engine::GameObject* field = Make("Field");
    field->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    field->AddComponent<engine::BoxCollider>();

    engine::GameObject* feet = Make("Feet");
    auto* caster = feet->AddComponent<game::StepSurfaceRaycaster>();
    caster->raycastPoint = feet->transform();
    caster->raycastDistance = 1.0f;
    caster->defaultStepSoundConfig = grass;
    Frame();

    struct Case {
        glm::vec3 feet;
        game::StepSoundConfig* expected;
    };
    // From a height of 1.2 a cast of length 1 reaches down to 0.2 and hits. From 3.0 it ends at
    // 2.0, above the path, and at x = 20 there is no ground. The default config stands for ground
    // without a mark and not for a miss, so both misses give null.
    for (const Case& c : {Case{{0.0f, 1.2f, 0.0f}, gravel}, Case{{5.0f, 1.2f, 0.0f}, grass},
                          Case{{0.0f, 3.0f, 0.0f}, nullptr}, Case{{20.0f, 1.2f, 0.0f}, nullptr}}) {
        feet->transform()->SetPosition(c.feet);
        EXPECT_EQ(caster->GetCurrentStepSurfacePreset(), c.expected) << c.feet.x << " " << c.feet.y;
    }
    // Without a point to cast from the result is null, although a default config is set.
    caster->raycastPoint = nullptr;
    EXPECT_EQ(caster->GetCurrentStepSurfacePreset(), nullptr);
}

} // namespace
} // namespace presentation_tests
