#pragma once

#include "game/items/ItemInstance.h"

namespace game {

class WaterContainerConfig;

// A water container: a level within 0 and the current maximum, which starts at the kind's and
// may only be raised. Every change of the level or the maximum is raised as an update. Stored as
// the level in decimal; a stored level beyond the maximum comes back as the maximum.
class WaterContainerInstance : public ItemInstance {
public:
    explicit WaterContainerInstance(WaterContainerConfig* config);

    int WaterLeft() const { return _waterLeft; }
    // Clamped to 0 and the current maximum; raises an update, changed or not.
    void SetWaterLeft(int value);
    int MaxWaterCapacity() const { return _maxWaterCapacity; }
    // Ignored below the kind's maximum; the level is not clamped again.
    void SetMaxWaterCapacity(int newMaxWaterCapacity);
    // False, changing nothing, when empty; otherwise takes up to `amount` and returns true.
    bool TryTakeWater(int amount);

    // "{0}/{1}": the level and the current maximum.
    std::string GetVisibleData() const override;
    std::optional<std::string> GetInstanceSpecificSaveData() const override;
    // A decimal integer; anything else keeps the level and reports failure.
    bool LoadInstanceSpecificSaveData(const std::string& instanceSpecificData) override;

private:
    int _originalMaxWaterCapacity = 0;
    int _maxWaterCapacity = 0;
    int _waterLeft = 0;
};

} // namespace game
