/*
 * Stores the fog, ambient, reflection and sky settings in one shared State and computes fog
 * visibility from them. The setters write straight into that state, a few limiting the value
 * first, and FogFactor reads it at call time. A module registered with the frame loop during
 * static initialisation calls Reset on scene unload.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct State {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Color ambient{0.21f, 0.23f, 0.26f, 1.0f};
    float reflectionIntensity = 1.0f;
    // Not owned: Reset only clears the pointer and does not delete the material.
    Material* skybox = nullptr;
};
State& S() {
    static State s;
    return s;
}

// Each scene starts from the defaults.
struct ResetOnUnload : EngineModule {
    void OnSceneUnloaded() override { RenderSettings::Reset(); }
};
const bool g_hooked = [] {
    // Static because the frame loop is handed its address, which must outlive this lambda.
    static ResetOnUnload module;
    FrameLoop::AddModule(&module);
    return true;
}();
} // namespace

bool RenderSettings::fog() {
    return S().fog;
}
void RenderSettings::SetFog(bool on) {
    S().fog = on;
}
Color RenderSettings::fogColor() {
    return S().fogColor;
}
void RenderSettings::SetFogColor(const Color& c) {
    S().fogColor = c;
}
FogMode RenderSettings::fogMode() {
    return S().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    S().fogMode = mode;
}
float RenderSettings::fogDensity() {
    return S().fogDensity;
}
void RenderSettings::SetFogDensity(float d) {
    // A negative density would make the exponential mode return factors above 1.
    S().fogDensity = std::max(d, 0.0f);
}
float RenderSettings::fogStartDistance() {
    return S().fogStart;
}
void RenderSettings::SetFogStartDistance(float d) {
    S().fogStart = d;
}
float RenderSettings::fogEndDistance() {
    return S().fogEnd;
}
void RenderSettings::SetFogEndDistance(float d) {
    S().fogEnd = d;
}
Color RenderSettings::ambientLight() {
    return S().ambient;
}
void RenderSettings::SetAmbientLight(const Color& c) {
    S().ambient = c;
}
float RenderSettings::reflectionIntensity() {
    return S().reflectionIntensity;
}
void RenderSettings::SetReflectionIntensity(float i) {
    S().reflectionIntensity = std::clamp(i, 0.0f, 1.0f);
}
Material* RenderSettings::skybox() {
    return S().skybox;
}
void RenderSettings::SetSkybox(Material* sky) {
    S().skybox = sky;
}

float RenderSettings::FogFactor(float distance) {
    const State& s = S();
    if (!s.fog) return 1.0f;
    float d = std::max(distance, 0.0f);
    switch (s.fogMode) {
    case FogMode::Linear: {
        float span = s.fogEnd - s.fogStart;
        // With no span to divide by, fog becomes a hard step at fogStart.
        if (span <= 0.0f) return d < s.fogStart ? 1.0f : 0.0f;
        // With the default range of 0 to 300, a distance of 75 gives 225 / 300 = 0.75.
        return std::clamp((s.fogEnd - d) / span, 0.0f, 1.0f);
    }
    case FogMode::Exponential:
        return std::exp(-s.fogDensity * d);
    case FogMode::ExponentialSquared: {
        // Squaring keeps near objects clearer: at density 0.01, distance 10 gives about 0.99 and
        // distance 100 about 0.37.
        float x = s.fogDensity * d;
        return std::exp(-x * x);
    }
    }
    return 1.0f;
}

void RenderSettings::Reset() {
    S() = State{};
}

} // namespace engine
