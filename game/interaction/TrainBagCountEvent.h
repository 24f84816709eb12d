#pragma once

#include "game/interaction/TrainBag.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// A designer list run whenever its bag reports one chosen count.
class TrainBagCountEvent : public engine::Behaviour {
public:
    TrainBagCountEvent() { SetFramePhases(0); }

    engine::Ref<TrainBag> trainBag;
    int itemsCountToInvokeEvent = 0;
    engine::Action onCountChanged;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnCount(int count);
};

} // namespace game
