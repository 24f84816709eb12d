#pragma once

namespace content {

// Preference keys of the two balances.
inline constexpr const char* kMoneyBalanceKey = "MoneyBalance";
inline constexpr const char* kBondsBalanceKey = "BondsBalance";

// Template names, for the land's towns and houses.
inline constexpr const char* kMoneySackTemplate = "Money Sack";
inline constexpr const char* kTradingTableTemplate = "Trading Table";
inline constexpr const char* kBondsTemplate = "Bonds";
// One shelf template per kind sold: "Store Shelf <kind name>".
inline constexpr const char* kAmmoBoxShelfTemplate = "Store Shelf TurretAmmoBox";
inline constexpr const char* kBandageShelfTemplate = "Store Shelf Bandage";
inline constexpr const char* kRevolverRoundsShelfTemplate = "Store Shelf RevolverRounds";
inline constexpr const char* kCannedBeansShelfTemplate = "Store Shelf CannedBeans";

// Each template stands on its local y 0 (the floor) and faces its local +Z: the customer stands
// in front of it.
// - "Trading Table": a counter whose top is the sell zone (a trigger just above it), a side stand
//   where the money sacks appear, and the sale chime.
// - "Money Sack": a sack with "$" and its amount floating above it; used once.
// - "Bonds": a bundle of bonds worth 5 (a light body, so it settles where it is laid), used once.
// - "Store Shelf <kind>": a cabinet with the goods on top and "$" and the price above; each use
//   buys one and throws it out toward the customer.
void RegisterEconomyTemplates();

// Script values and commands of the economy (see ScriptCommands.h). Values: money and bonds, the
// two wallets' balances. Commands, each run as one frame of the store, as the same action in play
// would be:
//   buy          buys once at the store shelf nearest the player (money taken, the item thrown
//                out as a world item); reports "bought <kind ID> for <price>, balance <money>"
//   sell ID      a counter sale: one unit of the kind with that ID leaves the player's inventory
//                and its base price goes into the money wallet; reports "sold <ID> for <price>,
//                balance <money>"
void RegisterEconomyScriptCommands();

// The app-lifetime money and bonds wallets on one object "Wallets" (balances under
// kMoneyBalanceKey and kBondsBalanceKey, money shown as "$250", bonds as "25 bonds"). The first
// scene that builds them keeps them for the run; later copies remove themselves, so any scene
// that needs balances (a menu shop, say) may build them too.
void BuildWallets();

// The "Game" scene's economy: the two wallets (kept from the first game scene on), the reserve
// ammunition, the balance texts at the top right of the screen, and, near the start until the
// towns carry them, a trading table by the track ahead, a bundle of bonds and a store shelf.
void BuildEconomy();

} // namespace content
