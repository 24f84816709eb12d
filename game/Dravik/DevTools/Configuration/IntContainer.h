/*
 * Gives the int instantiation of the get/set container a concrete, registrable class name.
 */
#pragma once

#include "Dravik/DevTools/Configuration/ScriptableContainerGetSet.h"

namespace game {

class IntContainer : public ScriptableContainerGetSet<int> {};

} // namespace game
