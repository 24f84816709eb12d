/*
 * Fixes the shared get/set container to int, adding no members.
 */
#pragma once

#include "game/toolkit/ScriptableContainerGetSet.h"

namespace game {

class IntContainer : public ScriptableContainerGetSet<int> {};

} // namespace game
