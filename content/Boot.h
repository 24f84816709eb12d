#pragma once

#include "engine/core/Component.h"

namespace content {

// First scene of the build: after a short delay it asks for the next scene by build index,
// asking again every interval until a load is accepted.
class BootHandOver : public engine::Behaviour {
public:
    float startDelay = 0.5f;
    float retryInterval = 0.5f;
    int nextSceneIndex = 1;

    void Start() override;

private:
    engine::Routine HandOver();
};

} // namespace content
