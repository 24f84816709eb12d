#pragma once

#include "game/interaction/BaseInteractionHandler.h"

namespace game {

// Single click: the interaction runs once, at the press, however long the input is held.
class SingleClickInteractionHandler : public BaseInteractionHandler {
public:
    // The last created one; never cleared (reads none once destroyed).
    static SingleClickInteractionHandler* Instance() { return instance_.Get(); }

    void Awake() override { instance_.Reset(this); }

    void StartHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) override;

private:
    static inline engine::Ref<SingleClickInteractionHandler> instance_;
};

} // namespace game
