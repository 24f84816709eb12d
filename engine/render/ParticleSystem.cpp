/*
 * Simulates particles on the CPU and keeps a process-wide list of the systems. Update ages and
 * moves what is alive, removes the expired, then turns elapsed time into new particles through
 * Emit, which caps the count with Budget and leaves placement to Spawn. Three flags steer this:
 * playing_, emitting_ and paused_; live particles keep moving after emission ends, but a pause
 * freezes everything.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {
std::vector<ParticleSystem*>& Registry() {
    // Never freed: components may still unregister while statics are torn down at exit.
    static auto* all = new std::vector<ParticleSystem*>();
    return *all;
}
} // namespace

ParticleSystem::ParticleSystem() {
    Registry().push_back(this);
}
ParticleSystem::~ParticleSystem() {
    std::erase(Registry(), this);
}
const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return Registry();
}

void ParticleSystem::Awake() {
    rng_.seed(static_cast<std::uint32_t>(GetInstanceID() * 2654435761u + 1));
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    playing_ = emitting_ = paused_ = false;
    particles_.clear();
}

void ParticleSystem::Play() {
    if (playing_ && emitting_ && !paused_) return;
    // Resuming from a pause skips this reset, so the cycle and the fractional spawn carry on where
    // they were.
    if (!playing_ || !emitting_) {
        cycleTime_ = 0.0f;
        spawnDebt_ = 0.0f;
    }
    playing_ = emitting_ = true;
    paused_ = false;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = paused_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // The cap is tested before each spawn: with 495 alive and a budget of 500, Emit(10) adds 5.
    for (int i = 0; i < count && particleCount() < Budget(); ++i)
        Spawn();
}

int ParticleSystem::Budget() const {
    // A maximum of 500 at a particleBudget of 0.25 gives 125. Lowering the budget removes no live
    // particles; it only blocks new ones until enough have expired.
    return std::max(
        0, static_cast<int>(std::floor(main.maxParticles * QualitySettings::current().particleBudget)));
}

void ParticleSystem::Spawn() {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    const Transform* t = transform();
    // The square root spreads points evenly over the disc's area; a plain random radius would
    // crowd the centre.
    float r = shape.radius * std::sqrt(u(rng_));
    float a = u(rng_) * glm::two_pi<float>();
    float cone = glm::radians(std::clamp(shape.angle, 0.0f, 89.0f)) * std::sqrt(u(rng_));
    float b = u(rng_) * glm::two_pi<float>();
    glm::vec3 localPos{r * std::cos(a), r * std::sin(a), 0.0f};
    glm::vec3 localDir{std::sin(cone) * std::cos(b), std::sin(cone) * std::sin(b), std::cos(cone)};
    Particle p;
    p.position = t->TransformPoint(localPos);
    p.velocity = t->TransformDirection(localDir) * main.startSpeed;
    p.age = 0.0f;
    // The floor keeps SizeOf and ColorOf from dividing by zero.
    p.lifetime = std::max(main.startLifetime, 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    if (paused_) return;
    float dt = Time::deltaTime();
    // Age and move.
    glm::vec3 gravity{0.0f, -9.81f * main.gravityModifier, 0.0f};
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, so their places under the budget can be refilled in
    // the same frame.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_ && emitting_) {
        cycleTime_ += dt;
        if (emission.enabled && emission.rateOverTime > 0.0f) {
            // Carries the fraction between frames: at 10 per second and 0.016 s steps the debt
            // grows by 0.16, so the seventh frame reaches 1.12, spawns one and keeps 0.12. Whole
            // particles refused by the budget are dropped, not owed.
            spawnDebt_ += emission.rateOverTime * dt;
            int n = static_cast<int>(spawnDebt_);
            spawnDebt_ -= static_cast<float>(n);
            Emit(n);
        }
        if (!main.loop && cycleTime_ >= main.duration)
            emitting_ = false;
        else if (main.loop && main.duration > 0.0f && cycleTime_ >= main.duration)
            cycleTime_ = std::fmod(cycleTime_, main.duration);
    }
    // A finished one-shot stops playing once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return main.startSize * (1.0f + (main.endSizeMultiplier - 1.0f) * t);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return main.startColor + (main.endColor - main.startColor) * t;
}

} // namespace engine
