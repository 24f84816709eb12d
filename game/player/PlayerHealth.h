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

class PlayerArmorInventory;

// The player's wiring of its health: worn armour as the damage multiplier, automatic revival
// while the bonus allows, the game panel's health bar, and the death and respawn announcements.
class PlayerHealth : public engine::Behaviour {
public:
    // The player died for good (no revival left). Raised from inside the lethal hit.
    engine::Event<> OnUnAliveEvent;
    engine::Event<> OnRespawnEvent;

    // Written by the revival bonus; outlives the scene.
    static inline PlayerAutoReviveConfig AutoReviveConfig{};

    engine::Ref<::game::HealthContainer> HealthContainer;
    engine::Ref<PlayerArmorInventory> ArmorInventory;

    // Full health, the bar redrawn, then OnRespawnEvent. Revivals used stay counted.
    void HandleRespawn();
    void UnAlive() { OnUnAliveEvent.Invoke(); }

    int AutoReviveCounter() const { return _autoReviveCounter; }

    // Back to no revival (a new run).
    static void ResetRunState() { AutoReviveConfig = {}; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleContainerUnAlive();
    void UpdateHealthbar();
    void ApplyArmor();

    int _autoReviveCounter = 0;
    // A revival that dies at once (a fraction of 0 or less) is told to the handler while it is
    // still running; the running handler then tries the next revival itself.
    bool _reviving = false;
    bool _diedWhileReviving = false;
};

} // namespace game
