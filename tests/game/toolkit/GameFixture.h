#pragma once

#include "game/toolkit/CheatingManger.h"
#include "game/toolkit/GameInputManager.h"
#include "tests/support/SceneFixture.h"
#include "engine/core/Scene.h"

namespace game_tests {

// A clean world plus the game's own statics back at launch state (touch mode, developer
// flag off).
class GameFixture : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        game::GameInputManager::ResetForTests();
        game::CheatingManger::SetCheatingEnabled(false);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        game::GameInputManager::ResetForTests();
        game::CheatingManger::SetCheatingEnabled(false);
    }

    // Adds a component with its designer values set before its creation step runs.
    template <class T, class F> T* AddConfigured(engine::GameObject* go, F&& configure) {
        engine::BuildScope scope;
        T* c = go->AddComponent<T>();
        configure(*c);
        return c;
    }
};

} // namespace game_tests
