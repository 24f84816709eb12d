#pragma once

#include "tests/support/SceneFixture.h"
#include "engine/core/Scene.h"

namespace game_tests {

// A clean world, the game's own statics at launch state as the scene fixture leaves them (touch
// mode, developer flag off).
class GameFixture : public testing_support::SceneFixture {
protected:
    // Adds a component with its designer values set before its creation step runs.
    template <class T, class F> T* AddConfigured(engine::GameObject* go, F&& configure) {
        engine::BuildScope scope;
        T* c = go->AddComponent<T>();
        configure(*c);
        return c;
    }
};

} // namespace game_tests
