/*
 * Draws a string of digits and gives the same string to the lock and then to a newly spawned
 * zombie, so the two match. The code must be generated before either receives it. Without a lock
 * the zombie still comes; without a point or a prefab only the lock is set.
 */
#include "game/world/BankInitializer.h"

#include "game/world/BankZombie.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <string>

namespace game {

void BankInitializer::InitializeBunker() {
    GenerateNewBankCode();
    if (KeywordLock* lock = keywordLock.Get()) lock->AssignNewKeyword(_bankCode);
    engine::Transform* point = zombiePoint.Get();
    if (!point || bankZombiePrefab.empty()) return;
    auto* zombie = engine::Templates::Instantiate<BankZombie>(bankZombiePrefab.name, point->position(),
                                                              engine::Quat::Identity());
    if (!zombie) return;
    zombie->Initialize(_bankCode);
    zombie->transform()->SetParent(point, true);
}

void BankInitializer::GenerateNewBankCode() {
    int length = bankCodeLength;
    if (length < 1) {
        engine::Log::Warning("BankInitializer: bankCodeLength " + std::to_string(length) +
                                 " is below 1; the code is one digit long",
                             this);
        length = 1;
    }
    int low = codeMinDigit, high = codeMaxDigit;
    // Swapping comes before the cap, so that high really is the larger bound: 12 and 3 become 3
    // and 12, then 3 to 9.
    if (low > high) {
        engine::Log::Warning("BankInitializer: codeMinDigit is above codeMaxDigit; the bounds are swapped", this);
        std::swap(low, high);
    }
    if (high > 9) {
        engine::Log::Warning("BankInitializer: a digit above 9 cannot be typed; the bounds end at 9", this);
        high = 9;
        // If both bounds were above 9, low follows high down: 12 to 15 becomes 9 to 9.
        low = std::min(low, high);
    }
    _bankCode.clear();
    // The upper bound of the integer range is excluded, hence high + 1. Each draw adds one
    // character.
    for (int i = 0; i < length; ++i)
        _bankCode += std::to_string(engine::Random::Range(low, high + 1));
}

} // namespace game
