#pragma once

#include "game/world/HouseThatCanBeBank.h"
#include "game/world/Spawner.h"

#include <cstdint>
#include <vector>

namespace game {

// Makes banksCount of a village's bank lots banks, each a different lot drawn uniformly; the
// others stay houses. More banks than lots makes every lot a bank (with a log line).
class VillageBankSpawner : public Spawner {
public:
    std::vector<engine::Ref<HouseThatCanBeBank>> housesThatCanBeBanks;
    std::int32_t banksCount = 1;

    void Spawn() override;
};

} // namespace game
