#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

// Small stateless helpers every area of the game calls. Random numbers come from the
// engine's generator: float ranges include both ends, integer draws exclude their maximum.
class StaticFunctions {
public:
    StaticFunctions() = delete;

    // ---- Vector flattening ----
    static glm::vec3 Vector2ToVector3XZ(glm::vec2 v) { return {v.x, 0.0f, v.y}; }
    static glm::vec3 Vector2ToVector3XZInversed(glm::vec2 v) { return {v.y, 0.0f, v.x}; }
    static glm::vec2 Vector3XZToVector2(glm::vec3 v) { return {v.x, v.z}; }
    static glm::vec3 Vector3ToFlat(glm::vec3 v) { return YZero(v); }
    static glm::vec3 XZero(glm::vec3 v) { return {0.0f, v.y, v.z}; }
    static glm::vec3 YZero(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
    static glm::vec3 ZZero(glm::vec3 v) { return {v.x, v.y, 0.0f}; }
    static glm::vec3 XZZero(glm::vec3 v) { return {0.0f, v.y, 0.0f}; }
    // Distance in the horizontal plane; height ignored.
    static float XZDistance(glm::vec3 a, glm::vec3 b);

    // ---- Random ----
    // Uniform float in [x, y].
    static float GetRandomValue(glm::vec2 inputRange) {
        return engine::Random::Range(inputRange.x, inputRange.y);
    }
    // Uniform integer in [x, y], both included.
    static int GetRandomValue(glm::ivec2 inputRange) {
        return engine::Random::Range(inputRange.x, inputRange.y + 1);
    }

    // Uniform pick by index. An empty list (or one with every element excluded) logs and
    // gives a default-constructed value (none for pointers and handles) instead of reading
    // past the end.
    template <class T> static T GetRandomElement(const std::vector<T>& inputList);
    // Excludes every element that is the very same object as `exclude`.
    template <class T> static T GetRandomElement(const std::vector<T>& inputList, const T& exclude);
    // Excludes every element the excluded list or sequence contains.
    template <class T, std::ranges::input_range R>
    requires std::equality_comparable_with < const T&, const std::ranges::range_value_t<R>
    & > static T GetRandomElement(const std::vector<T>& inputList, const R& exclude);
    // Excludes every element equal by value to `exclude`.
    template <class T> static T GetRandomElementComparable(const std::vector<T>& inputList, const T& exclude);

    // ---- Booleans as numbers ----
    static int T1F_1(bool b) { return b ? 1 : -1; }
    static bool T1F_1Reversed(int i) { return i == 1; }
    static int T_1F1(bool b) { return b ? -1 : 1; }
    static bool T_1F1Reversed(int i) { return i == -1; }
    static int T1F0(bool b) { return b ? 1 : 0; }
    static bool T1F0Reversed(int i) { return i == 1; }
    static int T0F1(bool b) { return b ? 0 : 1; }
    static bool T0F1Reversed(int i) { return i == 0; }

    // ---- Volume ----
    // log10(volume) * factor: 1 gives 0 dB, 0 gives negative infinity.
    static float VolumePercentInDecibel(float volume, float multiplyFactor = 20.0f);
    static float InverseVolumePercentInDecibel(float decibelsVolume, float multiplyFactor = 20.0f);

    // ---- Clamping ----
    // Tests the minimum first: with minValue above maxValue, inputs below minValue give
    // minValue and every other input gives maxValue.
    static int Clamp(int inputValue, int minValue, int maxValue);
    static float Clamp(float inputValue, float minValue, float maxValue);
    static float ClampTo01(float value);

    // ---- Scene objects ----
    // In list order; missing or destroyed entries are skipped.
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& targetList, bool activeState);
    // The element at targetIndex gets activeState, every other one the opposite; an index
    // outside the list makes every element the opposite.
    static void SetActiveOnlyIndex(const std::vector<engine::Ref<engine::GameObject>>& targetList,
                                   int targetIndex, bool activeState);

    // True when bit (layer mod 32) of the mask is set.
    static bool Includes(int layerMask, int layer) {
        return (static_cast<unsigned>(layerMask) & (1u << (static_cast<unsigned>(layer) & 31u))) != 0;
    }

    // Clears `result`; when the target exists (not none, not destroyed) looks up its component
    // of type T. Returns whether one was found; a missing target gives false without a look-up.
    template <class T, class U> static bool NotNullTryGetComponent(const engine::Ref<U>& target, T*& result);
    template <class T> static bool NotNullTryGetComponent(engine::GameObject* target, T*& result);
    template <class T> static bool NotNullTryGetComponent(engine::Component* target, T*& result);
    // The same, searching the target's object and then its ancestors.
    template <class T, class U>
    static bool NotNullTryGetComponentInParent(const engine::Ref<U>& target, T*& result);
    template <class T> static bool NotNullTryGetComponentInParent(engine::Component* target, T*& result);

