#pragma once

#include "engine/core/Component.h"
#include "game/toolkit/TransformRef.h"

#include <glm/vec3.hpp>

namespace game {

class SoundPresetBase;

// A preset played at a set point (its own position unless another transform is given),
// optionally riding along with that point.
class PositionSound : public engine::Behaviour {
public:
    SoundPresetBase* soundPreset = nullptr;
    bool connectSoundToTransform = false;
    TransformRef soundPositionTransform;

    PositionSound() { SetFramePhases(0); }

    // Plays through the sound player, when there is one.
    void TryPlay();
    SoundPresetBase* GetPreset() const { return soundPreset; }
    glm::vec3 GetPlayPosition() const;
    // None unless the sound is to ride along.
    engine::Transform* GetPlayPositionTransform() const;
};

} // namespace game
