/*
 * Gives the float instantiation of the get/set container a concrete, registrable class name.
 */
#pragma once

#include "Dravik/DevTools/Configuration/ScriptableContainerGetSet.h"

namespace game {

class FloatContainer : public ScriptableContainerGetSet<float> {};

} // namespace game
