#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class GameObject;

// Fills a fresh scene with its objects. Runs inside a BuildScope.
using SceneBuilder = std::function<void(Scene&)>;

// The build list and the scene loads. A load replaces the active scene: every object not kept
// across loads is disabled, then all of them are destroyed, then the new scene is built.
class SceneManager {
public:
    static void ClearBuildList();
    static void AddToBuild(std::string name, SceneBuilder builder);
    static int sceneCountInBuildSettings();
    static int GetBuildIndexByName(std::string_view name); // -1 when not in the build
    static std::string GetSceneNameByBuildIndex(int index);

    static Scene* GetActiveScene();

    // Loads on later frames: the returned operation completes at the end of the frame after the
    // one it was asked in, the new scene being built by then. Unknown names and indices are
    // refused with a log line and give none.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Takes effect at the end of the current frame. False when refused.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    // Builds a scene right now (start-up, tests): no frame needed.
    static bool LoadSceneImmediate(int buildIndex);
    static bool LoadSceneImmediate(std::string_view name);
    static bool isLoading();

    // Keeps a root object (and its subtree) across loads by moving it to the app-lifetime scene.
    static void DontDestroyOnLoad(GameObject* go);

    // Raised after a scene is built, with the new scene.
    static Event<Scene*>& sceneLoaded();

    // Frame loop: runs the loads that are due, at the end of the frame.
    static void ProcessLoads();
};

} // namespace engine
