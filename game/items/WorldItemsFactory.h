#pragma once

#include "engine/core/Templates.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class ItemInstance;
class WorldItemObject;

// Makes every world item created at run time: drops, throws, unpacked and bought items, spawned
// loot and the stored world items.
//
// The template is the kind's WorldItemPrefab, else the caller's default, else the template
// "DefaultWorldItemObject"; a named template that is not registered is passed over with a
// warning. The object is created at the scene root; its creation step runs before it receives
// the instance, then OnInitializeEvent is raised.
class WorldItemsFactory {
public:
    static constexpr const char* kDefaultTemplate = "DefaultWorldItemObject";

    // None when no template is found: the warning "No world item prefab defined for {0}!".
    static WorldItemObject* CreateFor(const std::shared_ptr<ItemInstance>& itemInstance,
                                      const glm::vec3& position, const glm::quat& rotation,
                                      const engine::TemplateRef& defaultPrefab = {});
    // The rotation as Euler angles in degrees.
    static WorldItemObject* CreateFor(const std::shared_ptr<ItemInstance>& itemInstance,
                                      const glm::vec3& position, const glm::vec3& eulerDegrees,
                                      const engine::TemplateRef& defaultPrefab = {});
    // Rebuilds the item from a world record and creates it at the stored pose with no default
    // template. None (with a log line) when the record or its item cannot be read.
    // `complete`, when given, is set false when the item's own state was not read in full.
    static WorldItemObject* CreateFromSaveData(std::string_view saveData, bool* complete = nullptr);

    // The template CreateFor would use, or empty when there is none.
    static std::string TemplateFor(const ItemInstance* itemInstance,
                                   const engine::TemplateRef& defaultPrefab);
    static bool CanCreateFor(const ItemInstance* itemInstance, const engine::TemplateRef& defaultPrefab) {
        return !TemplateFor(itemInstance, defaultPrefab).empty();
    }
};

} // namespace game
