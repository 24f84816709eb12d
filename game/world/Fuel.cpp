#include "game/world/Fuel.h"

#include "engine/core/GameObject.h"

namespace game {

void Fuel::Burn() {
    engine::GameObject* target = customDestroyTarget.Get();
    engine::Object::Destroy(target ? target : gameObject());
}

} // namespace game
