#pragma once

#include "engine/render/Color.h"

namespace engine {

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene's look: fog, ambient light, reflections and the sky. Back to the defaults when a
// scene is unloaded, so each scene sets its own.
class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(const Color& c);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    // Exponential modes.
    static float fogDensity();
    static void SetFogDensity(float density);
    // Linear mode: fog starts and is complete at these distances from the camera.
    static float fogStartDistance();
    static void SetFogStartDistance(float d);
    static float fogEndDistance();
    static void SetFogEndDistance(float d);

    static Color ambientLight();
    static void SetAmbientLight(const Color& c);
    // How strongly surfaces pick up the sky's colour, 0..1.
    static float reflectionIntensity();
    static void SetReflectionIntensity(float intensity);

    // The sky material (its gradient colours are used); none draws the default sky.
    static Material* skybox();
    static void SetSkybox(Material* sky);

    // The fog factor (1 = no fog, 0 = all fog) at a distance, with the current settings.
    static float FogFactor(float distance);

    static void Reset();
};

} // namespace engine
