/*
 * Passes a requested distance on to the current locomotive, and drops it when there is none or the
 * player cannot control it.
 */
#include "game/journey/TrainAndPlayerTeleporter.h"

#include "game/journey/Locomotive.h"

namespace game {

void TrainAndPlayerTeleporter::Teleport(float distanceDelta) {
    Locomotive* train = Locomotive::Instance();
    if (train && train->PlayerCanControl()) train->AddArtificialMovement(distanceDelta);
}

} // namespace game
