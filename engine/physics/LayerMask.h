#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// The 32 physics layers. Every object sits on one (GameObject::layer()); a mask has bit n set
// for layer n. Names of the built-in and game layers:
//   0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI",
//   6 "Items", 7 "Ignore Player", 8 "Train", 9 "Interactable", 10 "Player",
//   11 "Enemy", 12 "Bullet", 13 "Ground"; 3 and 14..31 are spare and may be named at start-up.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }
    constexpr bool Includes(int layer) const { return (value & (1 << (layer & 31))) != 0; }

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // "" for a spare or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
    template <class... Names>
    requires(sizeof...(Names) > 0 && (std::is_convertible_v<const Names&, std::string_view> &&
                                      ...)) static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names a spare layer (3, 14..31). Refused with a log line for a built-in layer, an index out
    // of range or a name already in use.
    static bool SetLayerName(int layer, std::string name);
    // Forgets the names given to spare layers (tests).
    static void ResetSpareNames();
};

} // namespace engine
