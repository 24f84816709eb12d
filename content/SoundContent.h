#pragma once

namespace engine {
class AudioMixer;
class AudioMixerGroup;
} // namespace engine

namespace game {
class Locomotive;
}

namespace content {

// The game's mixer ("Audio/GameMixer" under Resources): the groups "Master", "Music" and
// "Effects", and the master level exposed as "MasterVolume" (dB) for the settings to drive.
engine::AudioMixer* GameMixer();
// Where every effect plays into, the named ones, the presets and the sources that components
// own (the engine, the firebox, the trading table). None when the mixer is missing.
engine::AudioMixerGroup* EffectsGroup();
engine::AudioMixerGroup* MusicGroup();

// Registers "Sounds Player Source" (one flat audio source that waits to be played) and
// "Sounds Player" (the sounds player with a pool of sixteen of those sources).
void RegisterSoundTemplates();

// The "Game" scene's sound: the audio manager with the named effects ("weld", "unweld",
// "grab_item", "withdraw_item", "coins", "buy_item", "revolver_no_ammo") and the music track
// "Prairie", which starts at the first frame; the sounds player; and birds in the trees on
// either side of the train's way, calling now and then.
void BuildSounds(game::Locomotive* locomotive);

} // namespace content
