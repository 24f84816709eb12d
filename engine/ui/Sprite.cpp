/*
 * Keeps one Sprite object per name in a shared map that fills on demand. Registration and asset
 * reading both go through Find, so a name first met in an asset and registered later is the same
 * object. Asset writing goes the other way, from object to name.
 */
#include "engine/ui/Sprite.h"

#include <map>
#include <memory>

namespace engine {
namespace {
std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> r;
    return r;
}
} // namespace

Sprite* Sprite::Find(std::string_view spriteName) {
    if (spriteName.empty()) return nullptr;
    auto& r = Registry();
    auto it = r.find(spriteName);
    if (it != r.end()) return it->second.get();
    auto s = std::make_unique<Sprite>();
    s->name = std::string(spriteName);
    // Taken before the move, which leaves `s` empty.
    Sprite* raw = s.get();
    r.emplace(std::string(spriteName), std::move(s));
    return raw;
}

Sprite* Sprite::Register(std::string_view spriteName, Shape shape, Color color, glm::vec2 size,
                         float cornerRadius) {
    Sprite* s = Find(spriteName);
    if (!s) return nullptr;
    s->registered_ = true;
    s->reported_ = false;
    s->shape_ = shape;
    s->color_ = color;
    s->size_ = size;
    s->cornerRadius_ = cornerRadius;
    // Layers belong to one definition, so SetLayers has to come after Register.
    s->layers_.clear();
    return s;
}

void Sprite::ClearRegistrations() {
    // Entries are reset in place; erasing them would free objects that callers still point to.
    for (auto& [n, s] : Registry()) {
        s->registered_ = false;
        s->reported_ = false;
        s->texture = 0;
        s->layers_.clear();
    }
}

bool Sprite::ReportMissingOnce() {
    if (registered_ || reported_) return false;
    reported_ = true;
    return true;
}

bool ReadAssetValue(const AssetNode& node, Sprite*& sprite) {
    if (node.IsNull()) {
        sprite = nullptr;
        return true;
    }
    if (!node.IsString()) return false;
    sprite = Sprite::Find(node.AsString());
    return true;
}

void WriteAssetValue(const AssetNode& node, Sprite* const& sprite) {
    if (sprite) node.SetString(sprite->name);
    else node.SetNull();
}

} // namespace engine
