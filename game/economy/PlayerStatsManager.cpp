/*
 * Holds three ammunition counts and tells listeners about each change. Additions and removals find
 * their counter through Count and then raise OnAmmoChanged, while GetAmmo reads the fields
 * directly and is strict about unknown types. Money is not kept here but passed on to the money
 * wallet.
 */
#include "game/economy/PlayerStatsManager.h"

#include "game/economy/MoneyWallet.h"
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {
constexpr int kStartingRounds = 6;
constexpr int kDebugMoney = 100;
} // namespace

int PlayerStatsManager::GetAmmo(AmmoType ammoType) const {
    switch (ammoType) {
    case AmmoType::Revolver:
        return revolverAmmo;
    case AmmoType::Shotgun:
        return shotgunAmmo;
    case AmmoType::Rifle:
        return rifleAmmo;
    }
    // Reached only by an integer cast to the enum, such as 3, since each named value returns
    // above.
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter 'ammoType', actual value " +
        std::to_string(static_cast<int>(ammoType)) + ")");
}

int* PlayerStatsManager::Count(AmmoType ammoType) {
    switch (ammoType) {
    case AmmoType::Revolver:
        return &revolverAmmo;
    case AmmoType::Shotgun:
        return &shotgunAmmo;
    case AmmoType::Rifle:
        return &rifleAmmo;
    }
    // Null lets AddAmmo and RemoveAmmo skip the change for an unknown type, where GetAmmo throws.
    return nullptr;
}

void PlayerStatsManager::AddAmmo(AmmoType ammoType, int ammo) {
    if (int* count = Count(ammoType)) *count += ammo;
    OnAmmoChanged.Invoke();
}

void PlayerStatsManager::RemoveAmmo(AmmoType ammoType, int ammo) {
    if (int* count = Count(ammoType)) *count -= ammo;
    OnAmmoChanged.Invoke();
}

void PlayerStatsManager::AddAllAmmo(int ammo) {
    AddAmmo(AmmoType::Revolver, ammo);
    AddAmmo(AmmoType::Shotgun, ammo);
    AddAmmo(AmmoType::Rifle, ammo);
}

void PlayerStatsManager::AddMoney(int money) {
    if (MoneyWallet* wallet = MoneyWallet::Instance()) wallet->Deposite(money);
}

void PlayerStatsManager::Awake() {
    // Set before the rounds are added, because that call notifies three times and a listener may
    // come back through Instance().
    instance_.Reset(this);
    AddAllAmmo(kStartingRounds);
}

void PlayerStatsManager::Update() {
    // A debug aid that works in every build, developer flag or not.
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) AddMoney(kDebugMoney);
}

} // namespace game
