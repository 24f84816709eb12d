#pragma once
// Data assets as JSON values, for the tests and tools that look at what a field list writes.
// Resources.h keeps the JSON library out of every asset type's header; this one brings it in.
#include "engine/core/Resources.h"
#include "engine/storage/Json.h"

namespace engine {

using AssetJson = Json;

// The asset's "type" and its fields, as its field list writes them.
AssetJson SaveAsset(DataAsset& asset);

} // namespace engine
