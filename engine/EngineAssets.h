#pragma once

namespace engine {

// Registers the data-asset types of every platform kind (materials, physics materials, audio
// clips and mixers, animator controllers) with the asset database. Safe to call again.
void RegisterEngineAssetTypes();

} // namespace engine
