#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// One currency's balance, kept in the preference store under saveKey: read when the wallet is
// created, written at every change. The concrete wallets add their single instance and their
// static balance-updated notification.
//
// Every change runs in this order: the balance is set, the store is written, OnUpdated runs
// (the concrete wallets raise their notification there); a deposit's OnDeposited comes last.
class CurrencyWallet : public engine::Behaviour {
public:
    CurrencyWallet() { SetFramePhases(0); }

    // ---- Designer values ----
    // The balance when nothing is stored, and always when dontSave is set.
    int defaultBalance = 0;
    std::string saveKey;
    // The balance is never read from nor written to the store.
    bool dontSave = false;
    std::string textPrefix;
    std::string textPostfix;

    int GetBalance() const { return balance; }

    // Adds the amount. The sum saturates at the ends of the 32-bit range rather than wrapping,
    // so a rich player never turns poor.
    void Deposite(int amount);
    // Takes the amount when the balance covers it; otherwise changes nothing (no store write,
    // no notification) and returns false.
    bool TryWithdraw(int amount);
    bool CanWithdraw(int amount) const;
    // Takes the amount, never leaving less than 0.
    void ForceWithdraw(int amount);
    // Reads the balance from the store again (before a scene reload).
    void ReLoad() { Load(); }

    // "{0}{1:F0}{2}" of prefix, amount and postfix with the flag; "{0:F0}" of the amount without.
    std::string GetStringForAmount(float amount, bool usePrefixPostfix) const;
    // prefix + amount + postfix with the flag; the amount unchanged without.
    std::string GetStringForAmount(const std::string& amount, bool usePrefixPostfix) const;

    // The creation step: loads the balance.
    void Awake() override;

protected:
    // After every balance change and every load.
    virtual void OnUpdated() {}
    // After a deposit, once OnUpdated has run.
    virtual void OnDeposited(int amount) { (void)amount; }

    void Load();

private:
    // Sets, writes the store unless dontSave, then OnUpdated. Every change goes through here,
    // so no separate save step exists.
    void SetBalance(int value);

    int balance = 0;
};

} // namespace game
