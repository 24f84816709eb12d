/*
 * Hands the stored `url` to the engine's link opener on each tap.
 */
#include "game/presentation/OpenURLBtn.h"

#include "engine/platform/OpenUrl.h"

namespace game {

void OpenURLBtn::Tap() {
    engine::OpenURL(url);
}

} // namespace game
