#pragma once

#include "game/economy/AmmoType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The player's reserve ammunition, one count per type, for the length of a scene: never
// stored, so every scene starts at six of each. Also carries the debug key P, +100 money.
class PlayerStatsManager : public engine::Behaviour {
public:
    PlayerStatsManager() { SetFramePhases(kUpdatePhase); }

    // The last created instance; never cleared (reads none once destroyed).
    static PlayerStatsManager* Instance() { return instance_.Get(); }

    // After every change of any count, synchronously inside the changing call. Listeners add
    // and remove themselves here directly.
    engine::Event<> OnAmmoChanged;

    int revolverAmmo = 0;
    int shotgunAmmo = 0;
    int rifleAmmo = 0;

    // Throws std::out_of_range naming "ammoType" for a value outside the three types.
    int GetAmmo(AmmoType ammoType) const;
    // A value outside the three types changes nothing but still notifies.
    void AddAmmo(AmmoType ammoType, int ammo);
    // No lower bound: callers take at most what GetAmmo gave.
    void RemoveAmmo(AmmoType ammoType, int ammo);
    // Revolver, Shotgun, Rifle in turn, notifying after each.
    void AddAllAmmo(int ammo);
    void AddMoney(int money);

    void Awake() override;
    void Update() override;

private:
    // The count of a type, or none outside the three.
    int* Count(AmmoType ammoType);

    static inline engine::Ref<PlayerStatsManager> instance_;
};

} // namespace game
