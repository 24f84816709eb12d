#pragma once

#include "game/presentation/SoundPresetBase.h"

#include <vector>

namespace game {

// A random clip of a list, optionally kept from repeating:
// - dontRepeatBeforeUsingAllClips: every entry is played once before any plays again; when an
//   entry is listed twice the cycle may run out early, and then a new one starts at once.
// - dontRepeatTwice (only without the first): never the same clip twice in a row; a list with
//   nothing else to offer plays its last clip again.
// - neither: any entry, each as likely.
// An empty list gives none (the sound player then plays silence). The memory belongs to the
// asset, so every user of the preset shares it; it starts empty whenever the asset loads.
//   { "type": "SoundPresetRandom", "clips": [ ... ], "dontRepeatTwice": true, ... }
class SoundPresetRandom : public SoundPresetBase {
public:
    std::vector<engine::AudioClip*> clips;
    bool dontRepeatTwice = false;
    bool dontRepeatBeforeUsingAllClips = false;

    engine::AudioClip* GetClip() override;

    // Forgets the clips played so far.
    void ResetMemory();
    const std::vector<engine::AudioClip*>& UsedClips() const { return _usedClips; }
    engine::AudioClip* LastUsedClip() const { return _lastUsedClip; }

    void Fields(engine::AssetFields& f) override;
    void OnLoaded() override { ResetMemory(); }

private:
    engine::AudioClip* NextOfCycle();
    engine::AudioClip* OtherThanLast();

    std::vector<engine::AudioClip*> _usedClips;
    engine::AudioClip* _lastUsedClip = nullptr;
};

} // namespace game
