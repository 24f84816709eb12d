#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace game {

// Direct scene loads for controls, past the scene loader and its busy flag: they take effect at
// the end of the frame.
class SceneLoadingFunctions : public engine::Behaviour {
public:
    SceneLoadingFunctions() { SetFramePhases(0); }
    void LoadScene(std::string_view sceneName);
    // The money wallet reads its stored balance again first, then the active scene loads anew.
    void ReloadScene();
};

} // namespace game
