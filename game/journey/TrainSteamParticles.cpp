#include "game/journey/TrainSteamParticles.h"

#include <glm/geometric.hpp>

namespace game {

void TrainSteamParticles::Update() {
    engine::ParticleSystem* steam = steamParticleSystem.Get();
    engine::Rigidbody* body = trainBody.Get();
    if (!steam || !body) return;
    float v = glm::length(body->velocity());
    if (v > minSpeedForParticles) {
        if (!steam->isPlaying()) steam->Play();
        // With no span between the two speeds the growth is 0, as for the gauges' empty ranges:
        // the rate stays at its low end instead of becoming NaN (0 with zero settings).
        const float span = speedForMaxParticles - minSpeedForParticles;
        const float share = span != 0.0f ? (v - minSpeedForParticles) / span : 0.0f;
        steam->emission.rateOverTime =
            particlesEmissionAtMinSpeed + share * (particlesEmissionAtMaxSpeed - particlesEmissionAtMinSpeed);
    } else if (steam->isPlaying()) {
        steam->Stop();
    }
}

} // namespace game
