#include "game/interaction/GrabbableObjectsHub.h"

#include "game/interaction/GrabbableObject.h"

#include <algorithm>

namespace game {

void GrabbableObjectsHub::AddGrabbableObject(GrabbableObject* grabbableObject) {
    if (!grabbableObject) return;
    for (const auto& member : grabbableObjects)
        if (member.Get() == grabbableObject) return;
    grabbableObjects.emplace_back(grabbableObject);
}

void GrabbableObjectsHub::RemoveGrabbableObject(GrabbableObject* grabbableObject) {
    // Entries that already read none go too: they can only be members destroyed earlier.
    std::erase_if(grabbableObjects, [grabbableObject](const engine::Ref<GrabbableObject>& member) {
        GrabbableObject* g = member.Get();
        return !g || g == grabbableObject;
    });
}

} // namespace game
