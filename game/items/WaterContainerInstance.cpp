/*
 * Keeps a container's water level, which is changed only through one clamping setter, whether by
 * construction, taking water or loading. That setter also raises the update, so callers need not
 * do it themselves.
 */
#include "game/items/WaterContainerInstance.h"

#include "game/items/WaterContainerConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game {

WaterContainerInstance::WaterContainerInstance(WaterContainerConfig* config) : ItemInstance(config) {
    _originalMaxWaterCapacity = config ? config->MaxWaterCapacity : 0;
    _maxWaterCapacity = _originalMaxWaterCapacity;
    // Comes after the maximum is set, since the setter clamps to it; earlier, the maximum would
    // still be 0 and so would the level.
    SetWaterLeft(config ? config->InitialWater : 0);
}

void WaterContainerInstance::SetWaterLeft(int value) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    _waterLeft = std::clamp(value, 0, std::max(_maxWaterCapacity, 0));
    OnUpdated();
}

void WaterContainerInstance::SetMaxWaterCapacity(int newMaxWaterCapacity) {
    if (newMaxWaterCapacity < _originalMaxWaterCapacity) return;
    _maxWaterCapacity = newMaxWaterCapacity;
    OnUpdated();
}

bool WaterContainerInstance::TryTakeWater(int amount) {
    if (_waterLeft <= 0) return false;
    // Subtracts in 64 bits so an extreme amount cannot overflow. Taking 50 from 30 leaves 0 and
    // still returns true.
    SetWaterLeft(static_cast<int>(std::clamp<long long>(static_cast<long long>(_waterLeft) - amount, 0, _maxWaterCapacity)));
    return true;
}

std::string WaterContainerInstance::GetVisibleData() const {
    return engine::Format("{0}/{1}", _waterLeft, _maxWaterCapacity);
}

std::optional<std::string> WaterContainerInstance::GetInstanceSpecificSaveData() const {
    return std::to_string(_waterLeft);
}

bool WaterContainerInstance::LoadInstanceSpecificSaveData(const std::string& instanceSpecificData) {
    // Surrounding white space is allowed, as a reader of the record allows it elsewhere.
    auto begin = instanceSpecificData.begin(), end = instanceSpecificData.end();
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    while (end != begin && std::isspace(static_cast<unsigned char>(*(end - 1)))) --end;
    long long value = 0;
    const char* first = instanceSpecificData.data() + (begin - instanceSpecificData.begin());
    const char* last = instanceSpecificData.data() + (end - instanceSpecificData.begin());
    auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole trimmed text must be used up: "12a" stops at the "a" and is refused, as is empty
    // text or a number beyond 64 bits.
    if (ec != std::errc() || ptr != last || first == last) {
        engine::Log::Error("A stored water level '" + instanceSpecificData + "' is not a whole number; it keeps " +
                           std::to_string(_waterLeft));
        return false;
    }
    // Beyond the 32-bit range it is still just more than the container holds.
    SetWaterLeft(static_cast<int>(std::clamp<long long>(value, -1, _maxWaterCapacity)));
    return true;
}

} // namespace game
