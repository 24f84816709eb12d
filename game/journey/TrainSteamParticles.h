#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Chimney steam that follows the train's speed: off at or below minSpeedForParticles, above it
// an emission rate that grows linearly with the speed (not capped past speedForMaxParticles);
// when the two speeds are equal it stays at particlesEmissionAtMinSpeed.
class TrainSteamParticles : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> trainBody;
    engine::Ref<engine::ParticleSystem> steamParticleSystem;
    // Metres per second.
    float minSpeedForParticles = 0.0f;
    float speedForMaxParticles = 0.0f;
    // Particles per second.
    float particlesEmissionAtMinSpeed = 0.0f;
    float particlesEmissionAtMaxSpeed = 0.0f;

    void Update() override;
};

} // namespace game
