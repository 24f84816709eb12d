#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string_view>

namespace engine {
class AsyncOperation;
}

namespace game {

// Loads one scene at a time, asynchronously, for the whole run. Idle or loading: a request in
// idle is taken and the loader stays busy until the engine's load has completed; every other
// request is refused (false, nothing changes, nothing logged). The first loader keeps the slot
// and survives loads; a later one removes itself.
class SceneLoader : public engine::Behaviour {
public:
    static SceneLoader* Instance() { return instance_.Get(); }

    // False with no live loader; otherwise the loader's TryLoadScene.
    static bool TryLoadSceneStatic(int sceneIndex);
    static bool TryLoadSceneStatic(std::string_view sceneName);

    // Refused below 0, at or past the build's scene count, and while a load runs.
    bool TryLoadScene(int sceneIndex);
    // Refused while a load runs, and for a name the build does not hold: such a load would
    // never finish, and the loader would stay busy for good.
    bool TryLoadScene(std::string_view sceneName);

    bool IsLoading() const { return _isLoading; }

    SceneLoader() { SetFramePhases(0); }
    void Awake() override;

private:
    engine::Routine LoadSceneRoutine(std::shared_ptr<engine::AsyncOperation> operation);
    bool Begin(std::shared_ptr<engine::AsyncOperation> operation);

    bool _isLoading = false;
    static inline engine::Ref<SceneLoader> instance_;
};

} // namespace game
