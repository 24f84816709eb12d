/*
 * Queues scene loads and replaces the active scene with one built from the build list. Load
 * requests are checked against the list and queued with the frame they are due in; ProcessLoads
 * takes the due ones from the front and hands each to BuildSceneInto, while the immediate variants
 * call that directly and leave the queue alone. BuildSceneInto tears down the old scene, runs the
 * new scene's builder and then raises the loaded event. The list, the queue and the event share
 * one static state, and a scene's build index is its position in the list.
 */
#include "engine/core/SceneManager.h"

#include "engine/storage/PlayerPrefs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/FrameLoop.h"

#include <algorithm>

namespace engine {
namespace {

struct BuildEntry {
    std::string name;
    // May be empty: the load then gives a scene with no objects of its own.
    SceneBuilder builder;
};

struct PendingLoad {
    int index;
    std::uint64_t dueFrame; // load at the end of this frame
    // Shared with the caller of LoadSceneAsync, so the caller's copy outlives this entry.
    std::shared_ptr<AsyncOperation> op;
};

struct State {
    std::vector<BuildEntry> build;
    std::vector<PendingLoad> pending;
    Event<Scene*> loaded;
};

// Constructed on first use, so code that runs during static initialisation can already add scenes.
State& S() {
    static State s;
    return s;
}

} // namespace

// Does not check the index: callers must pass one that is valid in the build list.
void BuildSceneInto(int index) {
    // The old scene's records and the new scene's first writes are one commit, in a frame or not.
    PlayerPrefs::FrameScope storeFrame;
    auto& w = World::Get();
    w.FlushDestroys();
    // There is no active scene on the very first load.
    if (w.activeScene) w.activeScene->Teardown();
    FrameLoop::NotifySceneUnloaded();
    auto& entry = S().build[static_cast<std::size_t>(index)];
    // Made active before the builder runs, so code that asks for the active scene while building
    // gets the new one.
    w.activeScene = std::make_unique<Scene>(entry.name, index);
    {
        // The inner block ends this scope before the flush and the event below. Unless an outer
        // scope is open, Awake and OnEnable have run by then, so listeners see a scene that is
        // already awake.
        BuildScope scope;
        if (entry.builder) entry.builder(*w.activeScene);
    }
    // What the new scene's creation steps destroyed (duplicate single instances) goes now, so it
    // never reaches a first-frame step.
    w.FlushDestroys();
    S().loaded.Invoke(w.activeScene.get());
}

namespace {

bool ValidIndex(int index) { return index >= 0 && index < static_cast<int>(S().build.size()); }

} // namespace

void SceneManager::ClearBuildList() {
    S().build.clear();
    // Queued loads hold indices into the list, so they must go with it.
    S().pending.clear();
}

void SceneManager::AddToBuild(std::string name, SceneBuilder builder) {
    S().build.push_back({std::move(name), std::move(builder)});
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().build.size()); }

// Names need not be unique: the first entry added under a name wins, and later ones are reachable
// only by index.
int SceneManager::GetBuildIndexByName(std::string_view name) {
    auto& b = S().build;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::GetSceneNameByBuildIndex(int index) {
    return ValidIndex(index) ? S().build[static_cast<std::size_t>(index)].name : std::string();
}

Scene* SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = GetBuildIndexByName(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!ValidIndex(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Asked in frame 10, this is due in frame 11: the pass at the end of frame 10 only reports
    // progress, and the next one builds the scene.
    S().pending.push_back({buildIndex, Time::frameCount() + 1, op});
    return op;
}

bool SceneManager::LoadScene(std::string_view name) {
    int index = GetBuildIndexByName(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!ValidIndex(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return false;
    }
    // Due in the current frame, but still behind anything queued earlier. The operation goes to no
    // caller; it is there because ProcessLoads completes one for every entry.
    S().pending.push_back({buildIndex, Time::frameCount(), std::make_shared<AsyncOperation>()});
    return true;
}

bool SceneManager::LoadSceneImmediate(int buildIndex) {
    if (!ValidIndex(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return false;
    }
    // The old scene is torn down before this returns, so the caller must not use pointers to its
    // objects afterwards.
    BuildSceneInto(buildIndex);
    return true;
}

bool SceneManager::LoadSceneImmediate(std::string_view name) {
    int index = GetBuildIndexByName(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return false;
    }
    return LoadSceneImmediate(index);
}

bool SceneManager::isLoading() { return !S().pending.empty(); }

void SceneManager::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects", go);
        return;
    }
    Scene* from = go->scene();
    Scene* app = World::Get().AppScene();
    // Already kept, so a repeated call changes nothing.
    if (from == app) return;
    if (from) from->RemoveRoot(go);
    app->AddRoot(go);
}

Event<Scene*>& SceneManager::sceneLoaded() { return S().loaded; }

void SceneManager::ProcessLoads() {
    auto& pending = S().pending;
    if (pending.empty()) return;
    auto now = Time::frameCount();
    for (auto& p : pending)
        if (p.dueFrame > now) p.op->SetProgress(0.9f);
    // Loads run in the order asked; a later due load still waits for the earlier ones.
    while (!pending.empty() && pending.front().dueFrame <= now) {
        // Copied and removed before the build, because scene code may queue further loads and so
        // reallocate the vector. A LoadScene made during the build is due at once and runs in this
        // same loop if nothing ahead of it has to wait.
        PendingLoad load = pending.front();
        pending.erase(pending.begin());
        BuildSceneInto(load.index);
        // Completed only after the build, so whoever waits on the operation finds the new scene
        // active.
        load.op->Complete();
    }
}

} // namespace engine
