/*
 * Looks for content problems when a spawner wakes and again before spawning, but logs only the
 * first one.
 */
#include "game/world/Spawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void Spawner::Awake() {
    CanSpawn();
}

// Asks ContentError anew on each call; reported_ silences repeated logging, not the check itself.
bool Spawner::CanSpawn() {
    std::string error = ContentError();
    if (error.empty()) return true;
    if (!reported_) {
        reported_ = true;
        engine::Log::Error("Spawner '" + gameObject()->name + "': " + error + "; it will spawn nothing",
                           this);
    }
    return false;
}

} // namespace game
