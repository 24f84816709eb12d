/*
 * Claims the app-lifetime instance; a later copy is removed together with its object.
 */
#include "Services/AnalyticsManager.h"

#include "Dravik/AppLifetimeInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void AnalyticsManager::Awake() {
    if (!ClaimAppLifetimeInstance(instance_, this, LaterCopy::RemovesObject)) return;
}

} // namespace game
