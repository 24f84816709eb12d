#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace game {

// What a later copy of an app-lifetime single instance removes.
enum class LaterCopy { RemovesComponent, RemovesObject };

// The app-lifetime single-instance rule, for a component's Awake: the first copy takes `slot`,
// detaches to the scene root and survives scene loads (true); a later copy removes its own
// component, or its whole object, and reports false so the caller stops there.
template <class T>
bool ClaimAppLifetimeInstance(engine::Ref<T>& slot, T* self, LaterCopy later = LaterCopy::RemovesComponent) {
    if (slot && slot.Get() != self) {
        if (later == LaterCopy::RemovesObject)
            engine::Object::Destroy(self->gameObject());
        else
            engine::Object::Destroy(self);
        return false;
    }
    slot.Reset(self);
    self->transform()->SetParent(nullptr);
    engine::SceneManager::DontDestroyOnLoad(self->gameObject());
    return true;
}

} // namespace game
