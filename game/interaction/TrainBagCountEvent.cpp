/*
 * Listens to one bag's count from Awake to OnDestroy and runs the designer's action on each exact
 * match: with a target of 3, counts 2, 3, 4, 3 run it twice.
 */
#include "game/interaction/TrainBagCountEvent.h"

namespace game {

void TrainBagCountEvent::Awake() {
    if (TrainBag* bag = trainBag.Get())
        bag->OnDetectedBodiesCountChangedToEvent.AddListener(this, &TrainBagCountEvent::OnCount);
}

void TrainBagCountEvent::OnDestroy() {
    if (TrainBag* bag = trainBag.Get())
        bag->OnDetectedBodiesCountChangedToEvent.RemoveListener(this, &TrainBagCountEvent::OnCount);
}

void TrainBagCountEvent::OnCount(int count) {
    if (count == itemsCountToInvokeEvent) onCountChanged.Invoke();
}

} // namespace game
