/*
 * Reads and writes colours as arrays of numbers in data assets.
 */
#include "engine/render/Color.h"

#include "engine/core/Resources.h"

namespace engine {

bool ReadAssetValue(const AssetNode& node, Color& c) {
    if (!node.IsArray() || (node.Size() != 3 && node.Size() != 4)) return false;
    float v[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < node.Size(); ++i) {
        if (!node.Element(i).IsNumber()) return false;
        v[i] = node.Element(i).AsFloat();
    }
    // Assigned only once each element has passed, so a failed read leaves the caller's colour as
    // it was.
    c = {v[0], v[1], v[2], v[3]};
    return true;
}

void WriteAssetValue(const AssetNode& node, const Color& c) {
    node.MakeArray();
    for (float channel : {c.r, c.g, c.b, c.a}) node.Append().SetDouble(channel);
}

} // namespace engine
