/*
 * Materials are copied, described to the asset system and registered here. A static initialiser
 * runs the registration at start-up, and Fields then ties each colour to its key in the data.
 */
#include "engine/render/Material.h"

namespace engine {

std::unique_ptr<Material> Material::Copy(const Material& source) {
    auto m = std::make_unique<Material>();
    m->CopyValuesFrom(source);
    m->name = source.name + " (Instance)";
    return m;
}

// The name is left alone; Copy sets it afterwards. A new colour must be added both here and in
// Fields.
void Material::CopyValuesFrom(const Material& source) {
    color = source.color;
    skyTopColor = source.skyTopColor;
    skyHorizonColor = source.skyHorizonColor;
    skyBottomColor = source.skyBottomColor;
}

void Material::Fields(AssetFields& f) {
    f.Field("color", color);
    f.Field("skyTopColor", skyTopColor);
    f.Field("skyHorizonColor", skyHorizonColor);
    f.Field("skyBottomColor", skyBottomColor);
}

void RegisterRenderAssetTypes() {
    AssetDatabase::RegisterType<Material>("Material");
}

namespace {
// Data assets may name materials without the game registering anything itself.
const bool g_registered = (RegisterRenderAssetTypes(), true);
} // namespace

} // namespace engine
