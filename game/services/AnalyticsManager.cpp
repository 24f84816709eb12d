/*
 * Claims the app-lifetime slot in Awake; a copy that loses the claim goes no further there.
 */
#include "game/services/AnalyticsManager.h"

#include "game/toolkit/AppLifetimeInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void AnalyticsManager::Awake() {
    if (!ClaimAppLifetimeInstance(instance_, this, LaterCopy::RemovesObject)) return;
}

} // namespace game
