// Headless play of the "Game" scene, listened to through the audio system's voices: the music
// plays on its group, birds call beside the train through the sounds player, buying from the
// shelf plays "buy_item" once, and the sources that components own play into the effects group.
// (Welding, unwelding, the sale and the coins are heard along the economy's road scenario.)
#include "content/SoundContent.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "game/economy/MoneyWallet.h"
#include "game/economy/StoreItem.h"
#include "game/economy/TradingTable.h"
#include "game/interaction/PlayerCrosshair.h"
#include "game/journey/FireboxTrigger.h"
#include "game/journey/Locomotive.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/SoundPresetRandom.h"
#include "game/presentation/SoundRepeater.h"
#include "game/presentation/SoundsPlayer.h"
#include "tests/game/presentation/SoundFixture.h"
#include "tests/support/GameScenario.h"

#include <glm/geometric.hpp>

namespace presentation_tests {
namespace {

using engine::KeyCode;
using testing_support::Key;
using testing_support::VoiceWatch;
using testing_support::WaitUntil;

// Runs the game scenario on top of SoundFixture, so the scene's sounds can be inspected as voices.
class GameSound : public testing_support::GameScenario<SoundFixture> {
protected:
    // The scenario is taken down first and the build list cleared after it. The list is reached
    // through static calls on SceneManager and not through this fixture, so entries left in it
    // would still be there for the next test.
    void TearDown() override {
        GameScenario::TearDown();
        engine::SceneManager::ClearBuildList();
    }
};

TEST_F(GameSound, TheTunePlaysOnTheMusicGroupAndEveryNamedEffectIsThere) {
    game::AudioManager* audio = game::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->CurrentMusic(), nullptr) << "the music started with the first frame";
    EXPECT_TRUE(VoiceWatch::Audible(audio->CurrentMusic()->Source()));
    EXPECT_EQ(audio->CurrentMusic()->Source()->outputAudioMixerGroup, content::MusicGroup());
    ASSERT_NE(content::GameMixer(), nullptr);
    // Starts at 1 so that the 0 expected below can only have been written by GetFloat.
    float master = 1.0f;
    EXPECT_TRUE(content::GameMixer()->GetFloat("MasterVolume", master));
    EXPECT_FLOAT_EQ(master, 0.0f);

    for (const char* name :
         {"coins", "buy_item", "grab_item", "withdraw_item", "revolver_no_ammo", "weld", "unweld"}) {
        engine::AudioClip* clip = testing_support::NamedClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.0f) << name;
    }
    for (const game::Sound& s : audio->sounds)
        EXPECT_EQ(s.Source()->outputAudioMixerGroup, content::EffectsGroup()) << s.name;

    // The sources that belong to their components play into the effects group too.
    EXPECT_EQ(game::Locomotive::Instance()->trainLoopAudio->outputAudioMixerGroup, content::EffectsGroup());
    EXPECT_EQ(engine::FindObjectOfType<game::FireboxTrigger>()->audioSource->outputAudioMixerGroup,
              content::EffectsGroup());
    EXPECT_EQ(engine::FindObjectOfType<game::TradingTable>()->audioSource->outputAudioMixerGroup,
              content::EffectsGroup());
    // The first letter is left out so that both "Audio" and "audio" match.
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "udio")) << "no audio errors";
}

TEST_F(GameSound, BirdsCallBesideTheTrainThroughTheSoundsPlayer) {
    game::SoundsPlayer* player = game::SoundsPlayer::Instance();
    ASSERT_NE(player, nullptr);
    auto repeaters = engine::FindObjectsOfType<game::SoundRepeater>();
    ASSERT_EQ(repeaters.size(), 2u);
    // The cast gives null for any other kind of preset, and the clip list and repeat flag read
    // below exist on the random kind.
    auto* preset = dynamic_cast<game::SoundPresetRandom*>(repeaters[0]->soundPreset);
    ASSERT_NE(preset, nullptr);
    ASSERT_GE(preset->clips.size(), 3u);
    EXPECT_TRUE(preset->dontRepeatTwice);
    // The pointers are compared, not the contents: dontRepeatTwice covers both flocks together
    // only if they use the same preset object.
    EXPECT_EQ(repeaters[1]->soundPreset, preset) << "both flocks share one memory";

    // The watch has to exist before time is stepped, since it counts the voices that start while
    // it is looking.
    VoiceWatch* watch = testing_support::WatchVoices();
    Step(30.0f);
    int calls = 0, differentCalls = 0;
    for (engine::AudioClip* clip : preset->clips) {
        calls += watch->Started(clip);
        // The comparison adds 1 for a clip heard at least once, so this counts different clips
        // while the line before it counts all calls.
        differentCalls += watch->Started(clip) > 0;
    }
    // Eight calls in 30 seconds from two repeaters comes to about one call in 7.5 seconds for
    // each.
    EXPECT_GE(calls, 8) << "birds call every few seconds";
    EXPECT_GE(differentCalls, 3);
    // Positional, at the trees beside the train.
    const glm::vec3 train = game::Locomotive::Instance()->transform()->position();
    // Measured after the 30 seconds have run, from where the train is by then.
    for (auto* r : repeaters)
        EXPECT_GT(glm::length(r->transform()->position() - train), 8.0f);
}

TEST_F(GameSound, BuyingFromTheShelfPlaysBuyItemOnce) {
    auto* shelf = engine::FindObjectOfType<game::StoreItem>();
    ASSERT_NE(shelf, nullptr);
    // The wait below succeeds only when the balance falls to exactly 0, so this sum has to match
    // what the purchase costs.
    game::MoneyWallet::Instance()->Deposite(50);
    // Started before the key press, so the sound can't begin unobserved.
    VoiceWatch* watch = testing_support::WatchVoices();
    engine::AudioClip* buy = testing_support::NamedClip("buy_item");
    ASSERT_NE(buy, nullptr);

    // The controller's present height is taken before it is moved, so the new standing place is on
    // the same level.
    const float ground = controller->transform()->position().y;
    // The aim is 0.9 above the shelf's origin, and the same point is used for choosing the place
    // to stand and for looking.
    const glm::vec3 goods = shelf->transform()->position() + glm::vec3(0.0f, 0.9f, 0.0f);
    const glm::vec3 front = shelf->transform()->forward();
    StandAndLookAt(StandFor(goods, front, 1.6f, ground), goods);
    // Checks the aim before the key is pressed. Otherwise a missed shelf would show up later only
    // as a purchase that didn't happen.
    ASSERT_EQ(game::PlayerCrosshair::Instance()->GetReachablePointedAtObject(), shelf->gameObject());
    Key(KeyCode::E);
    ASSERT_TRUE(WaitUntil([&] { return game::MoneyWallet::Instance()->GetBalance() == 0; }, 1.0f))
        << "nothing bought";
    // A few more frames give a second, unwanted start the chance to show up in the count.
    Frames(3);
    // Started counts every start since the watch began, while Audible counts the voices sounding
    // now. Together they say that the clip began once and hasn't been cut off.
    EXPECT_EQ(watch->Started(buy), 1);
    EXPECT_EQ(VoiceWatch::Audible(buy), 1);
}

} // namespace
} // namespace presentation_tests
