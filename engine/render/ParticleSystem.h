#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

// Simple particles: spawned in a cone along the object's forward axis, moving in world space,
// growing and fading over their lifetime, drawn as camera-facing cards. Simulated in game time
// whether or not anything is drawn, so state reads the same headless. It has its own random
// numbers: particles never disturb the game's seeded sequence.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f; // seconds of one emission cycle
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 3.0f;
        float startSpeed = 2.0f;
        float startSize = 0.5f;
        float endSizeMultiplier = 2.0f;
        Color startColor{1, 1, 1, 0.8f};
        Color endColor{1, 1, 1, 0.0f};
        float gravityModifier = 0.0f; // times 9.81 m/s^2 downward
        int maxParticles = 500;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f; // particles per second
    };
    struct ShapeModule {
        float angle = 15.0f; // cone half-angle, degrees
        float radius = 0.2f; // spawn disc radius
    };
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    // Starts (or resumes) emitting.
    void Play();
    // Stops emitting; particles already out live on unless `clear`.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    // Spawns `count` particles now, playing or not.
    void Emit(int count);

    // Emitting, or a finished non-looping cycle still has particles out. False after Stop.
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool IsAlive() const { return !particles_.empty() || isEmitting(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return cycleTime_; }

    // Per particle, for drawing.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static const std::vector<ParticleSystem*>& All();
    ParticleSystem();
    ~ParticleSystem() override;

private:
    void Spawn();
    int Budget() const;
    std::vector<Particle> particles_;
    std::minstd_rand rng_;
    float cycleTime_ = 0.0f;
    float spawnDebt_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
};

} // namespace engine
