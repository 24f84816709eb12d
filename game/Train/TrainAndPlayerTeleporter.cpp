/*
 * Moves the train by a distance, but only while the player can control it.
 */
#include "Train/TrainAndPlayerTeleporter.h"

#include "Train/Locomotive.h"

namespace game {

void TrainAndPlayerTeleporter::Teleport(float distanceDelta) {
    Locomotive* train = Locomotive::Instance();
    if (train && train->PlayerCanControl()) train->AddArtificialMovement(distanceDelta);
}

} // namespace game
