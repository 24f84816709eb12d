#pragma once

#include "engine/core/Component.h"

namespace game {

// A control's way to the scene loader: loads by build index and drops the answer.
class SceneLoaderMediator : public engine::Behaviour {
public:
    SceneLoaderMediator() { SetFramePhases(0); }
    void LoadScene(int sceneIndex);
};

} // namespace game
