#pragma once

#include "tests/game/combat/CombatFixture.h"
#include "content/Content.h"
#include "engine/core/SceneManager.h"

namespace combat_tests {

// The "Game" scene loaded headless. Each test settles the scene as it needs.
class GameSceneFixture : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp(); // the run-state reset comes with the scene fixture
        content::RegisterAll();
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
    }
};

} // namespace combat_tests
