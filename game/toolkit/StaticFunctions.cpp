/*
 * Implements the non-template helpers: horizontal distance, decibel conversion, clamping, bulk
 * activation and anchor fitting. Each works only on its arguments and keeps no state between
 * calls.
 */
#include "game/toolkit/StaticFunctions.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace game {

float StaticFunctions::XZDistance(glm::vec3 a, glm::vec3 b) {
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// With the default factor of 20, a volume of 0.1 gives -20 dB.
float StaticFunctions::VolumePercentInDecibel(float volume, float multiplyFactor) {
    return std::log10(volume) * multiplyFactor;
}

// Undoes VolumePercentInDecibel only when given the same factor: -20 dB with 20 gives 10^-1 = 0.1.
float StaticFunctions::InverseVolumePercentInDecibel(float decibelsVolume, float multiplyFactor) {
    return std::pow(10.0f, decibelsVolume / multiplyFactor);
}

int StaticFunctions::Clamp(int inputValue, int minValue, int maxValue) {
    if (inputValue < minValue) return minValue;
    if (inputValue > maxValue) return maxValue;
    return inputValue;
}

float StaticFunctions::Clamp(float inputValue, float minValue, float maxValue) {
    if (inputValue < minValue) return minValue;
    if (inputValue > maxValue) return maxValue;
    return inputValue;
}

float StaticFunctions::ClampTo01(float value) {
    if (value <= 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

void StaticFunctions::SetActive(const std::vector<engine::Ref<engine::GameObject>>& targetList,
                                bool activeState) {
    for (auto& target : targetList)
        if (engine::GameObject* go = target.Get()) go->SetActive(activeState);
}

// Passing false inverts the selection: the target is switched off and the others on.
void StaticFunctions::SetActiveOnlyIndex(const std::vector<engine::Ref<engine::GameObject>>& targetList,
                                         int targetIndex, bool activeState) {
    for (std::size_t i = 0; i < targetList.size(); ++i)
        if (engine::GameObject* go = targetList[i].Get())
            go->SetActive(static_cast<int>(i) == targetIndex ? activeState : !activeState);
}

void StaticFunctions::SetAnchorsToRectCorners(engine::RectTransform* targetRect) {
    if (!targetRect) return;
    engine::RectTransform* parent = targetRect->parentRectTransform();
    if (!parent) return;
    engine::Rect parentRect = parent->rect();
    // Offsets are in parent units and anchors are fractions of the parent, hence the division by
    // its size. In a parent 200 wide, anchor 0.5 with offset 50 becomes 0.5 + 50 / 200 = 0.75.
    glm::vec2 size(parentRect.width, parentRect.height);
    glm::vec2 anchorMax = targetRect->anchorMax() + targetRect->offsetMax() / size;
    glm::vec2 anchorMin = targetRect->anchorMin() + targetRect->offsetMin() / size;
    // Both anchors are already computed from the old offsets, so the offsets can now be zeroed.
    targetRect->SetAnchors(anchorMin, anchorMax);
    targetRect->SetOffsetMax({0.0f, 0.0f});
    targetRect->SetOffsetMin({0.0f, 0.0f});
}

void StaticFunctions::LogNothingToPick() {
    engine::Log::Warning("GetRandomElement: the list has no element to pick from");
}

} // namespace game
