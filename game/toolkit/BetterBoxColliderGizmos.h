#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/render/Color.h"

namespace game {

// An editing aid that shows its box collider as a tinted solid box. It has no effect in the
// game; the fields are kept so scenes can carry the designer's choice.
class BetterBoxColliderGizmos : public engine::Behaviour {
public:
    float transparency = 0.22f;
    bool alwaysDraw = false;
    engine::Color color{0.0f, 1.0f, 0.0f, 1.0f};

    // Takes the box collider of the same object, as resetting it in an editor would.
    void Reset() { _boxCollider = GetComponent<engine::BoxCollider>(); }
    engine::BoxCollider* GetBoxCollider() const { return _boxCollider.Get(); }

private:
    engine::Ref<engine::BoxCollider> _boxCollider;
};

} // namespace game
