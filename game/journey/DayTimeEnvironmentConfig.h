#pragma once

#include "engine/core/Resources.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

#include <glm/vec3.hpp>

namespace engine {
class Light;
}

namespace game {

// One look of a time of day: the sky, the sun or moon light, the fog and ambient colours and how
// strongly surfaces pick up the sky. The clock blends the scene towards it.
//   { "type": "DayTimeEnvironmentConfig", "Skybox": "Resources/DayTime/Skies/Day",
//     "LightColor": [1, 0.96, 0.84, 1], "LightIntensity": 1.1, "FogColor": [...],
//     "AmbientColor": [...], "ReflectionIntensity": 1, "LightRotation": [50, -30, 0] }
class DayTimeEnvironmentConfig : public engine::DataAsset {
public:
    engine::Material* Skybox = nullptr;
    engine::Color LightColor{0.0f, 0.0f, 0.0f, 0.0f};
    float LightIntensity = 1.0f;
    engine::Color FogColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color AmbientColor{0.0f, 0.0f, 0.0f, 0.0f};
    float ReflectionIntensity = 0.3f;
    // Euler angles in degrees, as the light's world rotation.
    glm::vec3 LightRotation{0.0f};

    // Sets fog, ambient light, reflections and the light (none: left out) to this look at once;
    // the sky is the sky blender's.
    void ApplyTo(engine::Light* light) const;

    void Fields(engine::AssetFields& f) override;
};

} // namespace game