    // A deep copy through the JSON field list: only what the type's Fields() lists is copied.
    template <class T> static T CopyClassThroughJson(const T& instanceToCopy);

    // Moves a UI rectangle's anchors onto its current corners and zeroes its offsets, so it
    // stays in place but stretches with its parent. Nothing without a rectangle or without a
    // rectangle on its parent.
    static void SetAnchorsToRectCorners(engine::RectTransform* targetRect);

    // Texts are not translated: the key itself.
    static std::string Localized(const std::string& key, bool logErrorIfNotFound = true) {
        (void)logErrorIfNotFound;
        return key;
    }
    static std::string LocalizedIf(const std::string& key, bool condition, bool logErrorIfNotFound = true) {
        (void)condition;
        (void)logErrorIfNotFound;
        return key;
    }

private:
    static void LogNothingToPick();
    template <class T, class Keep> static T PickWhere(const std::vector<T>& inputList, Keep keep);
    template <class T> static bool SameObject(const T& a, const T& b);
};

// ---- implementation ----

template <class T, class Keep> T StaticFunctions::PickWhere(const std::vector<T>& inputList, Keep keep) {
    std::vector<const T*> eligible;
    eligible.reserve(inputList.size());
    for (const T& e : inputList)
        if (keep(e)) eligible.push_back(&e);
    if (eligible.empty()) {
        LogNothingToPick();
        return T{};
    }
    return *eligible[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))];
}

template <class T> bool StaticFunctions::SameObject(const T& a, const T& b) {
    // Pointers and handles compare by the object they point at.
    return a == b;
}

template <class T> T StaticFunctions::GetRandomElement(const std::vector<T>& inputList) {
    return PickWhere(inputList, [](const T&) { return true; });
}

template <class T> T StaticFunctions::GetRandomElement(const std::vector<T>& inputList, const T& exclude) {
    return PickWhere(inputList, [&](const T& e) { return !SameObject(e, exclude); });
}

template <class T, std::ranges::input_range R>
requires std::equality_comparable_with < const T&, const std::ranges::range_value_t<R>
& > T StaticFunctions::GetRandomElement(const std::vector<T>& inputList, const R& exclude) {
    return PickWhere(inputList, [&](const T& e) {
        for (const auto& x : exclude)
            if (e == x) return false;
        return true;
    });
}

template <class T>
T StaticFunctions::GetRandomElementComparable(const std::vector<T>& inputList, const T& exclude) {
    return PickWhere(inputList, [&](const T& e) { return !(e == exclude); });
}

template <class T, class U>
bool StaticFunctions::NotNullTryGetComponent(const engine::Ref<U>& target, T*& result) {
    result = nullptr;
    U* t = target.Get();
    if (!t) return false;
    result = t->template GetComponent<T>();
    return result != nullptr;
}

template <class T> bool StaticFunctions::NotNullTryGetComponent(engine::GameObject* target, T*& result) {
    return NotNullTryGetComponent(engine::Ref<engine::GameObject>(target), result);
}

template <class T> bool StaticFunctions::NotNullTryGetComponent(engine::Component* target, T*& result) {
    return NotNullTryGetComponent(engine::Ref<engine::Component>(target), result);
}

template <class T, class U>
bool StaticFunctions::NotNullTryGetComponentInParent(const engine::Ref<U>& target, T*& result) {
    result = nullptr;
    U* t = target.Get();
    if (!t) return false;
    result = t->template GetComponentInParent<T>();
    return result != nullptr;
}

template <class T>
bool StaticFunctions::NotNullTryGetComponentInParent(engine::Component* target, T*& result) {
    return NotNullTryGetComponentInParent(engine::Ref<engine::Component>(target), result);
}

template <class T> T StaticFunctions::CopyClassThroughJson(const T& instanceToCopy) {
    std::vector<std::string> errors;
    engine::AssetDocument document;
    engine::AssetFields writer(document.root(), false, "CopyClassThroughJson", "", &errors);
    const_cast<T&>(instanceToCopy).Fields(writer);
    T copy{};
    engine::AssetFields reader(document.root(), true, "CopyClassThroughJson", "", &errors);
    copy.Fields(reader);
    for (auto& e : errors)
        engine::Log::Error(e);
    return copy;
}

} // namespace game
