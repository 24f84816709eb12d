/*
 * Keeps the table of 32 layer names and turns names into layer numbers and bit masks. A constant
 * table holds the built-in names, and a mutable copy of it, shared by all the functions here,
 * answers the lookups. SetLayerName changes only the copy, so the constant table still tells which
 * layers are built in and is what ResetSpareNames restores from.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<const char*, 32> kBuiltIn = {"Default",
                                                  "TransparentFX",
                                                  "Ignore Raycast",
                                                  "",
                                                  "Water",
                                                  "UI",
                                                  "Items",
                                                  "Ignore Player",
                                                  "Train",
                                                  "Interactable",
                                                  "Player",
                                                  "Enemy",
                                                  "Bullet",
                                                  "Ground",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  ""};

// Built on the first call, so lookups made while other static objects are being constructed
// already find the names filled in.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        for (std::size_t i = 0; i < n.size(); ++i)
            n[i] = kBuiltIn[i];
        return n;
    }();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // SetLayerName accepts an empty name, so without this check an empty lookup could match a
    // layer that has none.
    if (name.empty()) return -1;
    auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        // Layers 4 and 5 give 16 | 32 = 48. Repeating a name changes nothing, and layer 31 sets
        // the sign bit, so a valid mask can be negative.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (auto& n : names) {
        int layer = NameToLayer(n);
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    // The range tests must come first, as they guard the array index. The last test reads the
    // constant table rather than the current names, so a spare layer that was named before can be
    // renamed.
    if (layer < 0 || layer >= 32 || kBuiltIn[static_cast<std::size_t>(layer)][0] != '\0') {
        Log::Error("SetLayerName: layer " + std::to_string(layer) + " is not a spare layer");
        return false;
    }
    // Keeps names unique, since NameToLayer returns the first match and would never reach a second
    // one. Giving a layer the name it already has is allowed, and an empty name skips the test and
    // clears the layer's name.
    if (!name.empty() && NameToLayer(name) >= 0 && NameToLayer(name) != layer) {
        Log::Error("SetLayerName: the name '" + name + "' is already used by layer " +
                   std::to_string(NameToLayer(name)));
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::ResetSpareNames() {
    auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = kBuiltIn[i];
}

} // namespace engine
