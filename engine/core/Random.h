#pragma once

#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>
#include <vector>

namespace engine {

// The game's random numbers. Integer ranges include the lower bound and exclude the upper;
// float ranges include both. Seedable, and a test can queue exact results.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // [0, 1], both ends included.
    static float value();
    // [min, max], both included; reversed bounds are swapped.
    static float Range(float min, float max);
    // [min, max); min == max gives min. A reversed range is swapped, so Range(9, 1) is in [1, 9).
    static int Range(int min, int max);
    static glm::vec3 insideUnitSphere();
    static glm::vec2 insideUnitCircle();
    static glm::vec3 onUnitSphere();
    static glm::quat rotation();

    // Tests: the next integer draws return these values (each still clamped into its range),
    // and the next float draws these values in [0, 1] (mapped onto the asked range).
    static void QueueInts(std::vector<int> values);
    static void QueueValues(std::vector<float> values);
    static void ClearQueued();

private:
    static std::mt19937& Engine();
    static inline std::deque<int> queuedInts_;
    static inline std::deque<float> queuedValues_;
};

} // namespace engine
