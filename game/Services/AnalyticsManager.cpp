#include "Services/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void AnalyticsManager::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_.Reset(this);
    transform()->SetParent(nullptr);
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

} // namespace game
