#pragma once

#include "game/interaction/BaseInteractionHandler.h"

namespace game {

// Hold to interact: the interaction runs in every frame of the hold, with the frame's pointer
// movement (from MouseData) scaled by the target's mouseDeltaMultiplier, moved or not.
class HoldToInteractionHandler : public BaseInteractionHandler {
public:
    static HoldToInteractionHandler* Instance() { return instance_.Get(); }

    void Awake() override { instance_.Reset(this); }

    void ContinueHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) override;

private:
    static inline engine::Ref<HoldToInteractionHandler> instance_;
};

} // namespace game
