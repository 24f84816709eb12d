#pragma once

#include "engine/core/Component.h"

namespace game {

// The first scene's hand-over: after `initialDelay` game seconds it asks the loader for
// `sceneIndex`, and again every `retryFrequency` seconds until the loader takes it.
class OnStartSceneLoader : public engine::Behaviour {
public:
    int sceneIndex = 1;
    float initialDelay = 0.5f;
    float retryFrequency = 0.5f;

    void Start() override;

private:
    engine::Routine HandOver();
};

} // namespace game
