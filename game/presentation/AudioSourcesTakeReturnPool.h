#pragma once

#include "engine/audio/AudioSource.h"
#include "game/toolkit/TakeReturnPool.h"

namespace game {

// Audio sources lent and taken back.
class AudioSourcesTakeReturnPool : public TakeReturnPool<engine::AudioSource> {};

} // namespace game
