/*
 * Binds each setting of a building to its key in the asset, then checks the values. Validate
 * reports each problem under its key and carries on, so one pass can list several. It looks keys
 * up by the same strings that Fields binds, so a renamed key must change in both methods.
 */
#include "game/world/BuildingStyle.h"

#include "engine/render/Material.h"
#include "game/world/GameObjectsProbabilities.h"
#include "game/world/ItemsProbabilities.h"
#include "game/world/NumberProbabilities.h"

#include <utility>

namespace game {

void BuildingStyle::Fields(engine::AssetFields& f) {
    f.Field("width", width);
    f.Field("depth", depth);
    f.Field("wallHeight", wallHeight);
    f.Field("doorWidth", doorWidth);
    f.Field("doorHeight", doorHeight);
    f.Field("roof", roof);
    f.Field("wall", wall);
    f.Field("roofMaterial", roofMaterial);
    f.Field("repaint", repaint);
    f.Field("chimney", chimney);
    f.Field("doubleDoor", doubleDoor);
    f.Field("lootCounts", lootCounts);
    f.Field("lootTable", lootTable);
    f.Field("itemCounts", itemCounts);
    f.Field("itemTable", itemTable);
}

void BuildingStyle::Validate(engine::AssetFields& f) {
    // Written as !(value > 0), the test refuses NaN as well as zero and negative sizes.
    for (auto [name, value] :
         {std::pair{"width", width}, std::pair{"depth", depth}, std::pair{"wallHeight", wallHeight},
          std::pair{"doorWidth", doorWidth}, std::pair{"doorHeight", doorHeight}}) {
        // A forgotten size would otherwise build a house of zero width without a word.
        if (f.reading() && !f.Has(name))
            f.Error(name, "missing");
        else if (!(value > 0.0f))
            f.Error(name, "must be above 0");
    }
    // Equality is refused too: a 1.3 door in a width of 7 leaves 5.7 of wall, a door of 7 leaves
    // none. A width left at 0 also fails here, next to its own error.
    if (doorWidth >= width) f.Error("doorWidth", "must be less than the width, to leave wall either side");
    if (doorHeight >= wallHeight)
        f.Error("doorHeight", "must be less than the wall height, to leave a lintel");
    // The text must match exactly, so "gable" in lower case is refused.
    if (roof != kGable && roof != kFalseFront)
        f.Error("roof", "'" + roof + "' is neither \"" + kGable + "\" nor \"" + kFalseFront + "\"");
    // Reducing each pointer to a bool lets assets of different types share one loop.
    for (auto [name, set] :
         {std::pair{"wall", wall != nullptr}, std::pair{"roofMaterial", roofMaterial != nullptr},
          std::pair{"lootCounts", lootCounts != nullptr}, std::pair{"lootTable", lootTable != nullptr},
          std::pair{"itemCounts", itemCounts != nullptr}, std::pair{"itemTable", itemTable != nullptr}})
        if (!set) f.Error(name, "must name an asset");
}

} // namespace game
