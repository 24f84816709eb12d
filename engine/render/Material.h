#pragma once

#include "engine/core/Resources.h"
#include "engine/render/Color.h"

#include <memory>

namespace engine {

// What a surface looks like: a colour lit by the scene's light, or, used as a sky, a
// three-stop gradient (zenith, horizon, ground) seen in every direction.
// A material is a data asset ("type": "Material") shared by every renderer that names it;
// a renderer's material() hands out a private copy so one object can be recoloured alone.
//   { "type": "Material", "color": [1, 0.5, 0.2, 1] }
//   { "type": "Material", "skyTopColor": [...], "skyHorizonColor": [...], "skyBottomColor": [...] }
class Material : public DataAsset {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Color skyTopColor{0.22f, 0.42f, 0.78f, 1.0f};
    Color skyHorizonColor{0.72f, 0.80f, 0.88f, 1.0f};
    Color skyBottomColor{0.30f, 0.28f, 0.26f, 1.0f};

    Material() = default;
    // A free-standing copy (not in the asset cache), named "<name> (Instance)".
    static std::unique_ptr<Material> Copy(const Material& source);
    void CopyValuesFrom(const Material& source);

    void Fields(AssetFields& f) override;
};

// Registers "Material" with the asset database (safe to call again). Also done at start-up.
void RegisterRenderAssetTypes();

} // namespace engine
