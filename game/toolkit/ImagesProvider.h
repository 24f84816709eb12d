/*
 * Fixes the slots provider's element type to UI images.
 */
#pragma once

#include "game/toolkit/SlotsProvider.h"
#include "engine/ui/Image.h"

namespace game {

class ImagesProvider : public SlotsProvider<engine::Image> {};

} // namespace game
