/*
 * Fixes the shared get/set container to float, adding no members.
 */
#pragma once

#include "game/toolkit/ScriptableContainerGetSet.h"

namespace game {

class FloatContainer : public ScriptableContainerGetSet<float> {};

} // namespace game
