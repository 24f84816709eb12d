#pragma once

#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// The pointer movement of the frame as a fraction of the screen size, which the hold-to
// interaction style hands to the object being used. Reads the engine's input axes directly,
// not the touch-controls layer.
class MouseData : public engine::Behaviour {
public:
    // The last created sampler; never cleared (reads none once destroyed).
    static MouseData* Instance() { return instance_.Get(); }

    glm::vec2 GetMousePositionDelta() const { return {_mousePositionDelta.x, _mousePositionDelta.y}; }

    void Awake() override { instance_.Reset(this); }
    void Update() override;

private:
    static inline engine::Ref<MouseData> instance_;
    glm::vec3 _mousePositionDelta{0.0f};
};

} // namespace game
