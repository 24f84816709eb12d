#pragma once

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace game {

struct DevHelperSettings {
    // Remove the helper at creation, in the editor as well as in builds.
    bool destroyOutOfEditor = false;
};

// Scene hot keys: reload the active scene, or load one build index. One per application
// (first copy kept across loads) unless its settings remove it.
class DevHelper : public engine::Behaviour {
public:
    engine::KeyCode sceneReloadKey = engine::KeyCode::None;
    engine::KeyCode sceneLoadKey = engine::KeyCode::None;
    int sceneToLoadIndex = 0;
    DevHelperSettings settings;

    static DevHelper* Instance() { return instance_.Get(); }

    void Awake() override;
    void Update() override;

private:
    static inline engine::Ref<DevHelper> instance_;
};

} // namespace game
