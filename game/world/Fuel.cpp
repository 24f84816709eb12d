#include "game/world/Fuel.h"

#include "game/interaction/GrabbableObject.h"
#include "engine/core/GameObject.h"

namespace game {

void Fuel::Burn() {
    engine::GameObject* target = customDestroyTarget.Get();
    if (!target) target = gameObject();
    // Fuel that can be carried (a bundle of firewood) is let go first, as coal is, so the hands
    // that held it are free again and offer the grab once more.
    if (GrabbableObject* carried = target->GetComponent<GrabbableObject>()) carried->Release();
    engine::Object::Destroy(target);
}

} // namespace game
