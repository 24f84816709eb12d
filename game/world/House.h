#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace game {

// A house template's root: each house paints its walls a colour of its own when enabled,
// unless dontRepaintMesh keeps the authored one.
class House : public engine::Behaviour {
public:
    House() { SetFramePhases(0); }

    engine::Ref<engine::MeshRenderer> mesh;
    bool dontRepaintMesh = false;

    // Red, green and blue drawn in that order, on the renderer's own copy of its material.
    void RepaintColor();
    void OnEnable() override;
};

} // namespace game
