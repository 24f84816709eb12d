/*
 * Keeps a registry of builder functions by name and runs one on a newly created root object for
 * each Instantiate call. Both overloads go through Build, which differs only in whether a world
 * pose is applied.
 */
#include "engine/core/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <map>

namespace engine {
namespace {
// The transparent comparator lets a string_view be looked up without making a string.
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> r;
    return r;
}

GameObject* Build(std::string_view name, Transform* parent, const glm::vec3* position, const glm::quat* rotation) {
    auto& r = Registry();
    auto it = r.find(name);
    if (it == r.end()) {
        Log::Error("No template named '" + std::string(name) + "'");
        return nullptr;
    }
    // Open until return, so the pose set after the builder is also in place before any Awake.
    BuildScope scope;
    GameObject* root = GameObject::Create(std::string(name), parent);
    it->second(*root);
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
    return root;
}
} // namespace

// Registering a name again replaces its builder.
void Templates::Register(std::string name, TemplateBuilder builder) { Registry()[std::move(name)] = std::move(builder); }
bool Templates::Exists(std::string_view name) { return Registry().find(name) != Registry().end(); }
void Templates::Clear() { Registry().clear(); }

GameObject* Templates::Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent) {
    return Build(name, parent, &position, &rotation);
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    return Build(name, parent, nullptr, nullptr);
}

} // namespace engine
