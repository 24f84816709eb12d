/*
 * Fixes the queue pool's element type to whole game objects.
 */
#pragma once

#include "game/toolkit/QueuePool.h"
#include "engine/core/GameObject.h"

namespace game {

class GameObjectsQueuePool : public QueuePool<engine::GameObject> {};

} // namespace game
