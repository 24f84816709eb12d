#pragma once

#include "game/combat/DamageHandler.h"
#include "game/combat/IDamageable.h"
#include "tests/game/toolkit/GameFixture.h"

#include <vector>

namespace combat_tests {

// A clean world with the run-long combat statics emptied before and after each test.
class CombatFixture : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::DamageHandler::ResetRunState();
    }
    void TearDown() override {
        game::DamageHandler::ResetRunState();
        GameFixture::TearDown();
    }
};

// A target that writes down every amount it takes.
class RecordingTarget : public engine::Behaviour, public game::IDamageable {
public:
    std::vector<float> taken;
    void TakeDamage(float damage) override { taken.push_back(damage); }
};

} // namespace combat_tests
