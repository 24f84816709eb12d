#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

#include <vector>

namespace game {

// A list of clips to pick from at random.
//   { "type": "SoundGroupData", "sounds": [ "Resources/Sounds/Bird1", ... ] }
class SoundGroupData : public engine::DataAsset {
public:
    std::vector<engine::AudioClip*> sounds;

    // Any clip of the list, each as likely. An empty list gives none, with one log line.
    engine::AudioClip* GetRandomClip() const;

    void Fields(engine::AssetFields& f) override { f.Field("sounds", sounds); }
};

} // namespace game
