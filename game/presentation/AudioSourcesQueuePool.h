#pragma once

#include "engine/audio/AudioSource.h"
#include "game/toolkit/QueuePool.h"

namespace game {

// The sound player's sources, handed out in turn.
class AudioSourcesQueuePool : public QueuePool<engine::AudioSource> {};

} // namespace game
