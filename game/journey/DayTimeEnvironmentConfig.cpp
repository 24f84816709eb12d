/*
 * Writes one look into the global render settings and a given light, and maps the look's fields to
 * asset data.
 */
#include "game/journey/DayTimeEnvironmentConfig.h"

#include "engine/core/MathUtil.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace game {

void DayTimeEnvironmentConfig::ApplyTo(engine::Light* light) const {
    engine::RenderSettings::SetFogColor(FogColor);
    engine::RenderSettings::SetAmbientLight(AmbientColor);
    engine::RenderSettings::SetReflectionIntensity(ReflectionIntensity);
    // The scene-wide settings above apply even without a light; only the light's own values are
    // skipped.
    if (!light) return;
    light->color = LightColor;
    light->intensity = LightIntensity;
    light->transform()->SetRotation(engine::Quat::Euler(LightRotation));
}

// The strings are the keys used in the asset data, so renaming one here also means changing the
// assets.
void DayTimeEnvironmentConfig::Fields(engine::AssetFields& f) {
    f.Field("Skybox", Skybox);
    f.Field("LightColor", LightColor);
    f.Field("LightIntensity", LightIntensity);
    f.Field("FogColor", FogColor);
    f.Field("AmbientColor", AmbientColor);
    f.Field("ReflectionIntensity", ReflectionIntensity);
    f.Field("LightRotation", LightRotation);
}

} // namespace game
