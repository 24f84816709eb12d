/*
 * Formats an amount through a wallet when there is one and falls back to the bare text when the
 * pointer is null, so callers need no check of their own.
 */
#include "game/economy/CurrencyWalletExtensions.h"

#include "game/economy/CurrencyWallet.h"

namespace game {

std::string CurrencyWalletExtensions::ToCurrencyString(int value, const CurrencyWallet* wallet,
                                                       bool usePrefixPostfix) {
    if (wallet) return wallet->GetStringForAmount(static_cast<float>(value), usePrefixPostfix);
    return std::to_string(value);
}

std::string CurrencyWalletExtensions::ToCurrencyString(const std::string& text, const CurrencyWallet* wallet,
                                                       bool usePrefixPostfix) {
    if (wallet && usePrefixPostfix) return wallet->textPrefix + text + wallet->textPostfix;
    return text;
}

} // namespace game
