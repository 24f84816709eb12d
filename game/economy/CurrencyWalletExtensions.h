#pragma once

#include <string>

namespace game {

class CurrencyWallet;

// Formatting that still works before a wallet exists (menus built before the wallets).
class CurrencyWalletExtensions {
public:
    // The wallet's GetStringForAmount of the value; without a wallet the plain decimal text.
    static std::string ToCurrencyString(int value, const CurrencyWallet* wallet, bool usePrefixPostfix);
    // prefix + text + postfix with a wallet and the flag; otherwise the text unchanged.
    static std::string ToCurrencyString(const std::string& text, const CurrencyWallet* wallet,
                                        bool usePrefixPostfix);
};

} // namespace game
