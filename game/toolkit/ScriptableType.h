#pragma once

#include "engine/core/Resources.h"

#include <string>

namespace game {

// A data asset that exists only to be a distinct type tag; tags compare by asset identity
// (pointer equality), never by name.
class ScriptableType : public engine::DataAsset {
public:
    std::string typeName;
    bool disableAutoName = false;

    const std::string& GetTypeName() const { return typeName; }

    void Fields(engine::AssetFields& f) override {
        f.Field("typeName", typeName);
        f.Field("disableAutoName", disableAutoName);
    }
};

} // namespace game
