/*
 * Turns an item instance into an object in the world: a template name is chosen, the template is
 * instantiated, and the WorldItemObject found on it receives the instance. The Euler overload and
 * the save-data path both end in the quaternion CreateFor, so the template fallback and the
 * failure handling sit in one place. Failures come back as null, and no half-made object is left
 * behind.
 */
#include "game/items/WorldItemsFactory.h"

#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/WorldItemObject.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

namespace game {

namespace {

// A named template that is not registered is a content slip: say so and try the next choice.
bool Usable(const std::string& name, const char* role) {
    // An empty name means no choice was made at this level, so it is passed over without a
    // warning.
    if (name.empty()) return false;
    if (engine::Templates::Exists(name)) return true;
    engine::Log::Warning("World item template '" + name + "' (" + role + ") is not registered");
    return false;
}

} // namespace

std::string WorldItemsFactory::TemplateFor(const ItemInstance* itemInstance,
                                           const engine::TemplateRef& defaultPrefab) {
    if (itemInstance && itemInstance->Config() &&
        Usable(itemInstance->Config()->WorldItemPrefab.name, "the kind's"))
        return itemInstance->Config()->WorldItemPrefab.name;
    if (Usable(defaultPrefab.name, "the default")) return defaultPrefab.name;
    // The last resort is tested without a warning of its own; when it is missing too, the empty
    // result makes CreateFor log the failure. For example, a kind naming an unregistered "Crate"
    // with no caller default logs one warning and ends here.
    if (engine::Templates::Exists(kDefaultTemplate)) return kDefaultTemplate;
    return std::string();
}

WorldItemObject* WorldItemsFactory::CreateFor(const std::shared_ptr<ItemInstance>& itemInstance,
                                              const glm::vec3& position, const glm::quat& rotation,
                                              const engine::TemplateRef& defaultPrefab) {
    const std::string name = TemplateFor(itemInstance.get(), defaultPrefab);
    if (name.empty()) {
        engine::Log::Warning(engine::Format("No world item prefab defined for {0}!",
                                            itemInstance ? itemInstance->ToString() : std::string()));
        return nullptr;
    }
    engine::GameObject* go = engine::Templates::Instantiate(name, position, rotation);
    if (!go) return nullptr;
    auto* item = go->GetComponent<WorldItemObject>();
    if (!item) {
        engine::Log::Error("World item template '" + name + "' has no WorldItemObject at its root");
        // The object already exists in the scene by now, so it has to be removed before giving up.
        engine::Object::Destroy(go);
        return nullptr;
    }
    // The instance may be null here, since a default template can be found without one.
    item->Initialize(itemInstance);
    return item;
}

WorldItemObject* WorldItemsFactory::CreateFor(const std::shared_ptr<ItemInstance>& itemInstance,
                                              const glm::vec3& position, const glm::vec3& eulerDegrees,
                                              const engine::TemplateRef& defaultPrefab) {
    return CreateFor(itemInstance, position, engine::Quat::Euler(eulerDegrees), defaultPrefab);
}

WorldItemObject* WorldItemsFactory::CreateFromSaveData(std::string_view saveData, bool* complete) {
    // Set before parsing, so a record that fails to parse returns null with this still true: check
    // the returned pointer first, then the flag.
    if (complete) *complete = true;
    std::optional<WorldItemSaveData> data = WorldItemSaveData::Parse(saveData);
    if (!data) return nullptr;
    std::shared_ptr<ItemInstance> instance = ItemInstance::InstanceFromSaveData(data->InstanceData, complete);
    if (!instance) return nullptr; // the item record's reader has said why
    return CreateFor(instance, data->Position, data->Rotation, engine::TemplateRef{});
}

} // namespace game
