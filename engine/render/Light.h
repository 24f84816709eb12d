#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <vector>

namespace engine {

enum class LightType { Directional };

// The sun (or moon): light arriving along the transform's forward axis from infinitely far.
// The renderer uses the first active and enabled directional light.
class Light : public Component {
public:
    Light();
    ~Light() override;

    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.84f, 1.0f};
    float intensity = 1.0f;

    // Direction the light travels in world space.
    glm::vec3 direction() const;

    // First active and enabled directional light in creation order, or none.
    static Light* sun();

private:
    std::size_t order_ = 0;
};

} // namespace engine
