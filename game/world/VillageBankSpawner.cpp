/*
 * Limits the requested number of banks to the lots available, then draws that many lots and
 * converts each as it is drawn.
 */
#include "game/world/VillageBankSpawner.h"

#include "game/toolkit/StaticFunctions.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace game {

void VillageBankSpawner::Spawn() {
    if (!CanSpawn()) return;
    const int lots = static_cast<int>(housesThatCanBeBanks.size());
    // A negative banksCount counts as zero, so the loop below does not run.
    int count = std::max(banksCount, 0);
    if (count > lots) {
        engine::Log::Warning("VillageBankSpawner: " + std::to_string(banksCount) + " banks asked of " +
                                 std::to_string(lots) + " lots; every lot becomes a bank",
                             this);
        count = lots;
    }
    std::vector<engine::Ref<HouseThatCanBeBank>> chosen;
    for (int i = 0; i < count; ++i) {
        engine::Ref<HouseThatCanBeBank> house = StaticFunctions::GetRandomElement(housesThatCanBeBanks, chosen);
        // Recorded so the next draw can exclude it; a reference that yields no house still uses up
        // one draw.
        chosen.push_back(house);
        if (HouseThatCanBeBank* h = house.Get()) h->MakeItBank();
    }
}

} // namespace game
