#pragma once

#include "engine/core/Resources.h"
#include "engine/core/Templates.h"

#include <string>

namespace game {

// Names a pointed-at object: what it is (`id`), the template it is made from and what it costs.
// The sack keeps a list of these for what it carries.
class ObjectData : public engine::DataAsset {
public:
    std::string id;
    engine::TemplateRef Prefab;
    int Price = 0;

    const std::string& ID() const { return id; }

    void Fields(engine::AssetFields& f) override {
        f.Field("id", id);
        f.Field("Prefab", Prefab);
        f.Field("Price", Price);
    }
};

} // namespace game
