/*
 * Keeps one balance in step with the preference store and formats amounts for display. Deposits
 * and both kinds of withdrawal compute a new value and pass it through SetBalance, which stores it
 * and then notifies, while Load only reads and notifies.
 */
#include "game/economy/CurrencyWallet.h"

#include "engine/core/Format.h"
#include "engine/storage/PlayerPrefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {

int Saturated(std::int64_t value) {
    // Callers do the sum in 64 bits first, so an overflow is still visible here: 2147483600 plus
    // 100 gives 2147483700, which comes back as 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void CurrencyWallet::Awake() {
    Load();
}

void CurrencyWallet::Deposite(int amount) {
    SetBalance(Saturated(static_cast<std::int64_t>(balance) + amount));
    OnDeposited(amount);
}

bool CurrencyWallet::TryWithdraw(int amount) {
    if (!CanWithdraw(amount)) return false;
    SetBalance(Saturated(static_cast<std::int64_t>(balance) - amount));
    return true;
}

bool CurrencyWallet::CanWithdraw(int amount) const {
    return balance >= amount;
}

void CurrencyWallet::ForceWithdraw(int amount) {
    // With a balance of 30 and an amount of 50 the difference is -20, so the balance becomes 0.
    SetBalance(Saturated(std::max<std::int64_t>(0, static_cast<std::int64_t>(balance) - amount)));
}

std::string CurrencyWallet::GetStringForAmount(float amount, bool usePrefixPostfix) const {
    if (usePrefixPostfix) return engine::Format("{0}{1:F0}{2}", textPrefix, amount, textPostfix);
    return engine::Format("{0:F0}", amount);
}

std::string CurrencyWallet::GetStringForAmount(const std::string& amount, bool usePrefixPostfix) const {
    if (usePrefixPostfix) return textPrefix + amount + textPostfix;
    return amount;
}

void CurrencyWallet::Load() {
    balance = dontSave ? defaultBalance : engine::PlayerPrefs::GetInt(saveKey, defaultBalance);
    OnUpdated();
}

void CurrencyWallet::SetBalance(int value) {
    balance = value;
    if (!dontSave) engine::PlayerPrefs::SetInt(saveKey, balance);
    OnUpdated();
}

} // namespace game
