#pragma once

#include "game/player/PlayerArmorInventory.h"
#include "game/player/PlayerHealth.h"
#include "engine/services/AnalyticsSdk.h"
#include "tests/game/combat/CombatFixture.h"
#include "content/Content.h"
#include "engine/core/SceneManager.h"

namespace combat_tests {

// The "Game" scene loaded headless, with the run-long statics it touches put back around each
// test. Each test settles the scene as it needs.
class GameSceneFixture : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        ResetRunStatics();
        content::RegisterAll();
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
    }
    void TearDown() override {
        CombatFixture::TearDown();
        ResetRunStatics();
    }

private:
    static void ResetRunStatics() {
        engine::AnalyticsSdk::ResetForTests();
        game::PlayerArmorInventory::ResetRunState();
        game::PlayerHealth::ResetRunState();
    }
};

} // namespace combat_tests
