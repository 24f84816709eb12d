/*
 * Swaps a lot between its two objects by activating one and deactivating the other; no separate
 * flag is kept, so the bank object's active state is the answer.
 */
#include "game/world/HouseThatCanBeBank.h"

namespace game {

bool HouseThatCanBeBank::IsBank() const {
    // Reads the bank's own flag, whatever its parents' state; without a bank object this is false.
    const engine::GameObject* bank = bankObject.Get();
    return bank && bank->activeSelf();
}

void HouseThatCanBeBank::MakeItBank() {
    if (engine::GameObject* house = houseObject.Get()) house->SetActive(false);
    if (engine::GameObject* bank = bankObject.Get()) bank->SetActive(true);
}

void HouseThatCanBeBank::MakeItHouse() {
    if (engine::GameObject* house = houseObject.Get()) house->SetActive(true);
    if (engine::GameObject* bank = bankObject.Get()) bank->SetActive(false);
}

} // namespace game
