#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/world/KeywordLock.h"
#include "engine/core/Component.h"
#include "engine/core/Templates.h"

#include <cstdint>
#include <string>

namespace game {

// Sets a bank up at its first frame (the bank object is authored inactive, so that is when its
// house is made a bank): draws the vault's code, sets it on the lock and brings in the bank
// zombie that carries it.
class BankInitializer : public engine::Behaviour {
public:
    BankInitializer() { SetFramePhases(0); }

    // Its root carries a BankZombie.
    engine::TemplateRef bankZombiePrefab;
    TransformRef zombiePoint;
    engine::Ref<KeywordLock> keywordLock;
    // At least 1 (a shorter code is made 1 long, with a log line).
    std::int32_t bankCodeLength = 4;
    // Each digit is drawn from codeMinDigit to codeMaxDigit, both included; bounds above 9 are
    // brought down to 9 and reversed bounds swapped, with a log line, so every digit can be typed
    // on a ten-sector dial.
    std::uint8_t codeMinDigit = 0;
    std::uint8_t codeMaxDigit = 9;

    const std::string& BankCode() const { return _bankCode; }

    void InitializeBunker();
    void GenerateNewBankCode();

    void Start() override { InitializeBunker(); }

private:
    std::string _bankCode;
};

} // namespace game
