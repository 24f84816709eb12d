#pragma once

#include "game/player/HealthContainer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// What the revival bonus grants; all zero means no revival.
struct PlayerAutoReviveConfig {
    bool CanAutoRevive = false;
    int MaxReviveTimes = 0;
    // A fraction of the maximum: 0.5 revives at half health.
    float MaxHealthPercentOnRevive = 0.0f;
};

// The player's wiring of its health: automatic revival while the bonus allows, the game panel's
// health bar, and the death and respawn announcements. Armour joins here with the armour
// inventory.
class PlayerHealth : public engine::Behaviour {
public:
    // The player died for good (no revival left). Raised from inside the lethal hit.
    engine::Event<> OnUnAliveEvent;
    engine::Event<> OnRespawnEvent;

    // Written by the revival bonus; outlives the scene.
    static inline PlayerAutoReviveConfig AutoReviveConfig{};

    engine::Ref<::game::HealthContainer> HealthContainer;

    // Full health, the bar redrawn, then OnRespawnEvent. Revivals used stay counted.
    void HandleRespawn();
    void UnAlive() { OnUnAliveEvent.Invoke(); }

    int AutoReviveCounter() const { return _autoReviveCounter; }

    void Awake() override;

private:
    void HandleContainerUnAlive();
    void UpdateHealthbar();

    int _autoReviveCounter = 0;
};

} // namespace game
