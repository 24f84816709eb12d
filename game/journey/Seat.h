#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Locomotive;
class Player;

// The driver seat: a trigger volume that seats the player who walks into it, while the
// locomotive allows seating. The seated player is held at playerPoint, kinematic and parented
// to the seat, with the model rotator voted off and turned to face playerPoint's forward.
class Seat : public engine::Behaviour {
public:
    // Raised after the player has taken the controls.
    engine::Event<> OnSitInSeatEvent;
    // Where the seated player is held; its forward is the way the player faces.
    TransformRef playerPoint;
    engine::Ref<::game::Locomotive> locomotive;
    // Where the player is put on leaving.
    TransformRef PlayerExitPoint;
    engine::Ref<::game::Player> player;

    void ClearPlayer();

    void OnTriggerEnter(engine::Collider* other) override;
    // After the frame's updates the seated player is put back on playerPoint.
    void LateUpdate() override;
};

} // namespace game
