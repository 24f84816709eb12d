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
        steam->emission.rateOverTime =
            particlesEmissionAtMinSpeed + (v - minSpeedForParticles) /
                                              (speedForMaxParticles - minSpeedForParticles) *
                                              (particlesEmissionAtMaxSpeed - particlesEmissionAtMinSpeed);
    } else if (steam->isPlaying()) {
        steam->Stop();
    }
}

} // namespace game
