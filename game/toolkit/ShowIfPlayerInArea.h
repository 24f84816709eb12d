#pragma once

#include "game/toolkit/PlayerInAreaContainer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

// Shows its targets exactly while the player area container holds anything.
class ShowIfPlayerInArea : public engine::Behaviour {
public:
    engine::Ref<PlayerInAreaContainer> playerInAreaContainer;
    std::vector<engine::Ref<engine::GameObject>> showTargets;

    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
    engine::Ref<PlayerInAreaContainer> subscribedTo_;
    engine::ListenerToken subscription_ = 0;
};

} // namespace game
