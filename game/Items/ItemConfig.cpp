/*
 * Defines an item kind: its stored fields, the checks on them, and the text ID that identifies it.
 * Construction draws a fresh random ID, which a stored one then replaces on reading.
 * CreateInstance makes items that point back to their kind.
 */
#include "Items/ItemConfig.h"

#include "Dravik/InteractionSystem/InteractionItemType.h"
#include "Items/ItemInstance.h"

#include <cstdint>
#include <random>

namespace game {

ItemConfig::ItemConfig() : ID(NewGuidText()) {}

std::shared_ptr<ItemInstance> ItemConfig::CreateInstance() {
    return std::make_shared<ItemInstance>(this);
}

// Replaces the identity of the kind, so anything stored under the old ID no longer matches.
void ItemConfig::RegenerateGuid() {
    ID = NewGuidText();
}

void ItemConfig::Fields(engine::AssetFields& f) {
    f.Field("ID", ID);
    f.Field("PublicName", PublicName);
    f.Field("InventoryIcon", InventoryIcon);
    f.Field("StackSize", StackSize);
    f.Field("HandViewPrefab", HandViewPrefab);
    f.Field("WorldItemPrefab", WorldItemPrefab);
    f.Field("InteractionItemTypes", InteractionItemTypes);
    f.Field("Extensions", Extensions);
    f.Field("PriceConfig", PriceConfig);
    f.Field("ForbidBeingDropped", ForbidBeingDropped);
}

void ItemConfig::Validate(engine::AssetFields& f) {
    // Without a stored ID the kind would get a new one every run and stored items would not
    // find it again.
    if (f.reading() && !f.Has("ID")) f.Error("ID", "missing: every kind needs a fixed ID");
    // Catches a stored empty text. An absent ID would pass, because the constructor has already
    // filled one in, hence the separate test above.
    if (ID.empty()) f.Error("ID", "must not be empty");
    if (StackSize < 1) f.Error("StackSize", "must be at least 1");
    // A stack shares one instance between all its units, so stateful units cannot stack.
    if (HasInstanceState() && StackSize != 1)
        f.Error("StackSize", "must be 1 for a kind whose items carry their own state");
    // Reports by zero-based position: a null third entry is named InteractionItemTypes[2].
    for (std::size_t i = 0; i < InteractionItemTypes.size(); ++i)
        if (!InteractionItemTypes[i])
            f.Error("InteractionItemTypes[" + std::to_string(i) + "]", "must not be null");
    for (std::size_t i = 0; i < Extensions.size(); ++i)
        if (!Extensions[i]) f.Error("Extensions[" + std::to_string(i) + "]", "must not be null");
}

std::string ItemConfig::NewGuidText() {
    // Seeded once, on the first call; later calls continue the same sequence.
    static std::mt19937_64 rng{[] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(seq);
    }()};
    std::uint64_t hi = rng(), lo = rng();
    hi = (hi & ~0xF000ull) | 0x4000ull;             // version 4
    lo = (lo & ~(0xC0ull << 56)) | (0x80ull << 56); // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    // Appends count hex digits of v, where nibble 0 is the most significant. For put(hi, 12, 4)
    // the shifts are 12, 8, 4 and 0, so the third group starts with the version digit 4.
    auto put = [&](std::uint64_t v, int fromNibble, int count) {
        for (int i = 0; i < count; ++i)
            out += hex[(v >> (4 * (15 - fromNibble - i))) & 0xF];
    };
    put(hi, 0, 8);
    out += '-';
    put(hi, 8, 4);
    out += '-';
    put(hi, 12, 4);
    out += '-';
    put(lo, 0, 4);
    out += '-';
    put(lo, 4, 12);
    return out;
}

// Accepts exactly the layout NewGuidText writes: 32 lowercase hex digits and 4 hyphens. Uppercase
// digits are refused, while the version and variant digits are not checked.
bool ItemConfig::IsGuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

} // namespace game
