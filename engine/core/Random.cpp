/*
 * Draws random numbers from one shared engine, with queues of preset results consulted first.
 * Float draws go through value(), so queued floats also steer the vectors and rotations, while
 * integer Range has its own queue. The engine starts from a fixed seed, so runs repeat unless
 * InitState is given another.
 */
#include "engine/core/Random.h"

#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(12345u);
    return engine;
}

// Restarts the engine only; queued results stay until drawn or cleared.
void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

float Random::value() {
    if (!queuedValues_.empty()) {
        float v = std::clamp(queuedValues_.front(), 0.0f, 1.0f);
        queuedValues_.pop_front();
        return v;
    }
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    std::uint32_t bits = Engine()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    if (min > max) std::swap(min, max);
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    // Returns before the queue is touched, so an empty range uses up no queued integer.
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    if (!queuedInts_.empty()) {
        int v = queuedInts_.front();
        queuedInts_.pop_front();
        // The upper bound is excluded: a queued 9 in Range(0, 5) gives 4.
        return std::clamp(v, min, max - 1);
    }
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points outside the ball are redrawn rather than scaled in, which keeps the density
        // uniform.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec2 Random::insideUnitCircle() {
    for (;;) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::onUnitSphere() {
    for (;;) {
        glm::vec3 p = insideUnitSphere();
        float len = glm::length(p);
        // Very short vectors are redrawn, as their direction is poorly defined.
        if (len > 1e-3f) return p / len;
    }
}

glm::quat Random::rotation() { return Quat::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f)); }

void Random::QueueInts(std::vector<int> values) { queuedInts_.insert(queuedInts_.end(), values.begin(), values.end()); }
void Random::QueueValues(std::vector<float> values) {
    queuedValues_.insert(queuedValues_.end(), values.begin(), values.end());
}
void Random::ClearQueued() {
    queuedInts_.clear();
    queuedValues_.clear();
}

} // namespace engine
