#pragma once

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

// A character model drawn from a mesh picked by name, so swapping the model (a player class's
// look) is a change of name. A name that is a built-in primitive ("Capsule", "Cube", ...) draws
// that primitive; any other name draws `fallbackMesh`. Bones are not simulated.
class SkinnedMeshRenderer : public Renderer {
public:
    const std::string& sharedMesh() const { return sharedMesh_; }
    // Raises meshChanged when the name differs from the current one.
    void SetSharedMesh(std::string meshName);
    Event<const std::string&> meshChanged;

    PrimitiveType fallbackMesh = PrimitiveType::Capsule;
    PrimitiveType drawMesh() const override;

private:
    std::string sharedMesh_;
};

} // namespace engine
