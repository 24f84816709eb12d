#include "GameAssets.h"

namespace game {

void RegisterAssetTypes() {}

} // namespace game
