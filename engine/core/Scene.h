#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Object;
class Component;

// A loaded scene: owns its root objects. The app-lifetime scene holds the objects kept
// across scene loads.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isAppLifetime() const { return buildIndex_ == kAppLifetimeIndex; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    std::size_t rootCount() const { return roots_.size(); }

    GameObject* CreateGameObject(std::string name = "GameObject");

    // Destroy after a scaled delay (Object::Destroy with a delay lands here).
    static void ScheduleDestroy(Object* object, float delaySeconds);

    static constexpr int kAppLifetimeIndex = -2;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend struct World;
    friend void BuildSceneInto(int);
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    // Disables everything, then destroys everything, until nothing is left.
    void Teardown();

    std::string name_;
    int buildIndex_;
    std::vector<GameObject*> roots_;
};

// While one is alive, new components get no callbacks; they run Awake/OnEnable, in creation
// order, when the outermost scope ends. Templates and scene builders run inside one, so every
// component of a freshly built hierarchy sees the designer's values in its Awake.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

} // namespace engine
