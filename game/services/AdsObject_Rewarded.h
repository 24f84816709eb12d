#pragma once

#include "game/services/IAdCompletionListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The base of every reward button: pressing it asks for a rewarded advertisement, and once it
// counted the designer's list hears of it first, then the button grants its reward.
class AdsObject_Rewarded : public engine::Behaviour, public IAdCompletionListener {
public:
    engine::Action onShowCountedEvent;

    AdsObject_Rewarded() { SetFramePhases(0); }

    // Button target. With no advertising wrapper in the run nothing is ready: nothing happens.
    void ShowRewarded();

    void OnAdStarted() override {}
    void OnShownCounted() override;

protected:
    // The grant; none in the base.
    virtual void ShowCountedBehaviour() {}
};

} // namespace game
