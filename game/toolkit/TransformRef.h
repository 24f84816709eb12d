#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// A weak reference to a transform, for designer-set transform fields. A transform lives
// inside its game object, so the handle is the object's: it reads as none once the object
// is destroyed.
class TransformRef {
public:
    TransformRef() = default;
    TransformRef(std::nullptr_t) {}
    TransformRef(engine::Transform* t) : object_(t ? t->gameObject() : nullptr) {}
    TransformRef(engine::GameObject* go) : object_(go) {}

    engine::Transform* Get() const {
        engine::GameObject* go = object_.Get();
        return go ? go->transform() : nullptr;
    }
    engine::Transform* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const TransformRef& other) const { return Get() == other.Get(); }
    bool operator==(const engine::Transform* t) const { return Get() == t; }

private:
    engine::Ref<engine::GameObject> object_;
};

} // namespace game
